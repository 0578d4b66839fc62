/*
 * Follows turns and moves from one player's turn manager through the rooms service to the
 * listeners of all players. Boards record each callback as a line of text, and the tests advance
 * the service by hand and compare those lines. A turn or move is reported to listeners only when
 * the server relays it, the sender's own included, so all devices see one order. The second half
 * puts the sender under a tight message rate, to check that refused operations are sent again in
 * order or reported when they can never pass.
 */
#include "rooms/TurnManager.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/RoomsTestbed.h"

using namespace rooms;
using rooms::testing::RoomsTestbed;

namespace {
// Writes each callback down as kind, actor, turn and move, so "finished 2 1 Winner" is actor 2
// ending turn 1. Turn callbacks have no actor.
struct Board : TurnListener {
    std::vector<std::string> seen;
    void OnTurnBegins(int t) override { seen.push_back("begins " + std::to_string(t)); }
    void OnTurnCompleted(int t) override { seen.push_back("completed " + std::to_string(t)); }
    void OnPlayerMove(int a, int t, const std::string& m) override {
        seen.push_back("move " + std::to_string(a) + " " + std::to_string(t) + " " + m);
    }
    void OnPlayerFinished(int a, int t, const std::string& m) override {
        seen.push_back("finished " + std::to_string(a) + " " + std::to_string(t) + " " + m);
    }
    void OnTurnTimeEnds(int t) override { seen.push_back("time ends " + std::to_string(t)); }
    // Hands over the lines and leaves the board empty, so the next check sees only what came after
    // this one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

// Seats three clients in one room, each with its own manager and board; a, b and c become actors
// 1, 2 and 3. The managers refer to the clients and boards, so they are declared last and
// destroyed first.
class Turns : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto n : names) bed.Add(n);
        bed.FillRoom({names[0], names[1], names[2]}, "T", 3, 30000);
        for (int i = 0; i < 3; ++i) tm[i] = std::make_unique<TurnManager>(bed.client(names[i]), boards[i]);
    }
    const char* names[3] = {"a", "b", "c"};
    RoomsTestbed bed;
    Board boards[3];
    std::unique_ptr<TurnManager> tm[3];
};
}  // namespace

TEST_F(Turns, BeginTurnRaisesTheTurnForEveryoneTheSenderIncluded) {
    EXPECT_EQ(tm[0]->Turn(), 0);
    tm[0]->BeginTurn();
    EXPECT_EQ(tm[0]->Turn(), 1);  // applied at once
    // The number changes locally at once, but the callback waits for the relay, so the sender
    // hears of the turn in the same way as the others.
    EXPECT_TRUE(boards[0].seen.empty());
    bed.RunFor(50);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boards[i].Take(), (std::vector<std::string>{"begins 1"})) << i;
        EXPECT_EQ(tm[i]->Turn(), 1);
    }
    // TStart holds the server timestamp (from start-up, within a frame or two).
    int start = static_cast<int>(bed.client("b").RoomProperties().at("TStart").asInt());
    // The turn began 50 before the present server time. If the clock now reads 1050, a start from
    // 960 to 1040 passes.
    EXPECT_NEAR(start, bed.service.context().ServerTime() - 50, 40);
}

TEST_F(Turns, MovesAreHandledWhenRelayedByEveryDeviceTheSenderIncluded) {
    tm[0]->BeginTurn();
    bed.RunFor(50);
    for (auto& b : boards) b.Take();
    tm[0]->SendMove("DiceValue_6", false);
    EXPECT_TRUE(boards[0].seen.empty());  // not before the server has placed it in the room's order
    EXPECT_TRUE(tm[0]->MoveOnItsWay());
    {
        // One move on its way at a time: a second tap sends nothing.
        engine::LogCapture log;
        tm[0]->SendMove("Piece_1", false);
        EXPECT_TRUE(log.Contains("\"Piece_1\" not sent"));
    }
    bed.RunFor(50);
    EXPECT_FALSE(tm[0]->MoveOnItsWay());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(boards[i].Take(), (std::vector<std::string>{"move 1 1 DiceValue_6"})) << i;
    tm[0]->SendMove("Piece_2", false);
    bed.RunFor(50);
    tm[0]->SendMove("Finished", true);
    // The sender counts as finished as soon as it sends its final move, before any relay, which
    // closes the gap in which it could send another.
    EXPECT_TRUE(tm[0]->IsFinishedByMe());
    bed.RunFor(50);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(boards[i].Take(), (std::vector<std::string>{"move 1 1 Piece_2", "finished 1 1 Finished"})) << i;

    // After its final move a player's moves are dropped until the turn changes.
    engine::LogCapture log;
    tm[0]->SendMove("DiceValue_3", false);
    EXPECT_TRUE(log.Contains("Can't SendMove. Turn is finished by this player."));
    bed.RunFor(50);
    EXPECT_TRUE(boards[1].seen.empty());
    // A final move of another turn number is dropped; a plain one goes through.
    bed.client("b").RaiseEvent(2, ValueMap{{"turn", 7}, {"move", "Finished"}});
    // Event 1 carries a plain move and event 2 a final one. Raising them directly on the client
    // goes round the sender's own checks, so the receiving side is tested alone with a turn number
    // of 7 while the room is at 1.
    bed.client("b").RaiseEvent(1, ValueMap{{"turn", 7}, {"move", "DiceValue_1"}});
    bed.RunFor(50);
    EXPECT_EQ(boards[0].Take(), (std::vector<std::string>{"move 2 7 DiceValue_1"}));
}

TEST_F(Turns, AMoveRightAfterANewTurnWaitsForItsRelayAndCarriesTheNewNumber) {
    tm[0]->BeginTurn();
    tm[0]->SendMove("DiceValue_2", false);
    tm[0]->BeginTurn();  // waits behind the move
    // The second turn is held back, so the number stays 1 while a move of turn 1 is on its way.
    // Board b then sees the move between the two turns and never a move of a turn already past.
    EXPECT_EQ(tm[0]->Turn(), 1);
    bed.RunFor(100);
    EXPECT_EQ(boards[1].Take(), (std::vector<std::string>{"begins 1", "move 1 1 DiceValue_2", "begins 2"}));
    EXPECT_EQ(tm[0]->Turn(), 2);
}

TEST_F(Turns, ATurnCompletesWhenEveryActivePlayerHasFinishedIt) {
    tm[0]->BeginTurn();
    bed.RunFor(50);
    for (auto& b : boards) b.Take();
    tm[0]->SendMove("Finished", true);
    tm[1]->SendMove("Winner", true);
    bed.RunFor(50);
    // Two of three players have finished, so there is no "completed" line yet.
    EXPECT_EQ(boards[2].Take(), (std::vector<std::string>{"finished 1 1 Finished", "finished 2 1 Winner"}));
    tm[2]->SendMove("TimeOut", true);
    bed.RunFor(50);
    EXPECT_EQ(boards[2].Take(), (std::vector<std::string>{"finished 3 1 TimeOut", "completed 1"}));
    // This board was not emptied in between, so it shows all three finishes, followed by one
    // completion.
    EXPECT_EQ(boards[0].Take(), (std::vector<std::string>{"finished 1 1 Finished", "finished 2 1 Winner",
                                                          "finished 3 1 TimeOut", "completed 1"}));
    // A new turn clears the finished set; completion needs everyone again.
    tm[0]->BeginTurn();
    bed.RunFor(50);
    EXPECT_FALSE(tm[0]->IsFinishedByMe());
    tm[0]->SendMove("Finished", true);
    tm[1]->SendMove("Finished", true);
    bed.RunFor(50);
    EXPECT_EQ(boards[2].Take(), (std::vector<std::string>{"begins 2", "finished 1 2 Finished", "finished 2 2 Finished"}));
    // A player drops: the room counts active players, so two finishes complete the turn.
    bed.client("c").Disconnect();
    bed.RunFor(50);
    // Turn 2 was left unfinished when c dropped out. The next turn begins all the same and starts
    // from an empty finished set.
    tm[0]->BeginTurn();
    bed.RunFor(50);
    boards[1].Take();
    tm[0]->SendMove("Finished", true);
    tm[1]->SendMove("Finished", true);
    bed.RunFor(50);
    EXPECT_EQ(boards[1].Take(), (std::vector<std::string>{"finished 1 3 Finished", "finished 2 3 Finished", "completed 3"}));
}

TEST_F(Turns, TheTurnTimeEndsOnceAfterTheDuration) {
    // Only b's manager is given a duration, set before the turn begins. At 50 + 1800 = 1850 the
    // 2000 has not run out; 300 later, at 2150, it has. The further 3000 show that the callback
    // does not repeat.
    tm[1]->SetTurnDuration(2000);
    tm[0]->BeginTurn();
    bed.RunFor(50);
    boards[1].Take();
    bed.RunFor(1800);
    EXPECT_TRUE(boards[1].seen.empty());
    bed.RunFor(300);
    EXPECT_EQ(boards[1].Take(), (std::vector<std::string>{"time ends 1"}));
    bed.RunFor(3000);
    EXPECT_TRUE(boards[1].seen.empty());
}

TEST_F(Turns, ARejoinedPlayerGetsTheMovesOfTheMatchAgainThroughTheSameHandlers) {
    tm[0]->BeginTurn();
    bed.RunFor(50);
    tm[0]->SendMove("DiceValue_4", false);
    bed.RunFor(50);
    tm[0]->SendMove("Finished", true);
    bed.RunFor(50);
    bed.client("c").Disconnect();
    bed.RunFor(50);
    // Drops what c saw while connected, so the lines checked after the rejoin can only come from
    // the replay.
    boards[2].Take();
    bed.client("c").ReconnectAndRejoin();
    ASSERT_TRUE(bed.RunUntil([&] { return bed.client("c").InRoom(); }));
    // The moves come back in their first order, but "begins 1" does not: c's manager lived through
    // the break and already knew that turn.
    EXPECT_EQ(boards[2].Take(), (std::vector<std::string>{"move 1 1 DiceValue_4", "finished 1 1 Finished"}));
}

namespace {
// Three players on a server that takes few messages: enough to join, then a
// second a connection.
class ThrottledTurns : public ::testing::Test {
protected:
    // The burst of 12 covers the joining; after that a connection earns one message a second.
    static ServiceOptions Throttled() {
        ServiceOptions o = RoomsTestbed::DefaultOptions();
        o.messagesPerSecond = 1;
        o.messageBurst = 12;
        return o;
    }
    void SetUp() override {
        for (auto n : names) bed.Add(n);
        bed.FillRoom({names[0], names[1]}, "T", 2, 30000);
        for (int i = 0; i < 2; ++i) tm[i] = std::make_unique<TurnManager>(bed.client(names[i]), boards[i]);
    }
    // Spends what the sender's connection may still send.
    void Exhaust(const char* name) {
        // Twelve updates match the whole burst, so whatever joining left over is used up. The
        // short run lets the server count them while hardly any allowance returns.
        for (int k = 0; k < 12; ++k) bed.client(name).SetRoomProperties({{"x", k}});
        bed.RunFor(20);
    }
    const char* names[2] = {"a", "b"};
    RoomsTestbed bed{Throttled()};
    Board boards[2];
    std::unique_ptr<TurnManager> tm[2];
};
}  // namespace

TEST_F(ThrottledTurns, ATurnAndAMoveRefusedForTheRateGoAgainAndReachEveryDeviceOnce) {
    Exhaust("a");
    tm[0]->BeginTurn();
    tm[0]->SendMove("DiceValue_5", false);
    // Far less than the second it takes to earn one message, so the turn and the move are both
    // still refused.
    bed.RunFor(200);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(boards[i].seen.empty()) << i;  // refused: handled nowhere
    EXPECT_TRUE(tm[0]->MoveOnItsWay());
    // At one message a second the turn and the move need about two, so 5000 leaves room for
    // retries. A move no longer on its way has been relayed.
    ASSERT_TRUE(bed.RunUntil([&] { return !tm[0]->MoveOnItsWay(); }, 5000));
    bed.RunFor(50);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(boards[i].Take(), (std::vector<std::string>{"begins 1", "move 1 1 DiceValue_5"})) << i;
    EXPECT_EQ(tm[1]->Turn(), 1);
}

TEST_F(ThrottledTurns, AMoveRefusedForGoodIsHandledNowhereAndReported) {
    struct Refusals : Board {
        std::vector<std::string> refused;
        // Shortens the long text to 8 characters. "TimeOut" has 7, so one padding space stays, and
        // with " final" the expected line has two spaces.
        void OnMoveRefused(const std::string& m, bool finished) override {
            refused.push_back(m.substr(0, 8) + (finished ? " final" : ""));
        }
    } sender;
    TurnManager tmA(bed.client("a"), sender);
    // 7 + (kMaxString - 8) makes a text one short of the string limit. The event around it is what
    // grows too large, so sending it again could never help.
    tmA.SendMove("TimeOut" + std::string(kMaxString - 8, ' '), true);  // a text the wire takes, an event past its limit
    ASSERT_TRUE(bed.RunUntil([&] { return !sender.refused.empty(); }, 5000));
    EXPECT_EQ(sender.refused, (std::vector<std::string>{"TimeOut  final"}));
    EXPECT_TRUE(sender.seen.empty());
    EXPECT_TRUE(boards[1].seen.empty());
    // A refusal must also end the wait, or the player could not send another move.
    EXPECT_FALSE(tmA.MoveOnItsWay());
}

namespace {
// View 1 on each client: "Play" writes what it was called with into that board's journal.
struct Called {
    engine::MethodRegistry view;
    std::vector<std::string>* seen = nullptr;
    void Register(Client& client, std::vector<std::string>& journal) {
        seen = &journal;
        view.AddRemote<std::string>("Play", [this](const std::string& what, const engine::CallInfo& info) {
            // Leaves lines such as "call 1 DiceValue_4", with the sender's actor number first. The
            // handler captures this, so the object must stay in place once registered.
            seen->push_back("call " + std::to_string(info.senderActor) + " " + what);
        });
        client.RegisterView(1, &view);
    }
};
}  // namespace

TEST_F(ThrottledTurns, CallsAndPropertyUpdatesTravelWithTheTurnOperationsAndGoAgainAfterARateRefusal) {
    struct Refusals : Board {
        std::vector<std::string> refused;
        void OnCallRefused(const std::string& method, const ValueArray& args) override {
            refused.push_back(method + " " + std::to_string(args.size()));
        }
    };
    Refusals sender;
    TurnManager tmA(bed.client("a"), sender);
    Called views[2];
    // On a, calls go into the same journal as the turn callbacks of tmA, so their order can be
    // compared. Board 0 belongs to the fixture's other manager on that client.
    for (int i = 0; i < 2; ++i) views[i].Register(bed.client(names[i]), i == 0 ? sender.seen : boards[i].seen);
    Exhaust("a");
    tmA.BeginTurn();
    // Sent between the turn and the call. The operations keep their order, so once the call has
    // arrived the property must be there too.
    tmA.SendProperties({{"Bot", 7}});
    tmA.SendCall(1, "Play", {"DiceValue_4"});
    EXPECT_TRUE(sender.seen.empty());  // not run before the server has placed it in the room's order
    bed.RunFor(200);
    EXPECT_TRUE(boards[1].seen.empty());  // refused for the rate: run nowhere yet
    // Two lines are the turn and the call. The property update leaves no line but also costs a
    // message, so three have to get through at one a second.
    ASSERT_TRUE(bed.RunUntil([&] { return boards[1].seen.size() >= 2; }, 5000));
    bed.RunFor(50);
    // Once on each device, the sender included, after the turn sent before it.
    EXPECT_EQ(sender.Take(), (std::vector<std::string>{"begins 1", "call 1 DiceValue_4"}));
    EXPECT_EQ(boards[1].Take(), (std::vector<std::string>{"begins 1", "call 1 DiceValue_4"}));
    EXPECT_EQ(bed.client("b").RoomProperties().at("Bot"), Value(7));
    // Refused for good (past the wire's event limit): reported, run nowhere.
    tmA.SendCall(1, "Play", {std::string(kMaxString - 8, ' ')});
    ASSERT_TRUE(bed.RunUntil([&] { return !sender.refused.empty(); }, 5000));
    // The report names the method and the number of arguments, so the caller can tell which call
    // was lost.
    EXPECT_EQ(sender.refused, (std::vector<std::string>{"Play 1"}));
    bed.RunFor(50);
    EXPECT_TRUE(sender.seen.empty());
    EXPECT_TRUE(boards[1].seen.empty());
}
