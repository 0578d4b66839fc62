/*
 * Plays whole matches by taps, one in pass-and-play and one against the computer, and checks the
 * final state. PlayToTheEnd drives the match and checks the board as turns start; the tests then
 * read the result from the controller and finish through LeaveForTheMenu, which must come last
 * because the controller goes with the board.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.h"
#include "match/state/GameManager.h"

namespace {

struct Outcome {
    int turnStarts = 0;
    bool finished = false;
};

// Plays by finger taps until the game over: the waiting die is tapped, then
// an offered token that can be seen. Checks the board at every turn start.
Outcome PlayToTheEnd(fixtures::BoardFixture& board, double limitSeconds) {
    Outcome out;
    // Remembers the previous poll: DiceAnimation stays pending over several polls, and one
    // computer turn must count once.
    bool computerTurnSeen = false;
    out.finished = board.PlayByTaps(
        [&] {
            if (GameManager::_obj->isGameFinished) return true;
            GameController& gc = board.gc();
            const bool computerTurnStart = gc.isComputer && gc.IsInvoking("DiceAnimation");
            // Against the computer only seat 0 is played by hand, so a die waiting at another seat
            // is not a human turn.
            const bool humanDie = board.WaitingDie() != nullptr && !(gc.isComputer && gc.currentTurn != 0);
            if (humanDie || (computerTurnStart && !computerTurnSeen)) {
                ++out.turnStarts;
                EXPECT_EQ(board.BoardProblems(), "") << "turn start " << out.turnStarts;
            }
            computerTurnSeen = computerTurnStart;
            return false;
        },
        limitSeconds);
    return out;
}

// From the results screen, once it takes taps, to the menu scene.
void LeaveForTheMenu(fixtures::BoardFixture& board) {
    GameController& gc = board.gc();
    EXPECT_TRUE(gc.gameOverScreen->activeSelf());
    // ASSERT_TRUE leaves only this helper, not the calling test.
    ASSERT_TRUE(board.host.RunUntil([&] { return !gc.tapDisablePatch->activeSelf(); }, 3));
    EXPECT_EQ(GameObj::screenName, "GameoverScreen");
    board.host.Tap("Canvas/GameOverScreen/Frame/MenuButton");
    board.Step();
    // From here on gc refers to a controller that is gone and must not be read.
    EXPECT_EQ(GameController::_instance, nullptr);
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
}

TEST(WholeMatch, FourSeatPassAndPlayRunsToACompleteFinishOrder) {
    fixtures::BoardFixture board("LocalMode", 4, 7);
    const Outcome out = PlayToTheEnd(board, 3600);
    ASSERT_TRUE(out.finished);
    GameController& gc = board.gc();
    EXPECT_GT(out.turnStarts, 50);
    ASSERT_EQ(gc.winnerList.size(), 4u);
    // The last seat gets its place without finishing: it is in winnerList but not here, and it is
    // the one still counted in totalPlayers.
    EXPECT_EQ(gc.winnerTurnList.size(), 3u);
    for (size_t i = 0; i < gc.winnerList.size(); ++i)
        for (size_t j = i + 1; j < gc.winnerList.size(); ++j) EXPECT_NE(gc.winnerList[i].Color, gc.winnerList[j].Color);
    EXPECT_EQ(gc.totalPlayers, 1);
    // The match stopped: no further turn starts.
    board.RunFor(10);
    EXPECT_FALSE(gc.IsInvoking("setDice"));
    EXPECT_EQ(board.WaitingDie(), nullptr);
    EXPECT_TRUE(gc.gameOverScreen->Find("WinnerList/Player4")->activeSelf());
    LeaveForTheMenu(board);
}

TEST(WholeMatch, AgainstThreeComputerSeatsEndsWithOneSeatHome) {
    fixtures::BoardFixture board("ComputerMode", 4, 3);
    const Outcome out = PlayToTheEnd(board, 3600);
    GameController& gc = board.gc();
    ASSERT_TRUE(out.finished) << "turn " << gc.currentTurn << " dice " << gc.diceNum << " starts " << out.turnStarts
                              << " setDice " << gc.IsInvoking("setDice") << " DiceAnimation "
                              << gc.IsInvoking("DiceAnimation") << " " << board.BoardProblems();
    int seatsHome = 0;
    for (int corner = 1; corner <= 4; ++corner) {
        int home = 0;
        // Adds a bool as 0 or 1, so a seat counts as home only when the sum is 4.
        for (int piece = 0; piece < 4; ++piece) home += board.Token(corner, piece)->atFinalHome;
        seatsHome += home == 4;
    }
    EXPECT_EQ(seatsHome, 1);
    EXPECT_TRUE(gc.winnerList.empty());
    board.RunFor(10);
    EXPECT_FALSE(gc.IsInvoking("setDice"));
    EXPECT_FALSE(gc.IsInvoking("DiceAnimation"));
    // The sum is 3 when the match ended on seat 0's turn and 1 when it ended on a computer's; the
    // split between wins and losses is not checked.
    EXPECT_EQ(GameObj::winCount + GameObj::loseCount, gc.currentTurn == 0 ? 3 : 1);
    LeaveForTheMenu(board);
}

}  // namespace
