// Departures, the master role, player time-to-live, rejoin and the two time-out orders.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/RoomsTestbed.h"
#include "rooms/WireCodec.h"

using namespace rooms;
using rooms::testing::RoomsTestbed;

namespace {
class Departures : public ::testing::Test {
protected:
    // Joins a, b and c in this order, which makes them actors 1, 2 and 3 with a as master. The ttl
    // is how long, in milliseconds, a disconnected actor is kept. Emptying the recorders means
    // that the tests see only what happens after the joins.
    void Fill(int ttl) {
        for (auto n : {"a", "b", "c"}) bed->Add(n);
        bed->FillRoom({"a", "b", "c"}, "T", 4, ttl);
        for (auto n : {"a", "b", "c"}) bed->rec(n).Take();
    }
    // Dereferences the result unchecked, so it may be used only while room T exists; a test in
    // which the room can be gone calls Inspect itself.
    RoomView View() { return *bed->service.Inspect("ludo-test", "v1", "T"); }
    // Held by pointer so that a test can put in a bed with other options. It has to do so before
    // Fill, because the clients belong to the old bed.
    std::unique_ptr<RoomsTestbed> bed = std::make_unique<RoomsTestbed>();
};
}  // namespace

TEST_F(Departures, TheMasterPassesToTheLowestActiveActorBeforeTheDepartureIsReported) {
    Fill(30000);
    std::string seenInCallback;
    // Reads the client's state from inside the callback. Looking after the run could not show
    // whether the new master was already set when the departure was reported.
    struct Probe : ClientListener {
        Client* c;
        std::string* out;
        void OnPlayerLeftRoom(const ActorInfo& a, bool) override {
            *out = "left " + std::to_string(a.number) + " master " + std::to_string(c->MasterActor()) +
                   (c->IsMasterClient() ? " (me)" : "");
        }
    } probe;
    probe.c = &bed->client("b");
    probe.out = &seenInCallback;
    bed->client("b").AddCallbackTarget(&probe);
    bed->client("a").Disconnect();
    bed->RunFor(100);
    // The client holds a pointer to a local object, so the probe is taken off before it goes out
    // of scope.
    bed->client("b").RemoveCallbackTarget(&probe);
    EXPECT_EQ(seenInCallback, "left 1 master 2 (me)");
    // The order of the two lines matters: the new master is reported first, then the departure.
    EXPECT_EQ(bed->rec("b").Take(), (std::vector<std::string>{"master 2", "left 1 inactive"}));
    EXPECT_EQ(bed->rec("c").Take(), (std::vector<std::string>{"master 2", "left 1 inactive"}));
    // Actor 1 is kept for its ttl and can still be looked up, but it does not count as a player
    // while inactive.
    EXPECT_EQ(bed->client("b").PlayerCount(), 2);  // active actors only
    ASSERT_NE(bed->client("b").Player(1), nullptr);
    EXPECT_FALSE(bed->client("b").Player(1)->active);

    // A former master that rejoins does not get the role back by itself; it may ask.
    ASSERT_TRUE(bed->client("a").ReconnectAndRejoin());
    ASSERT_TRUE(bed->RunUntil([&] { return bed->client("a").InRoom(); }));
    EXPECT_EQ(bed->client("a").MasterActor(), 2);
    // True means only that the request was sent. The server compares the expected master, 3, with
    // the real one, 2, and leaves the role where it is; the next call expects 2 and succeeds.
    EXPECT_TRUE(bed->client("a").SetMasterClient(1, 3));  // wrong expected master: refused
    bed->RunFor(50);
    EXPECT_EQ(View().master, 2);
    bed->client("a").SetMasterClient(1, 2);
    bed->RunFor(50);
    EXPECT_EQ(View().master, 1);
    for (auto n : {"a", "b", "c"}) EXPECT_TRUE(bed->client(n).MasterActor() == 1) << n;
    EXPECT_TRUE(bed->client("a").IsMasterClient());
}

TEST_F(Departures, EachDepartureIsReportedOnceAndExpiryReportsNothing) {
    // One second is short enough to run out within the test: 100 ms pass before the first check
    // and 1000 ms after it.
    Fill(1000);
    bed->client("c").Disconnect();
    bed->RunFor(100);
    for (auto n : {"a", "b"}) EXPECT_EQ(bed->rec(n).Take(), (std::vector<std::string>{"left 3 inactive"}));
    ASSERT_NE(View().FindActor(3), nullptr);
    bed->RunFor(1000);  // the ttl runs out
    EXPECT_EQ(View().FindActor(3), nullptr);
    // The others heard of the departure when c disconnected, so removing the expired actor must
    // add nothing.
    EXPECT_TRUE(bed->rec("a").Take().empty());
    EXPECT_TRUE(bed->rec("b").Take().empty());

    // Rejoin after expiry is refused; the actor is gone.
    ASSERT_TRUE(bed->client("c").ReconnectAndRejoin());
    bed->RunFor(200);
    EXPECT_TRUE(bed->rec("c").Has("join failed ActorExpired"));
    EXPECT_FALSE(bed->client("c").InRoom());
}

TEST_F(Departures, ARejoinKeepsTheActorAndADepartureAfterItIsANewReport) {
    Fill(30000);
    RaiseOptions cached;
    cached.cache = CachePolicy::AddToRoomCache;
    bed->client("c").RaiseEvent(1, "mine", cached);
    bed->client("c").SetPlayerProperties(3, {{"Level", 5}});
    bed->RunFor(50);
    bed->client("c").Disconnect();
    bed->RunFor(100);
    // Raised while c is away. It reaches c only because it was added to the room cache.
    bed->client("a").RaiseEvent(1, "while away", cached);
    bed->RunFor(50);
    // Drops the lines up to the disconnect, so that the comparison below covers the way back
    // alone.
    bed->rec("c").Take();
    ASSERT_TRUE(bed->client("c").ReconnectAndRejoin());
    EXPECT_FALSE(bed->client("c").ReconnectAndRejoin());  // already under way
    ASSERT_TRUE(bed->RunUntil([&] { return bed->client("c").InRoom(); }));
    EXPECT_EQ(bed->client("c").LocalActor(), 3);
    // The property was set before the connection ended and has survived with the actor.
    EXPECT_EQ(bed->client("c").Player(3)->properties.at("Level").asInt(), 5);
    auto lines = bed->rec("c").Take();
    // No lobby on the way back, and the cache (its own event included) replayed.
    EXPECT_EQ(lines, (std::vector<std::string>{"connected", "master",
                                               "joined T as 3", "event 1 from 3: \"mine\"",
                                               "event 1 from 1: \"while away\""}));
    bed->RunFor(50);
    EXPECT_TRUE(bed->rec("a").Has("entered 3 rejoined"));
    // Without this the line of the first departure would still be there, and the check below could
    // not tell the second report from it.
    bed->rec("a").Take();
    bed->client("c").Disconnect();
    bed->RunFor(100);
    EXPECT_EQ(bed->rec("a").Take(), (std::vector<std::string>{"left 3 inactive"}));
}

TEST_F(Departures, ARejoinNeedsTheTokenOfTheConnectionThatCreatedTheActor) {
    Fill(30000);
    bed->client("c").Disconnect();
    bed->RunFor(100);
    // Another device claims c's user id: it has no token for actor 3.
    Client& thief = bed->Add("thief");
    // This is the user id of c. Actor 3 is inactive but still holds that id in the room, so an
    // ordinary join ends in ActorExists.
    thief.SetUserId("user-c");
    bed->ConnectToLobby("thief");
    ASSERT_TRUE(thief.JoinRoom("T"));
    bed->RunFor(100);
    EXPECT_TRUE(bed->rec("thief").Has("join failed ActorExists"));
    // A raw rejoin with a made-up token over its own connection.
    auto frame = WireCodec::EncodeFrame(msg::RejoinRoom(77, "T", "0123456789abcdef0123456789abcdef"));
    // Goes out over the thief's existing connection, which has greeted already, so the frame gets
    // as far as the token check.
    bed->network.SendRaw("thief", frame);
    bed->RunFor(100);
    EXPECT_FALSE(View().FindActor(3)->active);
    EXPECT_FALSE(thief.InRoom());
    // The real c still gets in, so the refused attempts have neither removed the actor nor used up
    // its token.
    EXPECT_TRUE(bed->client("c").ReconnectAndRejoin());
    ASSERT_TRUE(bed->RunUntil([&] { return bed->client("c").InRoom(); }));
}

TEST_F(Departures, ATakeoverClosesTheOldConnectionAndOthersSeeNothing) {
    Fill(30000);
    // c's link fails briefly; its client notices first (T_c < T_s) and comes back.
    bed->network.Cut("c");
    // The wait is long enough for the client's own time-out. Actor 3 stays active on the server
    // meanwhile, which makes the rejoin a takeover and not a return.
    ASSERT_TRUE(bed->RunUntil([&] { return !bed->client("c").IsConnected(); }, 11000));
    EXPECT_TRUE(bed->rec("c").Has("failed DisconnectByClientTimeout"));
    EXPECT_TRUE(View().FindActor(3)->active);  // the server has not noticed yet
    bed->network.Restore("c");
    engine::LogCapture log;
    ASSERT_TRUE(bed->client("c").ReconnectAndRejoin());
    ASSERT_TRUE(bed->RunUntil([&] { return bed->client("c").InRoom(); }));
    EXPECT_TRUE(log.Contains("user-c takes over actor 3 in T"));
    // The old connection's time-out must not touch actor 3, which now belongs to the new one.
    bed->RunFor(21000);  // past the server time-out of the old connection
    EXPECT_TRUE(bed->client("c").InRoom());
    EXPECT_TRUE(View().FindActor(3)->active);
    // The recorders were last emptied in Fill, so this covers the cut, the takeover and the
    // time-out together.
    for (auto n : {"a", "b"}) EXPECT_TRUE(bed->rec(n).Take().empty()) << n;
}

TEST_F(Departures, WhenTheServerTimesOutFirstTheOthersSeeTheDepartureAndTheRejoin) {
    ServiceOptions o = RoomsTestbed::DefaultOptions();
    o.serverTimeoutMs = 3000;  // T_s < T_c
    bed = std::make_unique<RoomsTestbed>(o);
    Fill(30000);
    bed->network.Cut("c");
    // Allows 4000 ms for a time-out of 3000 ms. Has leaves the lines in the recorder, so the count
    // at the end covers the whole test.
    ASSERT_TRUE(bed->RunUntil([&] { return bed->rec("a").Has("left 3 inactive"); }, 4000));
    EXPECT_TRUE(bed->client("c").InRoom());  // c has not noticed yet
    ASSERT_TRUE(bed->RunUntil([&] { return !bed->client("c").IsConnected(); }, 11000));
    EXPECT_TRUE(bed->rec("c").Has("failed DisconnectByClientTimeout"));
    // The actor number is cleared at the disconnect, yet the rejoin below still works.
    EXPECT_EQ(bed->client("c").LocalActor(), -1);
    bed->network.Restore("c");
    ASSERT_TRUE(bed->client("c").ReconnectAndRejoin());
    ASSERT_TRUE(bed->RunUntil([&] { return bed->client("c").InRoom(); }));
    bed->RunFor(50);
    EXPECT_TRUE(bed->rec("a").Has("entered 3 rejoined"));
    // The client's later time-out and its rejoin must not cause a second report.
    EXPECT_EQ(bed->rec("a").Count("left 3"), 1);
}

TEST_F(Departures, ConnectionFailureDropsTheRoomBeforeTheCallbacksInOneService) {
    Fill(30000);
    std::vector<std::string> seen;
    struct Probe : ClientListener {
        Client* c;
        std::vector<std::string>* out;
        void OnConnectionFailed(DisconnectCause) override {
            // The bool is printed as a number, so 0 stands for not being in a room.
            out->push_back("failed in room " + std::to_string(c->InRoom()) + " actor " + std::to_string(c->LocalActor()));
        }
        void OnDisconnected(DisconnectCause cause) override { out->push_back(std::string("disconnected ") + Name(cause)); }
    } probe;
    probe.c = &bed->client("b");
    probe.out = &seen;
    bed->client("b").AddCallbackTarget(&probe);
    bed->network.InjectFailure("b", DisconnectCause::Exception);
    // A single step has to deliver both callbacks, with the room already dropped by the first.
    bed->Step();
    bed->client("b").RemoveCallbackTarget(&probe);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed in room 0 actor -1", "disconnected Exception"}));
    bed->RunFor(50);
    EXPECT_TRUE(bed->rec("a").Has("left 2 inactive"));
}

TEST_F(Departures, AnEmptyRoomStaysWhileInactiveActorsMayReturn) {
    for (auto n : {"a", "b"}) bed->Add(n);
    // With 2000 ms for the actors, the room still exists after 500 ms although nobody is active in
    // it.
    bed->FillRoom({"a", "b"}, "Two", 2, 2000);
    bed->client("a").Disconnect();
    bed->client("b").Disconnect();
    bed->RunFor(500);
    ASSERT_TRUE(bed->service.Inspect("ludo-test", "v1", "Two"));
    ASSERT_TRUE(bed->client("b").ReconnectAndRejoin());
    ASSERT_TRUE(bed->RunUntil([&] { return bed->client("b").InRoom(); }));
    EXPECT_TRUE(bed->client("b").IsMasterClient());  // the room had no active master
    bed->client("b").Disconnect();
    // The time counts anew from b's second departure. Once it has run out no actor is left who
    // could return, and the room goes too.
    bed->RunFor(2100);
    EXPECT_FALSE(bed->service.Inspect("ludo-test", "v1", "Two"));
    EXPECT_EQ(bed->service.RoomCount(), 0u);
}

TEST_F(Departures, LeaveRoomRemovesTheActorAtOnce) {
    Fill(30000);
    // Leaving on purpose skips the ttl: even with 30000 ms set, actor 3 is gone at once instead of
    // being kept as inactive.
    ASSERT_TRUE(bed->client("c").LeaveRoom());
    ASSERT_TRUE(bed->RunUntil([&] { return bed->client("c").InLobby(); }));
    EXPECT_TRUE(bed->rec("c").Has("left room"));
    EXPECT_EQ(View().FindActor(3), nullptr);
    EXPECT_TRUE(bed->rec("a").Has("left 3"));
    EXPECT_FALSE(bed->client("c").ReconnectAndRejoin());  // nothing to return to
}

TEST_F(Departures, EachConnectionIsTimedOutOnItsOwnSilenceWhileConnectionsComeAndGo) {
    ServiceOptions o = RoomsTestbed::DefaultOptions();
    o.serverTimeoutMs = 3000;
    bed = std::make_unique<RoomsTestbed>(o);
    for (auto n : {"a", "b", "c"}) {
        bed->Add(n);
        bed->ConnectToLobby(n);
    }
    bed->network.Cut("a");
    // Only the cut connection may go, within 3500 ms for a time-out of 3000 ms; b and c stay.
    ASSERT_TRUE(bed->RunUntil([&] { return bed->service.SessionCount() == 2; }, 3500));
    bed->client("b").Disconnect();
    ASSERT_TRUE(bed->RunUntil([&] { return bed->service.SessionCount() == 1; }));
    // A newcomer after those two ends is judged by its own silence only.
    bed->Add("d");
    bed->ConnectToLobby("d");
    bed->network.Cut("d");
    // Still short of the 3000 ms, so c and d must both be there. If d were measured from a's or
    // b's last sign of life, it would be gone by now.
    bed->RunFor(2500);
    EXPECT_EQ(bed->service.SessionCount(), 2u);
    ASSERT_TRUE(bed->RunUntil([&] { return bed->service.SessionCount() == 1; }, 1000));
    // Goes well past the time-out once more to show that c, which still answers, is left alone.
    bed->RunFor(5000);
    EXPECT_TRUE(bed->client("c").InLobby());
    EXPECT_EQ(bed->service.SessionCount(), 1u);
}
