/*
 * Puts tokens straight onto squares and checks how the board draws them: size and spread on a
 * shared square, which one lies in front, and how offered tokens come forward and go back. Each
 * test cancels the pending setDice first, so that no turn start disturbs the position set by hand.
 * Draw order is read as the sibling index, where the higher index is drawn in front.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/BoardFixture.h"

namespace {

using fixtures::BoardFixture;

TEST(TokenPresentation, TokensSharingASquareShrinkAndSpreadThenReturn) {
    struct Case {
        int tokens;
        std::vector<float> offsets;  // from the square's x, in list order
        float scale;
    };
    // The spread is not centred on the square: two tokens stand at +8 and -6. Three are drawn at
    // 1/3 + 0.3, about 0.63 of full size.
    for (const Case& c : {Case{2, {8, -6}, 0.8f}, Case{3, {10, 0, -10}, 1.f / 3 + 0.3f}, Case{4, {12, 6, 0, -6}, 0.55f}}) {
        BoardFixture board("LocalMode", 4);
        GameController& gc = board.gc();
        gc.CancelInvoke("setDice");
        // Square 14 is unsafe: corner 2's score 1.
        std::vector<PlayerController*> on;
        // The order of placing matters: token k is compared with offsets[k] below.
        for (int k = 0; k < c.tokens; ++k) {
            on.push_back(board.Token(2, k));
            board.Place(on.back(), 1);
        }
        gc.CheckTilesContainsMorePlayer();
        const float x = gc.tileAt(14)->transform().position().x;
        for (int k = 0; k < c.tokens; ++k) {
            // In the rules' units, on the board's scale.
            EXPECT_NEAR(on[k]->transform().position().x - x, c.offsets[k] * gc.boardScale, 1e-3) << c.tokens << " #" << k;
            EXPECT_NEAR(on[k]->transform().localScale.x, c.scale, 1e-3);
        }
        // One left: the other stands on the square at full size at the next layout.
        for (int k = 1; k < c.tokens; ++k) board.Place(on[k], 10);
        gc.CheckTilesContainsMorePlayer();
        board.Step();
        EXPECT_EQ(on[0]->transform().position().x, x);
        EXPECT_EQ(on[0]->transform().localScale.x, 1);
    }
}

TEST(TokenPresentation, RowsDrawTheTokenFurtherDownInFront) {
    BoardFixture board("LocalMode", 4);
    GameController& gc = board.gc();
    gc.CancelInvoke("setDice");
    // Squares 3 and 4 (corner 1's scores 3 and 4) share an upward row.
    PlayerController* on3 = board.Token(1, 0);
    PlayerController* on4 = board.Token(1, 1);
    board.Place(on3, 3);
    board.Place(on4, 4);
    // Starts from the wrong order, with the lower square's token behind, so the check passes only
    // if CheckUpwardDownwardTiles reorders them.
    on3->gameObject().SetSiblingIndex(0);
    on4->gameObject().SetSiblingIndex(10);
    gc.CheckUpwardDownwardTiles();
    EXPECT_GT(on3->gameObject().GetSiblingIndex(), on4->gameObject().GetSiblingIndex());
}

TEST(TokenPresentation, MovableTokensComeForwardByScoreAndATapPutsThemBack) {
    BoardFixture board("LocalMode", 4);
    ASSERT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    gc.CancelInvoke("setDice");
    // The scores 10, 0 and 30 are deliberately out of list order: a board that raised tokens by
    // their place in the list would fail.
    std::vector<PlayerController*> movable = {board.Token(1, 0), board.Token(1, 1), board.Token(1, 2)};
    board.Place(movable[0], 10);
    board.Place(movable[1], 0);
    board.Place(movable[2], 30);
    std::vector<int> before;
    for (PlayerController* p : movable) {
        // Shrunk as on a shared square, so that the return to full size can be seen.
        p->transform().localScale = {0.8f, 0.8f, 1};
        before.push_back(p->gameObject().GetSiblingIndex());
    }
    // Stands in for a throw of 3 by seat 0; showActivePlayers is then called directly.
    gc.currentTurn = 0;
    gc.diceNum = 3;
    gc.showActivePlayers(movable);
    const int front = gc.highestIndex;
    EXPECT_EQ(movable[2]->gameObject().GetSiblingIndex(), front) << "score 30 frontmost";
    EXPECT_LT(movable[0]->gameObject().GetSiblingIndex(), front);
    EXPECT_LT(movable[1]->gameObject().GetSiblingIndex(), movable[0]->gameObject().GetSiblingIndex());
    for (PlayerController* p : movable) {
        EXPECT_EQ(p->transform().localScale.x, 1);
        EXPECT_TRUE(p->enabled()) << "offered";
    }
    ASSERT_TRUE(board.TapToken(movable[2]));
    // All are back in their draw places and none is offered; the tapped one moves.
    for (PlayerController* p : movable) EXPECT_FALSE(p->enabled());
    EXPECT_EQ(movable[0]->gameObject().GetSiblingIndex(), before[0]);
    EXPECT_EQ(movable[1]->gameObject().GetSiblingIndex(), before[1]);
    // Any advance from 30 passes; the full three squares are not demanded here.
    EXPECT_GT(movable[2]->score, 30);
}

}  // namespace
