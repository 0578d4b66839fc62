// Connecting, the lobby, matchmaking and the join snapshot.
#include <gtest/gtest.h>

#include "fixtures/RoomsTestbed.h"

using namespace rooms;
using rooms::testing::RoomsTestbed;

namespace {
// With the default ttl of 0 an actor that disconnects is removed at once and cannot rejoin.
RoomOptions Seats(int n, int ttl = 0) {
    RoomOptions o;
    o.settings.maxPlayers = n;
    o.settings.playerTtl = ttl;
    return o;
}
}  // namespace

TEST(RoomJoin, ConnectReportsInOrderAndEntersTheLobby) {
    RoomsTestbed bed;
    Client& a = bed.Add("a");
    EXPECT_FALSE(a.JoinLobby());  // not connected yet
    ASSERT_TRUE(a.Connect(bed.Settings("a"), "v1"));
    // The first attempt is still under way, so a second one is turned down without disturbing it.
    EXPECT_FALSE(a.Connect(bed.Settings("a"), "v1"));
    EXPECT_EQ(a.State(), ClientState::Connecting);
    EXPECT_FALSE(a.IsConnected());
    // Waits for the first list as well, because it arrives after the lobby has been entered.
    ASSERT_TRUE(bed.RunUntil([&] { return a.InLobby() && bed.rec("a").Count("list") == 1; }));
    EXPECT_EQ(bed.rec("a").lines, (std::vector<std::string>{"connected", "master", "lobby", "list"}));
    EXPECT_EQ(a.LocalActor(), -1);
    EXPECT_FALSE(a.IsMasterClient());
    // Calls that need a room return false here and send no request.
    EXPECT_FALSE(a.SetRoomProperties({{"x", 1}}));
    EXPECT_FALSE(a.RaiseEvent(1, 0));
}

TEST(RoomJoin, ActorsAreNumberedInOrderOfFirstEntryAndNeverReused) {
    RoomsTestbed bed;
    for (auto n : {"a", "b", "c", "d", "e"}) bed.Add(n);
    bed.FillRoom({"a", "b", "c"}, "T", 4);
    EXPECT_EQ(bed.client("a").LocalActor(), 1);
    EXPECT_TRUE(bed.client("a").IsMasterClient());
    EXPECT_EQ(bed.client("b").LocalActor(), 2);
    EXPECT_EQ(bed.client("c").LocalActor(), 3);
    EXPECT_FALSE(bed.client("c").IsMasterClient());
    EXPECT_EQ(bed.client("c").MasterActor(), 1);

    // c leaves during the search (ttl 0: removed at once); d then gets 4, not 3.
    bed.client("c").Disconnect();
    bed.RunFor(100);
    // Room T still exists, so d joins it and does not create a new one.
    bed.FillRoom({"d"}, "T", 4);
    EXPECT_EQ(bed.client("d").LocalActor(), 4);
    std::vector<int> others;
    for (const auto& p : bed.client("d").OtherPlayers()) others.push_back(p.number);
    // Actor 3 is missing because c was removed, and its number stays unused. With d itself the
    // room has 3 players.
    EXPECT_EQ(others, (std::vector<int>{1, 2}));
    EXPECT_EQ(bed.client("d").PlayerCount(), 3);
}

TEST(RoomJoin, JoinFailuresReportTheirCodeAndKeepTheClientInTheLobby) {
    RoomsTestbed bed;
    for (auto n : {"a", "b", "c", "d"}) bed.Add(n);
    bed.FillRoom({"a", "b"}, "Full", 2);
    bed.ConnectToLobby("c");
    bed.ConnectToLobby("d");
    struct Case {
        // Each call is accepted by the client and refused by the server, so its failure shows only
        // in the recorder. JoinOrCreateRoom does not fall back to a new room when the named one is
        // full, and the random join finds nothing since the only room is full.
        std::function<bool(Client&)> call;
        std::string expected;
    } cases[] = {
        {[](Client& c) { return c.JoinRoom("Full"); }, "join failed RoomFull"},
        {[](Client& c) { return c.JoinRoom("Nowhere"); }, "join failed RoomNotFound"},
        {[](Client& c) { return c.JoinOrCreateRoom("Full", Seats(2)); }, "join failed RoomFull"},
        {[](Client& c) { return c.CreateRoom("Full", Seats(2)); }, "create failed RoomNameTaken"},
        {[](Client& c) { return c.JoinRandomRoom(3); }, "random failed NoMatchFound"},
    };
    Client& c = bed.client("c");
    for (const auto& k : cases) {
        // Emptied before each call, so a failure line can only come from the call under test.
        bed.rec("c").Take();
        ASSERT_TRUE(k.call(c));
        EXPECT_EQ(c.State(), ClientState::Joining);
        EXPECT_FALSE(c.JoinRoom("Other"));  // one matchmaking call at a time
        ASSERT_TRUE(bed.RunUntil([&] { return c.InLobby(); }));
        auto lines = bed.rec("c").Take();
        EXPECT_NE(std::find(lines.begin(), lines.end(), k.expected), lines.end()) << k.expected;
    }
    // A closed room refuses joins; the lobby lists it as closed.
    bed.client("a").SetRoomOpen(false);
    bed.RunFor(100);
    EXPECT_TRUE(bed.rec("c").Has("list Full(2/2,closed)"));
    // Frees a seat, so that the refusal below is due to the closed room and not to a full one.
    bed.client("b").Disconnect();
    bed.RunFor(100);
    c.JoinRoom("Full");
    bed.RunFor(100);
    EXPECT_TRUE(bed.rec("c").Has("join failed RoomClosed"));
    // A user id holds one actor per room.
    bed.client("a").SetRoomOpen(true);
    Client& again = bed.Add("a2");
    // The id of a, who is still in the room. The room is open again and has a free seat, which
    // leaves the user id as the only reason to refuse.
    again.SetUserId("user-a");
    bed.ConnectToLobby("a2");
    again.JoinRoom("Full");
    bed.RunFor(100);
    EXPECT_TRUE(bed.rec("a2").Has("join failed ActorExists"));
}

TEST(RoomJoin, CreateWithoutNameGetsAUniqueOneAndJoinRandomTakesTheOldestFit) {
    RoomsTestbed bed;
    for (auto n : {"a", "b", "c"}) bed.Add(n);
    bed.ConnectToLobby("a");
    bed.ConnectToLobby("b");
    bed.ConnectToLobby("c");
    // Both rooms have two seats and one player, so either would suit c; only their age decides.
    bed.client("a").CreateRoom(std::nullopt, Seats(2));
    bed.client("b").CreateRoom(std::nullopt, Seats(2));
    ASSERT_TRUE(bed.RunUntil([&] { return bed.client("a").InRoom() && bed.client("b").InRoom(); }));
    EXPECT_NE(bed.client("a").RoomName(), bed.client("b").RoomName());
    EXPECT_EQ(bed.client("c").RoomList().size(), 2u);
    EXPECT_EQ(bed.client("c").RoomList()[0].name, bed.client("a").RoomName());  // oldest first
    bed.client("c").JoinRandomRoom(2);
    ASSERT_TRUE(bed.RunUntil([&] { return bed.client("c").InRoom(); }));
    // a's call was made first, so its room is the older one and must be chosen.
    EXPECT_EQ(bed.client("c").RoomName(), bed.client("a").RoomName());
    EXPECT_TRUE(bed.client("c").RoomList().empty());  // out of the lobby
}

TEST(RoomJoin, VersionsAndApplicationsNeverMeet) {
    RoomsTestbed bed;
    bed.Add("a");
    bed.Add("b");
    bed.ConnectToLobby("a", "OrrindaleV2.3");
    bed.ConnectToLobby("b", "OrrindaleV2.4");
    // The same name is asked for under the other version below, so RoomNotFound shows that the
    // versions are kept apart by more than the lobby list.
    bed.client("a").CreateRoom("Room_1", Seats(2));
    ASSERT_TRUE(bed.RunUntil([&] { return bed.client("a").InRoom(); }));
    bed.RunFor(100);
    EXPECT_TRUE(bed.client("b").RoomList().empty());
    bed.client("b").JoinRoom("Room_1");
    bed.RunFor(100);
    EXPECT_TRUE(bed.rec("b").Has("join failed RoomNotFound"));
}

TEST(RoomJoin, TheJoinedCallbackSeesTheWholeRoomAndOthersSeeTheNewcomersProperties) {
    RoomsTestbed bed;
    bed.Add("a", {{"Level", 7}});
    bed.Add("b", {{"Level", 3}, {"Country", "NL"}});
    bed.FillRoom({"a"}, "T", 4);
    bed.client("a").SetRoomProperties({{"Mode", "Online"}});
    bed.RunFor(50);
    std::string seen;
    // Runs inside the joined callback and only gathers the state into a string, which is compared
    // afterwards. A value that was not there yet would make at() throw or change the text.
    bed.rec("b").onJoined = [&] {
        Client& b = bed.client("b");
        auto others = b.OtherPlayers();
        seen = std::to_string(b.LocalActor()) + " master " + std::to_string(b.MasterActor()) + " others " +
               std::to_string(others.size()) + " level " + std::to_string(others.at(0).properties.at("Level").asInt()) +
               " mode " + b.RoomProperties().at("Mode").asString() + " max " + std::to_string(b.MaxPlayers());
    };
    bed.FillRoom({"b"}, "T", 4);
    // b is actor 2 and finds master 1, one other player with Level 7, the Mode set before it
    // joined, and the 4 seats.
    EXPECT_EQ(seen, "2 master 1 others 1 level 7 mode Online max 4");
    EXPECT_TRUE(bed.rec("a").Has("entered 2"));
    const ActorInfo* b = bed.client("a").Player(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->nickname, "b");
    EXPECT_EQ(b->properties.at("Country").asString(), "NL");
}

TEST(RoomJoin, TheLobbyListFollowsRoomChangesAndIsEmptyOutsideTheLobby) {
    RoomsTestbed bed;
    for (auto n : {"a", "b", "watcher"}) bed.Add(n);
    bed.ConnectToLobby("watcher");
    bed.FillRoom({"a"}, "T1", 2);
    bed.FillRoom({"b"}, "T2", 3);
    Client& w = bed.client("watcher");
    ASSERT_EQ(w.RoomList().size(), 2u);
    EXPECT_EQ(w.RoomList()[0].name, "T1");
    // T2 was created second and so stands second, with b as its one player.
    EXPECT_EQ(w.RoomList()[1].playerCount, 1);
    bed.client("b").SetRoomVisible(false);  // hidden rooms leave the list
    bed.RunFor(50);
    ASSERT_EQ(w.RoomList().size(), 1u);
    bed.client("a").Disconnect();  // ttl 0 and no actor left: the room goes
    bed.RunFor(50);
    EXPECT_TRUE(w.RoomList().empty());
    // The hidden T2 still exists with b in it; only the lobby no longer shows it.
    EXPECT_EQ(bed.service.RoomCount(), 1u);
    w.Disconnect();
    // No time passes after the disconnect, so the client must clear the list itself without
    // waiting for the server.
    EXPECT_TRUE(w.RoomList().empty());
}

TEST(RoomJoin, ListChangesAreCoalescedToTheListInterval) {
    ServiceOptions o = RoomsTestbed::DefaultOptions();
    o.listIntervalMs = 1000;
    RoomsTestbed bed(o);
    for (auto n : {"a", "b", "watcher"}) bed.Add(n);
    bed.ConnectToLobby("watcher");
    // Drops the list received on entering the lobby, which would otherwise count as an update.
    bed.rec("watcher").Take();
    bed.FillRoom({"a", "b"}, "T1", 4);  // created, then a second player: one update
    // Longer than the 1000 ms interval, so the pending update is surely out. A list sent at once
    // for each change would have shown T1(1/4) as well.
    bed.RunFor(1100);
    auto lines = bed.rec("watcher").Take();
    EXPECT_EQ(lines, (std::vector<std::string>{"list T1(2/4)"}));
}
