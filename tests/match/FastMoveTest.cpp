/*
 * Checks when tokens take the fast move: in a mode's first match, or later with the IsFastMove
 * switch on. The speed is seen from outside, by whether a three-square move has ended after a set
 * time.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"

namespace {

using prefs::PlayerPrefs;

// A three-square move takes 3 x 0.07 s fast and 3 x 0.25 s hopping.
TEST(FastMove, TheModesFirstMatchAndTheSwitchMoveFast) {
    struct Case {
        const char* mode;
        bool playedBefore;
        int isFastMove;
        bool fast;
    };
    for (const Case& c : {Case{"LocalMode", false, 0, true}, Case{"LocalMode", true, 0, false},
                          Case{"LocalMode", true, 1, true}, Case{"ComputerMode", false, 0, true},
                          Case{"ComputerMode", true, 0, false}}) {
        fixtures::BoardFixture board(c.mode, 2, 1, [&] {
            PlayerPrefs::SetInt(std::string("Is") + c.mode + "FirstTime", c.playedBefore ? 1 : 0);
            PlayerPrefs::SetInt("IsFastMove", c.isFastMove);
        });
        GameController& gc = board.gc();
        // A pending turn start or roll could change the turn or the dice number set by hand below.
        gc.CancelInvoke("setDice");
        gc.CancelInvoke("DiceAnimation");
        PlayerController* token = board.Token(1, 0);
        board.Place(token, 5);
        gc.currentTurn = 0;
        gc.diceNum = 3;
        gc.turn();
        // 0.4 s lies between the two durations, 0.21 s and 0.75 s, so a fast token already rests
        // on 5 + 3 = 8 while a hopping one is still under way.
        board.RunFor(0.4);
        EXPECT_EQ(token->score == 8 && !tween::IsTweening(token->gameObject()), c.fast)
            << c.mode << " played before " << c.playedBefore << " switch " << c.isFastMove;
        EXPECT_EQ(PlayerPrefs::GetInt(std::string("Is") + c.mode + "FirstTime"), 1);
    }
}

TEST(FastMove, TheSwitchAloneDecidesOnceChanged) {
    fixtures::BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    EXPECT_TRUE(gc.IsFirstTime());
    gc.FastMoveChanged();
    EXPECT_FALSE(gc.IsFirstTime());
}

}  // namespace
