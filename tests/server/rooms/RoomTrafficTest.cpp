// Properties, events, remote calls and the order they arrive in.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/RoomsTestbed.h"

using namespace rooms;
using rooms::testing::RoomsTestbed;

namespace {
// Three clients already in room T, which has a fourth place free for a later joiner. They join in
// the order given, so a is actor 1 and master, b is 2 and c is 3, and the tests spell out these
// numbers. SetUp drains the recorders at the end, so a test sees just the callbacks it caused
// itself.
class Table : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto n : {"a", "b", "c"}) bed.Add(n);
        bed.FillRoom({"a", "b", "c"}, "T", 4, 30000);
        for (auto n : {"a", "b", "c"}) bed.rec(n).Take();
    }
    Client& a() { return bed.client("a"); }
    Client& b() { return bed.client("b"); }
    Client& c() { return bed.client("c"); }
    RoomView View() { return *bed.service.Inspect("ludo-test", "v1", "T"); }
    RoomsTestbed bed;
};
}  // namespace

TEST_F(Table, PropertyUpdatesApplyLocallyAtOnceAndReachEveryoneWithTheSendersOwnCallback) {
    ASSERT_TRUE(a().SetRoomProperties({{"Turn", 1}, {"TStart", 500}}));
    EXPECT_EQ(a().RoomProperties().at("Turn").asInt(), 1);  // before any message travelled
    EXPECT_TRUE(b().RoomProperties().empty());
    bed.RunFor(50);
    for (auto n : {"a", "b", "c"}) {
        // One callback per client, the sender included: the earlier local apply did not produce an
        // extra one. The keys print in sorted order, so TStart comes before Turn whatever the
        // order in the call.
        EXPECT_EQ(bed.rec(n).Take(), (std::vector<std::string>{"room props {TStart: 500, Turn: 1}"})) << n;
        EXPECT_EQ(bed.client(n).RoomProperties().at("Turn").asInt(), 1);
    }
    // Null deletes only its key; int32 stays int32.
    b().SetRoomProperties({{"Turn", nullptr}, {"pID2", "{}"}});
    bed.RunFor(50);
    for (auto n : {"a", "b", "c"}) {
        const ValueMap& p = bed.client(n).RoomProperties();
        EXPECT_EQ(p.count("Turn"), 0u);
        EXPECT_TRUE(p.at("TStart").isInt32());
        EXPECT_EQ(p.at("pID2").asString(), "{}");
    }
    EXPECT_EQ(View().properties.size(), 2u);
}

TEST_F(Table, ExpectedValuesRefuseTheWholeUpdateWhenAnyDiffers) {
    a().SetRoomProperties({{"turnID", 2}});
    bed.RunFor(50);
    // Drained so that the emptiness check further down speaks of the refused update alone.
    bed.rec("b").Take();
    engine::LogCapture log;
    // The stored turnID is 2 but 1 is expected, so the server refuses. The call still returns
    // true, because that tells no more than that the request was sent; the refusal shows up in the
    // log.
    ASSERT_TRUE(b().SetRoomProperties({{"turnID", 3}, {"other", 1}}, ValueMap{{"turnID", 1}}));
    EXPECT_EQ(b().RoomProperties().at("turnID").asInt(), 2);  // no optimistic apply with expected values
    bed.RunFor(50);
    EXPECT_TRUE(log.Contains("CasFailed"));
    EXPECT_TRUE(bed.rec("b").Take().empty());
    // The key "other" had no expectation of its own, yet it is left out too: the update applies as
    // a whole or not at all.
    EXPECT_EQ(View().properties.count("other"), 0u);
    // Matching values (a missing key matches null) go through.
    b().SetRoomProperties({{"turnID", 3}}, ValueMap{{"turnID", 2}, {"absent", nullptr}});
    bed.RunFor(50);
    EXPECT_EQ(c().RoomProperties().at("turnID").asInt(), 3);
}

TEST_F(Table, AnyActorChangesTheBuiltInSettingsAndEveryoneHearsOfIt) {
    // Neither b nor c is the master client, so these calls show that the settings are open to
    // ordinary actors.
    ASSERT_TRUE(c().SetPlayerTtl(10));
    ASSERT_TRUE(b().SetRoomOpen(false));
    ASSERT_TRUE(b().SetRoomVisible(false));
    bed.RunFor(50);
    EXPECT_EQ(View().settings.playerTtl, 10);
    EXPECT_FALSE(View().settings.isOpen);
    EXPECT_FALSE(View().settings.isVisible);
    for (auto n : {"a", "b", "c"}) {
        EXPECT_EQ(bed.client(n).PlayerTtl(), 10);
        EXPECT_FALSE(bed.client(n).IsOpen());
        EXPECT_TRUE(bed.rec(n).Has("room props {@isOpen: false}")) << n;
    }
    // Unknown or mistyped settings are refused before sending.
    EXPECT_FALSE(a().SetRoomProperties({{"@isOpen", 1}}));
    EXPECT_FALSE(a().SetRoomProperties({{"@colour", 1}}));
}

TEST_F(Table, PlayerPropertiesFollowTheSameRules) {
    ASSERT_TRUE(b().SetPlayerProperties(2, {{"Level", 9}}));
    bed.RunFor(50);
    EXPECT_TRUE(bed.rec("a").Has("player props 2 {Level: 9}"));
    EXPECT_TRUE(bed.rec("b").Has("player props 2 {Level: 9}"));
    EXPECT_EQ(a().Player(2)->properties.at("Level").asInt(), 9);
    EXPECT_FALSE(b().SetPlayerProperties(9, {{"Level", 1}}));  // no such actor
}

TEST_F(Table, EventsReachExactlyTheirReceivers) {
    struct Case {
        RaiseOptions options;
        std::vector<std::string> receivers;
    };
    RaiseOptions others, all, master, list;
    all.receivers = Receivers::All;
    master.receivers = Receivers::MasterClient;
    list.receivers = Receivers::Actors;
    list.actors = {3, 9};
    // The sender is b, actor 2. The default options reach the others, a and c; All adds b itself;
    // the master client is a; and of the list {3, 9} only c exists, so the unknown 9 is passed
    // over without an error.
    Case cases[] = {{others, {"a", "c"}}, {all, {"a", "b", "c"}}, {master, {"a"}}, {list, {"c"}}};
    for (const auto& k : cases) {
        ASSERT_TRUE(b().RaiseEvent(5, "hi", k.options));
        bed.RunFor(50);
        for (auto n : {"a", "b", "c"}) {
            bool expected = std::find(k.receivers.begin(), k.receivers.end(), n) != k.receivers.end();
            auto lines = bed.rec(n).Take();
            // The count is checked for non-receivers as well, so a stray delivery fails the test
            // just as a missing one does.
            EXPECT_EQ(lines.size(), expected ? 1u : 0u) << n;
            if (expected && !lines.empty()) {
                EXPECT_EQ(lines[0], "event 5 from 2: \"hi\"");
            }
        }
    }
}

TEST_F(Table, EveryDeviceSeesOneRoomOrderAndEachSendersOrder) {
    // Interleaved updates and events from two senders, each with a delay and jitter.
    bed.network.SetConditions("a", {30, 40});
    bed.network.SetConditions("b", {5, 60});
    for (int i = 0; i < 20; ++i) {
        a().SetRoomProperties({{"Turn", i}});
        a().RaiseEvent(1, std::string("a") + std::to_string(i));
        b().RaiseEvent(1, std::string("b") + std::to_string(i));
        bed.Step();
    }
    bed.RunFor(500);
    // c sees all, a misses its own events, b its own: strip those and compare.
    auto Filter = [](std::vector<std::string> lines, const std::string& skip) {
        // Event texts begin with the sender's letter, so searching for a quote followed by that
        // letter finds the sender's events. Property lines hold no quotes here and stay in, which
        // puts them under the order comparison too. The lines are taken by value, so seenByC is
        // still whole for the checks below.
        std::erase_if(lines, [&](const std::string& l) { return l.find("\"" + skip) != std::string::npos; });
        return lines;
    };
    auto seenByC = bed.rec("c").Take();
    EXPECT_EQ(Filter(bed.rec("a").Take(), "a"), Filter(seenByC, "a"));
    EXPECT_EQ(Filter(bed.rec("b").Take(), "b"), Filter(seenByC, "b"));
    // Each sender's own order: a's "Turn" update i arrives before its event i.
    int lastTurn = -1;
    for (const auto& l : seenByC) {
        // The 6 skips the length of "Turn: ", so "room props {Turn: 7}" gives 7. For an event, two
        // characters are skipped, and "a7" in quotes gives 7 as well, which must equal the last
        // turn seen.
        if (l.rfind("room props", 0) == 0) lastTurn = std::stoi(l.substr(l.find("Turn: ") + 6));
        if (l.find("\"a") != std::string::npos) {
            EXPECT_EQ(std::stoi(l.substr(l.find("\"a") + 2)), lastTurn) << l;
        }
    }
    // Two senders with 20 events apiece make 40. Without this count, lost events could slip
    // through the order checks unnoticed.
    EXPECT_EQ(std::count_if(seenByC.begin(), seenByC.end(), [](auto& l) { return l.rfind("event", 0) == 0; }), 40);
}

TEST_F(Table, TheCacheIsReplayedToAJoinerBeforeAnyLaterMessage) {
    RaiseOptions cached;
    cached.cache = CachePolicy::AddToRoomCache;
    a().RaiseEvent(1, "m1", cached);
    b().RaiseEvent(2, "m2", cached);
    bed.RunFor(50);
    bed.Add("d");
    bed.ConnectToLobby("d");
    bed.rec("d").Take();
    RoomOptions o;
    o.settings.maxPlayers = 4;
    bed.client("d").JoinOrCreateRoom("T", o);
    // a sends as soon as it hears of d; that must come after the replay.
    struct Greeter : ClientListener {
        Client* c;
        void OnPlayerEnteredRoom(const ActorInfo&, bool) override { c->RaiseEvent(3, "welcome"); }
    } greeter;
    greeter.c = &a();
    // The join request has been made, but the bed has not run since, so a cannot have heard of d
    // before the greeter is in place.
    a().AddCallbackTarget(&greeter);
    ASSERT_TRUE(bed.RunUntil([&] { return bed.rec("d").Count("event 3") == 1; }));
    a().RemoveCallbackTarget(&greeter);
    EXPECT_EQ(bed.rec("d").Take(), (std::vector<std::string>{"joined T as 4", "event 1 from 1: \"m1\"",
                                                             "event 2 from 2: \"m2\"", "event 3 from 1: \"welcome\""}));
    // Removing from the cache takes a sender's events out.
    RaiseOptions remove;
    remove.cache = CachePolicy::RemoveFromRoomCache;
    a().RaiseEvent(0, nullptr, remove);
    bed.RunFor(50);
    // The removal came from a with code 0, although the event it took out had code 1. What b
    // cached stays, and "welcome" was raised without a cache policy, so one entry is left.
    ASSERT_EQ(View().cache.size(), 1u);
    EXPECT_EQ(View().cache[0].sender, 2);
}

TEST_F(Table, TheCacheKeepsTheNewestEventsUpToItsLimit) {
    ServiceOptions o = RoomsTestbed::DefaultOptions();
    o.maxCachedEvents = 3;
    // The rate limits are raised because the five events below go out in one burst, without a step
    // between them; a refused event would spoil the count.
    o.messagesPerSecond = 1000;
    o.messageBurst = 1000;
    RoomsTestbed small(o);
    small.Add("x");
    small.FillRoom({"x"}, "S", 2);
    RaiseOptions cached;
    cached.cache = CachePolicy::AddToRoomCache;
    for (int i = 0; i < 5; ++i) small.client("x").RaiseEvent(1, i, cached);
    small.RunFor(50);
    auto view = *small.service.Inspect("ludo-test", "v1", "S");
    ASSERT_EQ(view.cache.size(), 3u);
    // Values 0 to 4 were raised and three are kept, so 0 and 1 have been pushed out and the oldest
    // survivor is 2.
    EXPECT_EQ(view.cache.front().content.asInt(), 2);
}

namespace {
// Stands in for a game object with remote methods and writes down the calls it gets. The
// registered lambdas capture this, so a Board must stay where it was constructed and must not be
// copied or moved.
struct Board {
    engine::MethodRegistry methods;
    std::vector<std::string> calls;
    Board() {
        methods.AddRemote<std::string, bool>("OnDummyPlayerMove", [this](const std::string& move, bool finished,
                                                                          const engine::CallInfo& info) {
            // With move "Finished", finished true and sender 2 named b, the entry reads "Finished
            // final from 2 b".
            calls.push_back(move + (finished ? " final" : "") + " from " + std::to_string(info.senderActor) + " " +
                            info.senderNickname);
        });
        methods.Add("StartCallByMaster", [this] { calls.push_back("start"); });
    }
};
}  // namespace

TEST_F(Table, RemoteCallsRunByNameOnEachTarget) {
    Board boards[3];
    Client* clients[] = {&a(), &b(), &c()};
    // The same view id is registered on all three clients, each with its own registry, so a call
    // to view 1 lands on the board of the client that runs it.
    for (int i = 0; i < 3; ++i) clients[i]->RegisterView(1, &boards[i].methods);

    // All: the sender runs it inside the call, the others through the server.
    ASSERT_TRUE(a().Rpc(1, "StartCallByMaster", RpcTarget::All()));
    EXPECT_EQ(boards[0].calls, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(boards[1].calls.empty());
    bed.RunFor(50);
    EXPECT_EQ(boards[1].calls, (std::vector<std::string>{"start"}));
    EXPECT_EQ(boards[0].calls.size(), 1u);  // no echo

    ASSERT_TRUE(a().Rpc(1, "OnDummyPlayerMove", RpcTarget::Others(), {"DiceValue_6", false}));
    ASSERT_TRUE(b().Rpc(1, "OnDummyPlayerMove", RpcTarget::Player(3), {"Finished", true}));
    EXPECT_FALSE(b().Rpc(1, "OnDummyPlayerMove", RpcTarget::Player(7), {"x", true}));  // absent
    bed.RunFor(50);
    EXPECT_EQ(boards[1].calls.back(), "DiceValue_6 from 1 a");
    // c is reached by three calls through three kinds of target: All, Others and Player(3). They
    // appear in the order they were made, although the last came from another sender.
    EXPECT_EQ(boards[2].calls, (std::vector<std::string>{"start", "DiceValue_6 from 1 a", "Finished final from 2 b"}));

    // Unknown methods, wrong argument types and unknown views are logged and dropped.
    engine::LogCapture log;
    a().Rpc(1, "NoSuchMethod", RpcTarget::Others());
    a().Rpc(1, "OnDummyPlayerMove", RpcTarget::Others(), {1, 2});
    a().Rpc(2, "StartCallByMaster", RpcTarget::Others());
    bed.RunFor(50);
    // Still the two calls from before, "start" and the dice move: none of the three bad calls ran
    // anything on b.
    EXPECT_EQ(boards[1].calls.size(), 2u);
    EXPECT_TRUE(log.Contains("NoSuchMethod"));
    EXPECT_TRUE(log.Contains("unknown view 2"));
    // The call with two numbers went to Others, so b and c each log the mismatch once.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](auto& l) { return l.find("OnDummyPlayerMove has no method") != std::string::npos; }),
              2);
}
