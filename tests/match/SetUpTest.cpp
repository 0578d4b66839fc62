/*
 * Loads the match board through BoardFixture in a given mode and seat count and checks what the
 * load leaves behind: colours, labels, shown corners, mirrored layout and clocks. Settings must be
 * in GameObj or PlayerPrefs before the board loads, so tests that need them pass the fixture a
 * callback. Corners count from 1 while the controller's lists start at 0, hence corner - 1. Checks
 * on the running match come after WaitForTheBoard, because an overlay covers the board first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixtures/BoardFixture.h"
#include "match/state/GameManager.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using fixtures::BoardFixture;
using Strings = std::vector<std::string>;

struct Case {
    const char* mode;
    int seats;
    // The pass-and-play rows put BLUE here but expect another colour at seat 0, so they fail if
    // the board uses this value in that mode.
    const char* selected;           // GameObj::SelectedColor
    // Empty against the computer, so nothing is written to playerData. Pass-and-play rows fill
    // four entries even for two seats; the surplus must not show.
    Strings localColours;           // GameObj::playerData colours in pass-and-play
    std::vector<int> corners;       // seat s sits at corners[s]
    // playerColor follows the corner: BLUE, RED, GREEN, YELLOW for 1 to 4. playColor is what is
    // shown. Against the computer it walks that same ring from the selected colour: RED with
    // corners 1 and 3 gives RED and, two steps on, YELLOW. In pass-and-play it is the first
    // entries of localColours.
    Strings playerColor, playColor;
    Strings labels;                 // name text of each seated corner
    bool removeButton, clocks;
};

// The text objects are named by corner, not by seat: with two seats, seat 1's name is in
// Player3Text.
std::string Label(GameController& gc, int corner) {
    return gc.playerNames->Find("Player" + std::to_string(corner) + "Text")->GetComponent<ui::Text>()->text;
}

TEST(SetUp, EachModeAndSeatCountSeatsColoursAndLabelsItsCorners) {
    const Case cases[] = {
        {"ComputerMode", 2, "RED", {}, {1, 3}, {"BLUE", "GREEN"}, {"RED", "YELLOW"}, {"YOU", "COMPUTER 1"}, false, false},
        {"ComputerMode", 3, "GREEN", {}, {1, 2, 3}, {"BLUE", "RED", "GREEN"}, {"GREEN", "YELLOW", "BLUE"},
         {"YOU", "COMPUTER 1", "COMPUTER 2"}, false, false},
        {"ComputerMode", 4, "BLUE", {}, {1, 2, 3, 4}, {"BLUE", "RED", "GREEN", "YELLOW"},
         {"BLUE", "RED", "GREEN", "YELLOW"}, {"YOU", "COMPUTER 1", "COMPUTER 2", "COMPUTER 3"}, false, false},
        {"LocalMode", 2, "BLUE", {"YELLOW", "GREEN", "RED", "BLUE"}, {1, 3}, {"BLUE", "GREEN"}, {"YELLOW", "GREEN"},
         {"Ann", "Bob"}, false, true},
        {"LocalMode", 3, "BLUE", {"GREEN", "RED", "BLUE", "YELLOW"}, {1, 2, 3}, {"BLUE", "RED", "GREEN"},
         {"GREEN", "RED", "BLUE"}, {"Ann", "Bob", "Cy"}, true, true},
        {"LocalMode", 4, "BLUE", {"RED", "YELLOW", "BLUE", "GREEN"}, {1, 2, 3, 4}, {"BLUE", "RED", "GREEN", "YELLOW"},
         {"RED", "YELLOW", "BLUE", "GREEN"}, {"Ann", "Bob", "Cy", "Di"}, true, true},
    };
    const char* names[] = {"Ann", "Bob", "Cy", "Di"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.seats));
        // The menus set GameObj before the board loads.
        BoardFixture board(c.mode, c.seats, 1, [&] {
            GameObj::SelectedColor = c.selected;
            for (size_t i = 0; i < c.localColours.size(); ++i) GameObj::playerData[i] = {names[i], c.localColours[i]};
        });
        GameController& gc = board.gc();
        EXPECT_EQ(gc.isComputer, std::string(c.mode) == "ComputerMode");
        EXPECT_EQ(gc.numOfPlayer, c.seats);
        EXPECT_EQ(gc.totalPlayers, c.seats);
        EXPECT_EQ(gc.playerColor, c.playerColor);
        EXPECT_EQ(gc.playColor, c.playColor);
        for (int corner = 1; corner <= 4; ++corner) {
            // Finds the seat from the corner. With corners {1, 3}, corner 3 gives seat 1, while
            // corner 2 gives end() and must be hidden throughout.
            const auto seat = std::find(c.corners.begin(), c.corners.end(), corner);
            const bool seated = seat != c.corners.end();
            EXPECT_EQ(gc.tokenSet(corner)[0]->activeSelf(), seated) << "corner " << corner;
            EXPECT_EQ(gc.bgHubs[corner - 1]->activeSelf(), seated) << "corner " << corner;
            EXPECT_EQ(gc.playerIcons[corner - 1]->activeSelf(), seated) << "corner " << corner;
            EXPECT_EQ(gc.playerTimer[corner - 1]->activeSelf(), seated && c.clocks) << "corner " << corner;
            if (!seated) continue;
            const int s = static_cast<int>(seat - c.corners.begin());
            EXPECT_EQ(Label(gc, corner), c.labels[s]) << "corner " << corner;
            const int colour = GameObj::GetColorIndex(c.playColor[s]);
            for (engine::GameObject* token : gc.tokenSet(corner)) {
                EXPECT_EQ(token->GetComponent<PlayerController>()->color, c.playColor[s]);
                EXPECT_EQ(token->Find("Player")->GetComponent<ui::Image>()->sprite, gc.playersImage[colour]);
            }
            // This list goes by seat and playerTimer by corner: with corners {1, 3}, seat 1's
            // display is playerTimer[2].
            EXPECT_EQ(gc.playerTimerDisplay[s], gc.playerTimer[corner - 1]);
            // The seat's die rolls in its shown colour.
            EXPECT_EQ(gc.getPlayer(0, c.playerColor[s])->playerNumber, corner);
        }
        EXPECT_EQ(gc.removePlayerBtn->activeSelf(), c.removeButton);
        // Pass-and-play offers no vibration switch.
        const bool local = std::string(c.mode) == "LocalMode";
        for (engine::GameObject* screen : {gc.pauseScreen, gc.removePlayerPopup})
            EXPECT_EQ(screen->Find("settingOption/OptionGroup/VibrationCheckBox")->activeSelf(), !local);
        EXPECT_EQ(gc.gameTimer->activeSelf(), c.clocks);
        EXPECT_TRUE(gc.GameLoadingScreen->activeSelf()) << "the overlay until 2 s after the load";
        // Has to come before WaitForTheBoard, while the overlay is still there to catch the tap.
        board.host.Tap("Canvas/PauseButton");
        EXPECT_FALSE(gc.pauseScreen->activeSelf()) << "the overlay lies over the pause button";
        // A failure here ends the whole test, so the remaining rows are not run.
        ASSERT_TRUE(board.WaitForTheBoard());
        EXPECT_EQ(GameObj::screenName, "LudoScreen");
        EXPECT_TRUE(GameManager::_obj->isGameStarted);
        EXPECT_EQ(gc.currentTurn, 0);
        EXPECT_NE(board.WaitingDie(), nullptr) << "seat 0 throws first";
    }
}

TEST(SetUp, InArabicTheComputersNumberGoesFirst) {
    BoardFixture board("ComputerMode", 3, 1, [] { prefs::PlayerPrefs::SetString("LanguageShortName", "AR"); });
    EXPECT_EQ(Label(board.gc(), 1), "YOU");
    EXPECT_EQ(Label(board.gc(), 2), "1 COMPUTER");
    EXPECT_EQ(Label(board.gc(), 3), "2 COMPUTER");
}

// Corners 1 and 2 are left of the middle, 2 and 3 above it. Only corners 1 and 3 are seated, yet
// the loop covers all four: the mirroring goes by corner, whether or not anyone sits there.
TEST(SetUp, PassAndPlayTurnsTheFarCornersOver) {
    BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    for (int corner : {1, 2, 3, 4}) {
        const bool far = corner == 2 || corner == 3;
        EXPECT_EQ(gc.playerIcons[corner - 1]->Find("player")->transform().localScale.y, far ? -1 : 1) << corner;
        EXPECT_EQ(gc.dices[corner - 1]->transform().localScale.y, far ? -1 : 1) << corner;
        EXPECT_EQ(gc.playerTimer[corner - 1]->transform().localRotationZ, far ? 180 : 0) << corner;
        // The offset is in unscaled units, so the expected value is multiplied by boardScale; the
        // sign turns over with the corner.
        EXPECT_FLOAT_EQ(gc.playerHistory[corner - 1]->Find("text1")->transform().anchoredPosition.y,
                        (far ? -20 : 20) * gc.boardScale);
        EXPECT_EQ(gc.playerHistory[corner - 1]->Find("Frame")->transform().localRotationZ, far ? 180 : 0) << corner;
        const engine::Vector2 icon = gc.playerIcons[corner - 1]->transform().anchoredPosition;
        EXPECT_EQ(icon.x < 0, corner <= 2) << corner;
        EXPECT_EQ(icon.y > 0, far) << corner;
        // The name further from the middle line than the icon box, the die
        // between the icon box and the vertical middle line.
        const engine::Vector2 name = gc.playerNames->Find("Player" + std::to_string(corner) + "Text")->transform().anchoredPosition;
        EXPECT_GT(std::abs(name.y), std::abs(icon.y)) << corner;
        // The die's own position is relative to its holder, so the holder's x is what compares
        // with the icon's.
        const float die = gc.dices[corner - 1]->parent()->transform().anchoredPosition.x;
        EXPECT_LT(std::abs(die), std::abs(icon.x)) << corner;
        // The same sign, with the smaller distance above, puts the die between the icon and the
        // middle line.
        EXPECT_EQ(die < 0, icon.x < 0) << corner;
    }
}

std::string Clock(engine::GameObject* clock) {
    return clock->Find("minText")->GetComponent<ui::Text>()->text + ":" +
           clock->Find("secText")->GetComponent<ui::Text>()->text;
}

TEST(SetUp, TheClockOfTheSeatToMoveRunsOnceTheMatchHasStarted) {
    fixtures::BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    // One second is still within the overlay's two.
    board.RunFor(1);
    EXPECT_EQ(gc.playerTimerP1, 0) << "not before the overlay closes";
    ASSERT_TRUE(board.WaitForTheBoard());
    // The half second keeps the text at 01:05 even if the timer is off by the 0.1 allowed below.
    // Had the clock started at the load, it would be more than a second ahead and fail.
    board.RunFor(65.5);  // seat 0 waits for its throw
    EXPECT_NEAR(gc.playerTimerP1, 65.5, 0.1);
    EXPECT_EQ(gc.playerTimerP2, 0);
    EXPECT_EQ(Clock(gc.playerTimerDisplay[0]), "01:05");
    EXPECT_EQ(Clock(gc.gameTimer), "01:05");
}

TEST(SetUp, NoClockRunsAgainstTheComputer) {
    fixtures::BoardFixture computer("ComputerMode", 2);
    // Needed for the zero below to mean anything: before the match starts, a pass-and-play clock
    // reads 0 as well.
    ASSERT_TRUE(computer.WaitForTheBoard());
    computer.RunFor(5);
    EXPECT_EQ(computer.gc().playerTimerP1, 0) << "no clocks against the computer";
}

}  // namespace
