// What a hostile client can make a room or a lobby hold, and what a hostile
// peer can make a client do: list pages, time-to-live, receivers, cache bytes,
// settings ranges, text, pong times. Two honest players play on throughout.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"
#include "fixtures/HonestTable.h"
#include "rooms/WireCodec.h"

using namespace rooms;
using rooms::testing::HonestTable;
using rooms::testing::Nth;
using rooms::testing::RoomsTestbed;

namespace {

// Limits small enough for a handful of clients to hit, laid over the testbed's defaults. The
// numbers the RoomAbuse tests expect, such as eight rooms or a time-to-live of 2000 ms, come from
// here and must change with them.
ServiceOptions SmallRoomLimits() {
    ServiceOptions o = RoomsTestbed::DefaultOptions();
    o.listPageEntries = 3;
    o.maxRoomsPerNamespace = 8;
    o.maxRoomsPerAddress = 4;
    o.maxPlayerTtlMs = 2000;
    o.maxEmptyRoomTtlMs = 1000;
    o.maxCacheBytes = 4096;
    return o;
}

// Encodes a message and puts it on the wire for the endpoint without going through a Client, so
// the checks a Client makes before sending do not apply.
void SendRaw(RoomsTestbed& bed, const std::string& endpoint, const Message& m) {
    bed.network.SendRaw(endpoint, WireCodec::EncodeFrame(m));
}

// The bed is declared before the table because the table is built on a reference to it: members
// are constructed in this order and destroyed in reverse.
class RoomAbuse : public ::testing::Test {
protected:
    // Dereferences the result of Inspect unchecked, so the room must exist. Tests that expect a
    // room to be gone call Inspect themselves.
    RoomView View(const std::string& room = "T") { return *bed.service.Inspect("ludo-test", "v1", room); }
    RoomsTestbed bed{SmallRoomLimits()};
    HonestTable table{bed};
};

}  // namespace

TEST_F(RoomAbuse, RoomsAreBoundedAndTheLobbySeesTheirListWholeThoughItComesInPages) {
    RoomOptions lasting;
    lasting.settings.emptyRoomTtl = 600000;  // cut to a second
    // m0..m4 share an address that may create four rooms; m5..m8 fill the namespace to eight.
    for (int i = 0; i < 9; ++i) {
        std::string name = Nth("m", i);
        bed.Add(name, {}, i < 5 ? "10.0.0.7" : "");
        bed.ConnectToLobby(name);
        bed.client(name).CreateRoom(Nth("R", i), lasting);
        table.Play(100);
    }
    EXPECT_TRUE(bed.rec("m4").Has("create failed LimitReached"));
    EXPECT_TRUE(bed.rec("m8").Has("create failed LimitReached"));
    // Nine attempts less two refusals, m4 by the address limit and m8 by the namespace limit,
    // leave seven rooms; the honest table's T makes eight.
    EXPECT_EQ(bed.service.RoomCount(), 8u);

    bed.Add("watcher");
    bed.ConnectToLobby("watcher");
    // Eight rooms at three entries a page need three pages, yet the watcher records a single list
    // line. R4 and R8 are missing because their creation was refused.
    EXPECT_EQ(bed.rec("watcher").Take(),
              (std::vector<std::string>{"connected", "master", "lobby",
                                        "list T(2/4) R0(1/0) R1(1/0) R2(1/0) R3(1/0) R5(1/0) R6(1/0) R7(1/0)"}));

    // Left empty, the rooms go after the capped time-to-live.
    for (int i = 0; i < 9; ++i) bed.client(Nth("m", i)).Disconnect();
    // 1200 ms is past the cap of 1000 but far short of the 600000 asked for, so the rooms are gone
    // by now only if the cap was applied.
    table.Play(1200);
    EXPECT_EQ(bed.service.RoomCount(), 1u);
    EXPECT_EQ(bed.rec("watcher").lines.back(), "list T(2/4)");
    EXPECT_TRUE(table.Check());
}

TEST_F(RoomAbuse, PlayerTimeToLiveIsCappedAtCreationAndInUpdates) {
    bed.Add("p");
    bed.FillRoom({"p"}, "P", 2, -1);
    EXPECT_EQ(View("P").settings.playerTtl, 2000);
    EXPECT_EQ(bed.client("p").PlayerTtl(), 2000);
    ASSERT_TRUE(bed.client("p").SetPlayerTtl(-1));
    table.Play(100);
    EXPECT_TRUE(bed.rec("p").Has("room props {@playerTtl: 2000}"));
    EXPECT_EQ(bed.client("p").PlayerTtl(), 2000);  // the server's value replaces the one applied at once
    // The actor that left does not hold the room for ever.
    bed.client("p").Disconnect();
    // 1000 ms is half the capped time-to-live, so the room must still exist; the 1100 below bring
    // the total to 2100, just past the cap.
    table.Play(1000);
    EXPECT_TRUE(bed.service.Inspect("ludo-test", "v1", "P"));
    table.Play(1100);
    EXPECT_FALSE(bed.service.Inspect("ludo-test", "v1", "P"));
    EXPECT_TRUE(table.Check());
}

TEST_F(RoomAbuse, AnEventReachesEachNamedActorOnce) {
    bed.Add("victim");
    bed.FillRoom({"victim"}, "T", 4, 30000);
    RaiseOptions to;
    to.receivers = Receivers::Actors;
    // Actor 3 is the victim, who joined after a and b. Besides the 50000 repeats the list names b
    // as 2, and 99 and -1, which match nobody in the room.
    to.actors.assign(50000, 3);
    to.actors.insert(to.actors.end(), {99, 2, -1});
    std::uint64_t before = View().eventsSent;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(bed.client("a").RaiseEvent(7, i, to));
    bed.Step();
    // Two distinct receivers times five events give 10 sends; had the repeats counted, a single
    // event would have cost 50000.
    EXPECT_EQ(View().eventsSent - before, 10u);
    table.Play(100);
    EXPECT_EQ(bed.rec("victim").Count("event 7"), 5);
    EXPECT_EQ(bed.rec("b").Count("event 7"), 5);
    EXPECT_TRUE(bed.client("victim").InRoom());
    EXPECT_TRUE(table.Check());
}

TEST_F(RoomAbuse, TheCacheKeepsTheNewestEventsWithinItsByteBudget) {
    RaiseOptions cached;
    cached.cache = CachePolicy::AddToRoomCache;
    for (int i = 0; i < 10; ++i) {
        bed.client("a").RaiseEvent(9, std::string(1000, 'c') + std::to_string(i), cached);
        table.Play(RoomsTestbed::kStepMs);
    }
    RoomView view = View();
    EXPECT_LE(view.cacheBytes, 4096u);
    // Each content is 1001 bytes, so four would take 4004 of the 4096 on their own. That three
    // stay shows that an entry is charged for more than its text.
    ASSERT_EQ(view.cache.size(), 3u);
    EXPECT_EQ(view.cache.back().content.asString().back(), '9');
    bed.Add("joiner");
    bed.FillRoom({"joiner"}, "T", 4, 30000);
    EXPECT_EQ(bed.rec("joiner").Count("event 9"), 3);
    EXPECT_TRUE(table.Check());
}

TEST(RoomCache, AJoinersSnapshotAndReplayFitItsSendQueueWhateverTheBudgetAsksFor) {
    ServiceOptions o = RoomsTestbed::DefaultOptions();
    o.maxQueuedBytes = 1024 * 1024;
    o.maxCacheBytes = 4 * 1024 * 1024;  // more than the queue could take after a full snapshot
    RoomsTestbed bed(o);
    HonestTable table(bed);
    for (int i = 0; i < 3; ++i) bed.client("a").SetRoomProperties({{Nth("big", i), std::string(60000, 'p')}});
    RaiseOptions cached;
    cached.cache = CachePolicy::AddToRoomCache;
    for (int i = 0; i < 400; ++i) {
        bed.client("b").RaiseEvent(9, std::string(1000, 'c'), cached);
        table.Play(RoomsTestbed::kStepMs * 2);
    }
    auto view = *bed.service.Inspect("ludo-test", "v1", "T");
    // The bound is read back from the service rather than taken from o, so if the service lowers
    // the budget, the lowered one is compared.
    EXPECT_LE(view.cacheBytes, bed.service.context().options.maxCacheBytes);
    EXPECT_GT(view.cache.size(), 100u);
    bed.Add("joiner");
    bed.FillRoom({"joiner"}, "T", 4, 30000);
    EXPECT_EQ(bed.rec("joiner").Count("event 9"), static_cast<int>(view.cache.size()));
    EXPECT_TRUE(bed.client("joiner").InRoom());
    EXPECT_TRUE(table.Check());
}

TEST_F(RoomAbuse, ReservedSettingsKeepTheRangesOfCreation) {
    // The player time-to-live is tried with -2 because -1 is a legal request there, as the cap
    // test shows; for the other two keys -1 is already out of range.
    struct Case {
        const char* key;
        int value;
    } refused[] = {{"@playerTtl", -2}, {"@maxPlayers", -1}, {"@emptyRoomTtl", -1}};
    engine::LogCapture log;
    RoomSettings before = View().settings;
    SendRaw(bed, "x", msg::Hello(1, "ludo-test", "v1", "user-x", "x", {}));
    SendRaw(bed, "x", msg::JoinRoom(2, "T"));
    std::uint32_t id = 3;
    for (const auto& c : refused) {
        // The client refuses the value locally, so the same update is also sent raw to reach the
        // server's own check. Hello and JoinRoom used ids 1 and 2, which leaves 3, 4 and 5 for the
        // updates.
        EXPECT_FALSE(bed.client("a").SetRoomProperties({{c.key, c.value}})) << c.key;
        SendRaw(bed, "x", msg::SetProps(id++, 0, {{c.key, c.value}}, {}));
    }
    table.Play(100);
    RoomSettings after = View().settings;
    EXPECT_EQ(after.playerTtl, before.playerTtl);
    EXPECT_EQ(after.maxPlayers, before.maxPlayers);
    EXPECT_EQ(after.emptyRoomTtl, before.emptyRoomTtl);
    auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("refused SetProps from user-x") != l.npos &&
                                                              l.find("InvalidValue") != l.npos; }),
              3);
    EXPECT_TRUE(table.Check());
}

TEST_F(RoomAbuse, InvalidUtf8IsABadFrameForTheServerAndForTheClient) {
    engine::LogCapture log;
    const std::string overlong = "\xC0\xAF";
    SendRaw(bed, "x", msg::Hello(1, "ludo-test", "v1", "user-x", "x", {{overlong, 1}}));
    SendRaw(bed, "y", msg::Hello(1, "ludo-test", "v1", "user-y", "y", {}));
    SendRaw(bed, "y", msg::Ping(1));
    bed.network.SendRaw("y", WireCodec::EncodeFrame(msg::JoinRoom(2, "T" + overlong)));
    table.Play(100);
    // The two sessions left are a and b: x is dropped at its Hello, and y, properly greeted, at
    // its JoinRoom. Those two drops are also the two log lines counted below.
    EXPECT_EQ(bed.service.SessionCount(), 2u);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.find("closing connection") != l.npos &&
                                                              l.find("invalid UTF-8") != l.npos; }),
              2);
    // A server that sends it: the client drops the connection as for any bad frame.
    bed.Add("c");
    bed.ConnectToLobby("c");
    bed.network.SendRawToClient("c", WireCodec::EncodeFrame(msg::RoomList(true, true, {RoomInfo{overlong}.ToValue()})));
    table.Play(100);
    EXPECT_TRUE(bed.rec("c").Has("failed Exception"));
    EXPECT_TRUE(log.Contains("bad frame from the server: malformed value: invalid UTF-8"));
    EXPECT_TRUE(table.Check());
}

TEST_F(RoomAbuse, APongWithATimeTheClientNeverSentIsIgnored) {
    engine::LogCapture log;
    std::int32_t before = bed.client("a").ServerTimestamp();
    // The echoed times are both ends of the int64 range and one 100 seconds ahead of the clock, so
    // arithmetic on them could overflow or give a negative round trip.
    for (std::int64_t echoed : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                bed.clock.NowMs() + 100000})
        bed.network.SendRawToClient("a", WireCodec::EncodeFrame(msg::Pong(echoed, 123456789)));
    table.Play(100);
    std::int32_t after = bed.client("a").ServerTimestamp();
    // 100 ms were played, so the server time must have moved by about that much; adopting
    // 123456789 from a pong would have thrown it far off.
    EXPECT_GE(after - before, 90);
    EXPECT_LE(after - before, 200);
    EXPECT_TRUE(log.Contains("pong with a time this client never sent"));
    EXPECT_TRUE(table.Check());
}
