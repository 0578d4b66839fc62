/*
 * Checks the dice, the moves, the turn order and the computer's choice by putting tokens at chosen
 * scores and playing one step from there. A score counts from the token's own start: corner 1
 * starts at square 0, corner 2 at 13 and corner 3 at 26, and 56 is home. Two-seat boards use
 * corners 1 and 3 for seats 0 and 1; with four seats the corner is the seat plus one. Tests either
 * call the controller directly with currentTurn and diceNum set, or run a whole move through
 * StartMove and FinishMove. Where tokens or the turn were changed by hand, several call SyncRules
 * before the move.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/Sprites.h"
#include "fixtures/BoardFixture.h"
#include "match/GenericAlgorithm.h"
#include "match/state/GameManager.h"
#include "media/Animator.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using fixtures::BoardFixture;

// Puts seat 0's tokens at the given scores, refills diceArray with all six values and returns what
// the check leaves in it. The result is a set, so the order of the remaining values does not
// matter. At most four scores fit, one per piece.
std::set<int> Allowed(BoardFixture& board, const std::vector<int>& scores) {
    for (size_t i = 0; i < scores.size(); ++i) board.Place(board.Token(1, int(i)), scores[i]);
    board.gc().diceArray = {1, 2, 3, 4, 5, 6};
    board.gc().checkForRandomDiceNumber(0);
    return {board.gc().diceArray.begin(), board.gc().diceArray.end()};
}

// A value is excluded when it would carry one token onto another on an unsafe square: with scores
// 1 and 4 that is 3. Scores 1, 2, 5 and 7 have the differences 1, 4, 6, 3, 5 and 2, so nothing is
// left. Scores 5 and 8 also differ by 3, but 8 is safe and the 3 stays.
TEST(Dice, ExclusionTable) {
    struct Case {
        const char* what;
        std::vector<int> scores;
        std::set<int> allowed;
    };
    const std::set<int> all{1, 2, 3, 4, 5, 6};
    for (const Case& c : {Case{"one token out", {5}, all},
                          Case{"relative 0 and 3, unsafe", {1, 4}, {1, 2, 4, 5, 6}},
                          Case{"relative 0 and 3, further on a safe square", {5, 8}, all},
                          Case{"one in its home column", {10, 53}, all},
                          Case{"two on one square", {3, 3}, all},
                          Case{"relative 0, 1, 4, 6", {1, 2, 5, 7}, {}}}) {
        BoardFixture board("LocalMode", 2);
        EXPECT_EQ(Allowed(board, c.scores), c.allowed) << c.what;
    }
}

TEST(Dice, AllValuesExcludedStillDrawsOneToSix) {
    BoardFixture board("LocalMode", 2);
    // The same scores as the last row of the exclusion table, which leave no value to draw from.
    for (int piece = 0; piece < 4; ++piece) board.Place(board.Token(1, piece), std::vector<int>{1, 2, 5, 7}[piece]);
    board.gc().currentTurn = 0;
    for (int i = 0; i < 50; ++i) {
        board.gc().GetDiceNumber();
        EXPECT_GE(board.gc().diceNum, 1);
        EXPECT_LE(board.gc().diceNum, 6);
    }
}

TEST(Dice, ForcedSixComesByTheEighthDrawOfASeatInBase) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        BoardFixture board("LocalMode", 2, seed);
        GameController& gc = board.gc();
        // Seat 1 of two plays corner 3, hence Token(3, 0) for its counter.
        gc.currentTurn = 1;
        board.Token(3, 0)->playerTotalMoves = 0;
        bool six = false;
        // Ends at the first six, whether natural or forced. Seven draws without one bring the
        // counter to 7, and the eighth must then be a six.
        for (int draw = 1; draw <= 8 && !six; ++draw) {
            gc.GetDiceNumber();
            six = gc.diceNum == 6;
        }
        EXPECT_TRUE(six) << "seed " << seed;
    }
}

// Token 0 of a seat shows the forced-six counter the rules keep.
TEST(Dice, ForcedSixCounter) {
    BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    gc.currentTurn = 1;
    PlayerController* first = board.Token(3, 0);
    // With this flag on, GetDiceNumber takes a diceNum from 1 to 6 as the throw, which makes each
    // draw below predictable.
    gc.isDiceCheatOn = true;
    for (int draw = 1; draw <= 7; ++draw) {
        gc.diceNum = 1;
        gc.GetDiceNumber();
        EXPECT_EQ(gc.diceNum, 1);
    }
    EXPECT_EQ(first->playerTotalMoves, 7);
    // The eighth draw overrides even the typed 1 with a six and sets the counter back to 0.
    gc.diceNum = 1;
    gc.GetDiceNumber();
    EXPECT_EQ(gc.diceNum, 6);
    EXPECT_EQ(first->playerTotalMoves, 0);
    // A natural six counts like any other draw.
    gc.diceNum = 6;
    gc.GetDiceNumber();
    EXPECT_EQ(first->playerTotalMoves, 1);
    // A token at home stays activated: no six is forced.
    board.Place(board.Token(3, 1), 56);
    // Twelve draws go well past the eighth, where a seat with all its tokens in base would get its
    // six.
    for (int draw = 1; draw <= 12; ++draw) {
        gc.diceNum = 2;
        gc.GetDiceNumber();
        EXPECT_EQ(gc.diceNum, 2);
    }
    EXPECT_EQ(first->playerTotalMoves, 12);
}

TEST(Dice, OverrideOutsideOneToSixIsNotUsed) {
    BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    gc.isDiceCheatOn = true;
    gc.currentTurn = 0;
    board.Place(board.Token(1, 0), 5);
    // 0 and 7 lie just outside the range on either side; the throw is then drawn as usual.
    for (int typed : {0, 7, -3}) {
        gc.diceNum = typed;
        gc.GetDiceNumber();
        EXPECT_GE(gc.diceNum, 1) << typed;
        EXPECT_LE(gc.diceNum, 6) << typed;
    }
}

TEST(Dice, HistoryShowsNewestFirstAndTwoSeatsUseOppositeDisplays) {
    BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    gc.playerHistoryArray = {};
    // Recorded oldest first, so the 6 added last must appear as text1.
    for (int v : {3, 5, 6}) gc.RearrangePlayerHistory(1, v);
    gc.AssignHistoryText();
    auto text = [&](int display, int e) {
        return gc.playerHistory[display]->Find("text" + std::to_string(e))->GetComponent<ui::Text>()->text;
    };
    EXPECT_EQ(text(2, 1), "6");
    EXPECT_EQ(text(2, 2), "5");
    EXPECT_EQ(text(2, 3), "3");
    // Seat 0 has thrown nothing, and an empty entry reads 0. Seat 1 uses display 2, opposite
    // display 0.
    EXPECT_EQ(text(0, 1), "0");
}

TEST(Dice, TheRollShowsTheFaceHalfASecondAfterTheTap) {
    BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    engine::GameObject* face = gc.dices[0];
    auto* roll = face->GetComponent<DiceController>()->animController->GetComponent<AnimationController>();
    board.TapDie(1);  // released, and so rolled, in the second frame
    EXPECT_TRUE(roll->animator->IsInState("RollBLUE"));
    // 29 frames and one more make 30, half a second at 60 frames a second. The face must still be
    // hidden one frame before the end.
    board.Step(29);
    EXPECT_FALSE(face->activeSelf());
    board.Step();
    EXPECT_TRUE(face->activeSelf());
    EXPECT_EQ(face->GetComponent<ui::Image>()->sprite, art::Sprites::Get("Dice_Blue_" + std::to_string(gc.diceNum)));
}

TEST(Dice, ATappedDieRollsOnceAndAComputerSeatsDieIgnoresTaps) {
    BoardFixture board("ComputerMode", 2);
    GameController& gc = board.gc();
    ASSERT_EQ(gc.currentTurn, 0);
    ASSERT_NE(board.WaitingDie(), nullptr);
    ASSERT_TRUE(board.WaitForTheBoard());
    board.TapDie(1);
    board.Step();
    board.TapDie(1);  // a second tap during the roll
    board.RunFor(0.45);
    // The first index is the seat and the second the throw, newest first; 0 means no throw. A
    // second roll would push the first throw into entry 1.
    EXPECT_NE(gc.playerHistoryArray[0][0], 0) << "the tap rolled";
    EXPECT_EQ(gc.playerHistoryArray[0][1], 0) << "one throw recorded once";
    board.TapDie(1);
    EXPECT_EQ(gc.playerHistoryArray[0][1], 0);
    // Wait for the computer's turn start and tap its die.
    ASSERT_TRUE([&] {
        // Plays the human's turn by tapping offered tokens and otherwise steps one frame, for at
        // most 600 rounds. A pending DiceAnimation during seat 1's turn marks the point where the
        // computer is about to roll.
        for (int i = 0; i < 600; ++i) {
            if (gc.currentTurn == 1 && gc.IsInvoking("DiceAnimation")) return true;
            if (!board.TapOfferedToken()) board.Step();
        }
        return false;
    }());
    auto* roll = gc.dices[2]->GetComponent<DiceController>()->animController->GetComponent<AnimationController>();
    board.RunFor(0.5);
    EXPECT_TRUE(roll->isClicked);
    // By now the computer's own roll has started, so a tap that counted would record a second
    // throw in entry 1.
    board.TapDie(3);
    board.RunFor(0.6);
    EXPECT_EQ(gc.playerHistoryArray[1][1], 0);
}

TEST(Moves, CaptureTakesTheFirstArrivalOnlyAndNoneOnASafeSquare) {
    BoardFixture board("LocalMode", 4);
    GameController& gc = board.gc();
    // Corner 2 starts at 13: its score 1 is square 14, unsafe; two red tokens there.
    board.Place(board.Token(2, 0), 1);
    board.Place(board.Token(2, 1), 1);
    board.Place(board.Token(1, 0), 11);  // blue arrives third
    board.StartMove(board.Token(1, 0), 3);
    ASSERT_TRUE(board.FinishMove());
    // The token that reached the square first goes back to its base, which clears activated.
    EXPECT_FALSE(board.Token(2, 0)->activated);
    // The list keeps the order of arrival: the second red token moves up to the front and blue
    // joins behind it.
    const auto& list = gc.tileAt(14)->listOfPlayer;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], board.Token(2, 1));
    EXPECT_EQ(list[1], board.Token(1, 0));
    // Square 21 is safe.
    board.Place(board.Token(2, 2), 8);
    board.Place(board.Token(1, 1), 19);
    // The first move has changed the turn state, so seat 0 is put back on turn and the rules are
    // synced to the board before the second move.
    gc.currentTurn = 0;
    ASSERT_TRUE(board.SyncRules());
    board.StartMove(board.Token(1, 1), 2);
    ASSERT_TRUE(board.FinishMove());
    EXPECT_EQ(gc.tileAt(21)->listOfPlayer.size(), 2u);
    EXPECT_EQ(board.BoardProblems(), "");
}

TEST(Moves, AWalkBackTakesItsTimeBeforeTheNextTurn) {
    BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    PlayerController* green = board.Token(3, 0);
    board.Place(green, 20);  // square 46, unsafe
    board.Place(board.Token(1, 0), 44);
    board.StartMove(board.Token(1, 0), 2);
    // The bonus steps the turn back from seat 0 to -1, and the later advance brings it to 0 again.
    ASSERT_TRUE(board.host.RunUntil([&] { return gc.currentTurn == -1; }, 2)) << "bonus: stepped back";
    // 20 steps of 0.025 s (two frames each on the 1/60 s clock), then 0.2 s
    // into the base; the next turn waits for it.
    board.RunFor(20 * 0.025);
    EXPECT_TRUE(green->activated);
    EXPECT_FALSE(gc.IsInvoking("setDice"));
    // Runs to 0.05 s past the real end of the walk: the token is no longer activated, but the move
    // into the base is still under way and holds back the next turn.
    board.RunFor(20 * (2.0 / 60) - 20 * 0.025 + 0.05);
    EXPECT_FALSE(green->activated);
    EXPECT_FALSE(gc.IsInvoking("setDice"));
    // Brings the total to about 0.92 s, past the 0.87 s that the walk and the move into the base
    // need together.
    board.RunFor(0.2);
    EXPECT_EQ(green->boardPoint, green->homeAt);
    EXPECT_TRUE(gc.IsInvoking("setDice"));
    EXPECT_EQ(gc.currentTurn, 0);
}

// The turn order: a bonus steps back and the advance returns to the same
// seat; otherwise the next seat, the last wrapping to 0.
TEST(TurnCycle, BonusTurnsAndTheStepBack) {
    struct Case {
        const char* what;
        int seat;
        int score;  // of the mover after its move
        int dice;
        bool bonus;
    };
    for (const Case& c : {Case{"a six, seat 0", 0, 12, 6, true}, Case{"a six, the last seat", 1, 12, 6, true},
                          Case{"another value", 0, 12, 3, false}, Case{"the last seat wraps to 0", 1, 12, 3, false},
                          Case{"arrival home, tokens still out", 0, 56, 3, true}}) {
        BoardFixture board("LocalMode", 2);
        GameController& gc = board.gc();
        const int corner = c.seat == 0 ? 1 : 3;
        // A second token stays out, so that an arrival home is not the seat's last one, which
        // would earn no bonus.
        board.Place(board.Token(corner, 1), 5);
        // Starts the mover short by the throw: 12 with a six starts at 6, and 56 with a three
        // starts at 53.
        board.Place(board.Token(corner, 0), c.score - c.dice);
        gc.currentTurn = c.seat;
        ASSERT_TRUE(board.SyncRules());
        board.StartMove(board.Token(corner, 0), c.dice);
        ASSERT_TRUE(board.FinishMove()) << c.what;
        // With two seats, 1 - seat is the other one, which also covers the wrap from seat 1 to 0.
        EXPECT_EQ(gc.currentTurn, c.bonus ? c.seat : 1 - c.seat) << c.what;
    }
}

TEST(TurnCycle, TheLastTokenHomeGivesNoBonusAndTheFinishOrderFills) {
    BoardFixture board("LocalMode", 4);
    GameController& gc = board.gc();
    // Seats 0, 1 and 2 in turn bring their fourth token home with a six.
    for (int seat = 0; seat < 3; ++seat) {
        const int corner = seat + 1;
        for (int piece = 0; piece < 3; ++piece) board.Place(board.Token(corner, piece), 56);
        // 50 + 6 = 56, so the six brings the last token exactly home.
        board.Place(board.Token(corner, 3), 50);
        // The turn is not set by hand: without a bonus for the previous seat it must have passed
        // on by itself.
        ASSERT_EQ(gc.currentTurn, seat);
        ASSERT_TRUE(board.SyncRules());
        board.StartMove(board.Token(corner, 3), 6);
        ASSERT_TRUE(board.FinishMove());
        if (seat == 0) {
            EXPECT_EQ(gc.currentTurn, 1) << "no bonus for the fourth token, even with a six";
            EXPECT_EQ(gc.totalPlayers, 3);
        }
    }
    // Three seats finished, yet the list has four entries: the seat left over is added last and
    // the match ends.
    ASSERT_EQ(gc.winnerList.size(), 4u);
    EXPECT_EQ(gc.winnerList[0].Color, "BLUE");
    EXPECT_EQ(gc.winnerList[1].Color, "RED");
    EXPECT_EQ(gc.winnerList[2].Color, "GREEN");
    EXPECT_EQ(gc.winnerList[3].Color, "YELLOW");
    EXPECT_TRUE(GameManager::_obj->isGameFinished);
}

TEST(Computer, ASixWithTokensInBaseBringsOutTheLowestOne) {
    BoardFixture board("ComputerMode", 2);
    GameController& gc = board.gc();
    // Stops the scheduled turn start from interfering with the move made by hand below.
    gc.CancelInvoke("setDice");
    board.Place(board.Token(3, 0), 10);
    gc.currentTurn = 1;
    ASSERT_TRUE(board.SyncRules());
    gc.diceNum = 6;
    gc.movePlayerViaComputer(0, 6, "GREEN");
    // Piece 0 is already out, so piece 1 is the lowest one in base. Bringing it out goes before
    // moving piece 0 from 10 to 16.
    EXPECT_TRUE(board.Token(3, 1)->activated);
    EXPECT_EQ(board.Token(3, 0)->score, 10);
}

// Throw 3 for the green computer seat: piece 0 (place 10) lands on safe
// square 39 and scores 4; piece 1 (place 49) lands in its home column, 4 and
// the home-column bonus.
TEST(Computer, ALandingInTheHomeColumnIsPreferred) {
    BoardFixture board("ComputerMode", 2);
    GameController& gc = board.gc();
    gc.CancelInvoke("setDice");
    board.Place(board.Token(3, 0), 10);
    board.Place(board.Token(3, 1), 49);
    gc.currentTurn = 1;
    ASSERT_TRUE(board.SyncRules());
    gc.diceNum = 3;
    // Piece 0 would go to 10 + 3 = 13, square 26 + 13 = 39, and piece 1 to 49 + 3 = 52 in the home
    // column.
    EXPECT_EQ(gc.SelectPieceViaGA("GREEN"), 1);
    // isWin is set although 52 is still short of home at 56.
    EXPECT_TRUE(gc.genericAlgo->isWin);
}

TEST(Computer, TiesKeepTheLowerPieceAndDangerBehindWrapsTheLoop) {
    BoardFixture board("ComputerMode", 2);
    GameController& gc = board.gc();
    GenericAlgorithm& ga = *gc.genericAlgo;
    gc.diceNum = 1;
    board.Place(board.Token(1, 0), 30);
    board.Place(board.Token(1, 1), 32);
    ga.initGenericAlgorithm({board.Token(1, 0), board.Token(1, 1)});
    // Neither token gains more from a throw of 1, so the tie goes to the first in the list.
    EXPECT_EQ(ga.getBestPlayerPieceToMove(), 0);
    // Token on square 2, throw 1: an opponent on square 49 (six behind 3) costs 6.
    board.Place(board.Token(1, 2), 2);
    ga.initGenericAlgorithm({board.Token(1, 2)});
    // Taken before the opponent is placed, so the difference below comes from the danger alone and
    // the other terms of the score cancel out.
    const int alone = ga.calculateScore(board.Token(1, 2));
    // Turns a square into a corner 3 score: 49 - 26 = 23. Adding 52 before the remainder keeps the
    // formula valid for squares below 26 as well.
    board.Place(board.Token(3, 0), (49 - 26 + 52) % 52);
    ga.initGenericAlgorithm({board.Token(1, 2)});
    EXPECT_EQ(ga.calculateScore(board.Token(1, 2)), alone - 6);
}

}  // namespace
