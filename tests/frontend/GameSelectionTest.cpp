/*
 * Taps through the game selection scene and checks what each choice leaves in the static GameObj
 * and in PlayerPrefs. The fixture's constructor boots and opens the scene, so a test body starts
 * on the mode buttons. GameObj and the preferences outlive a scene, so tests reopen it to see what
 * carries over, or reset both to begin afresh. The path helper for the local page follows
 * GameObj::numOfPlayers and so depends on the last count chosen. A start of play becomes visible
 * as the active scene only after one more host step.
 */
#include <string>
#include <vector>

#include "account/ServerRequest.h"
#include "app/Toast.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "frontend/GameSelectionController.h"
#include "frontend/MenuFixture.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {

class Selection : public fixtures::MenuFixture {
protected:
    // The scene is open before the test body runs. A test whose data is read while the scene
    // opens, such as the player counts, has to call Open again after setting it.
    Selection() {
        Boot();
        Open("GameSelection");
    }
    // The scene that a start of play asked for.
    std::string NextScene() {
        host.Step();
        return ActiveScene();
    }
    static GameSelectionController& Controller() { return *GameSelectionController::_instance; }
    // Built anew at each call, because every count has its own panel object. A path kept from
    // before a count button was tapped would lead to the panel of the old count.
    static std::string Panel() { return "Canvas/LocalScreen/LocalTxtPanel" + std::to_string(GameObj::numOfPlayers); }
    // Seats count from 1 as in the object names, while GameObj::playerData counts from 0, so seat
    // 2 is playerData[1].
    static ui::InputField& Field(int seat) {
        return *Find(Panel() + "/txtPlayer" + std::to_string(seat))->GetComponent<ui::InputField>();
    }
    // Whether colour button `number` is offered (interactable and lit).
    static bool Offered(int number) {
        engine::GameObject* button = Find(Panel() + "/ColorSelection/pColor" + std::to_string(number));
        const bool usable = button->GetComponent<ui::Button>()->interactable;
        // Every call also checks that look and state agree: alpha 1 for a button that can be
        // pressed and 0.4 for one that cannot.
        EXPECT_EQ(button->GetChild(0)->GetComponent<ui::Image>()->color.a, usable ? 1.0f : 0.4f);
        return usable;
    }
};

// One walk from a mode button to a start, with the values it must leave. In computer mode the
// player is added to the opponents, so ComP3 gives 3 computer players and 4 players. In local mode
// the count is the number of seats and numOfComPlayers stays at 1.
struct StartCase {
    const char* mode;
    const char* countButton;
    // Null leaves the picker alone, and those rows expect BLUE, the colour that is set before any
    // choice.
    const char* colorButton;  // or null
    int numOfPlayers, numOfComPlayers;
    bool isComputerMode;
    const char* color;
};

TEST_F(Selection, AnOfflineStartWritesTheChoicesIntoGameObjAndSavesThem) {
    const std::vector<StartCase> cases = {
        {"ComputerMode", "ComputerScreen/ComP3", "ColorGREEN", 4, 3, true, "GREEN"},
        {"ComputerMode", "ComputerScreen/ComP1", "ColorRED", 2, 1, true, "RED"},
        {"LocalMode", "LocalScreen/LocalP4", nullptr, 4, 1, false, "BLUE"},
        {"LocalMode", "LocalScreen/LocalP3", nullptr, 3, 1, false, "BLUE"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.countButton);
        // Clearing both GameObj and the preferences makes the player fresh again. Without that
        // only the first case would go to InfoScreen, and the later ones would open the board.
        ResetGameObj();
        PlayerPrefs::DeleteAll();
        // Set after the reset, so that the flags are still raised when the scene opens and the
        // checks below show that an offline start clears them.
        GameObj::isOnline = GameObj::isGuest = true;  // left by an online match
        Open("GameSelection");
        EXPECT_EQ(GameObj::screenName, "GameSelection");
        Tap(std::string("Canvas/ModeButtons/") + c.mode);
        EXPECT_EQ(GameObj::screenName, c.mode);
        EXPECT_EQ(GameObj::modeSelected, c.mode);
        EXPECT_EQ(GameObj::isComputerMode, c.isComputerMode);
        Tap(std::string("Canvas/") + c.countButton);
        if (c.colorButton) Tap(std::string("Canvas/ColorScheme/") + c.colorButton);
        // The local page has a start button in each count's panel, while the computer page has a
        // single one.
        Tap((c.isComputerMode ? std::string("Canvas/ComputerScreen") : Panel()) + "/LetsPlayButton");
        EXPECT_EQ(NextScene(), "InfoScreen");  // a fresh player's first offline game
        EXPECT_EQ(GameObj::numOfPlayers, c.numOfPlayers);
        EXPECT_EQ(GameObj::numOfComPlayers, c.numOfComPlayers);
        EXPECT_EQ(GameObj::SelectedColor, c.color);
        EXPECT_FALSE(GameObj::isOnline);
        EXPECT_FALSE(GameObj::isGuest);
        EXPECT_FALSE(GameObj::isFreshUser);
        EXPECT_EQ(PlayerPrefs::GetInt("numOfPlayers"), c.numOfPlayers);
        EXPECT_EQ(PlayerPrefs::GetInt("numOfComPlayers"), c.numOfComPlayers);
        EXPECT_EQ(PlayerPrefs::GetString("SelectedColor"), c.color);
    }
}

TEST_F(Selection, OnlyTheFirstOfflineStartGoesThroughTheRules) {
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/LetsPlayButton");
    EXPECT_EQ(NextScene(), "InfoScreen");
    // Nothing is reset here, so the first start still counts. The second start uses the other
    // offline mode and goes straight to the board, which shows that the rules come once per player
    // and not once per mode.
    Open("GameSelection");
    Tap("Canvas/ModeButtons/LocalMode");
    Tap(Panel() + "/LetsPlayButton");
    EXPECT_EQ(NextScene(), "LudoBoard");
}

TEST_F(Selection, TheCountIsSharedWithTheOnlinePagesAndEachPageMarksItsOwn) {
    Tap("Canvas/ModeButtons/ComputerMode");
    EXPECT_TRUE(Shown("Canvas/ComputerScreen/ComP1/Image"));
    Tap("Canvas/ComputerScreen/ComP3");
    // Tapping ComP3 also sets numOfPlayers to 4, which is why the online page marks OnlineP4
    // below.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Shown("Canvas/ComputerScreen/ComP" + std::to_string(n) + "/Image"), n == 3);
    Tap("Canvas/ComputerScreen/LetsPlayButton");
    Open("GameSelection");
    Tap("Canvas/ModeButtons/OnlineMode");
    EXPECT_TRUE(GameObj::isWorldWide);
    EXPECT_TRUE(GameObj::isComputerMode);  // the online page leaves it
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(Shown("Canvas/OnlineModeScreen/OnlineP" + std::to_string(n) + "/Image"), n == 4);
    EXPECT_TRUE(Shown("Canvas/ColorScheme"));
    // One picker object serves several pages and is moved to suit each: to -90 on the online page
    // and to -300 on the challenge page.
    EXPECT_EQ(Find("Canvas/ColorScheme")->transform().anchoredPosition.y, -90);
    Tap("Canvas/OnlineModeScreen/OnlineP2");
    EXPECT_EQ(GameObj::numOfPlayers, 2);
    Back();
    Tap("Canvas/ModeButtons/ChallengeMode");
    EXPECT_FALSE(GameObj::isWorldWide);
    EXPECT_EQ(Find("Canvas/ColorScheme")->transform().anchoredPosition.y, -300);
    // The 2 tapped on the online page carries over, so this page opens with it marked.
    EXPECT_TRUE(Shown("Canvas/ChallengeModeScreen/ChallengeP2/Image"));
}

TEST_F(Selection, ThePickerMarksTheChosenColourAndItsOkHidesIt) {
    Tap("Canvas/ModeButtons/ComputerMode");
    EXPECT_TRUE(Shown("Canvas/ColorScheme/ColorBLUE/Patch"));
    Tap("Canvas/ColorScheme/ColorYELLOW");
    for (const char* color : {"RED", "GREEN", "BLUE", "YELLOW"})
        EXPECT_EQ(Shown(std::string("Canvas/ColorScheme/Color") + color + "/Patch"), std::string(color) == "YELLOW");
    // The colour is saved by the tap on it, before OK or any start of play.
    EXPECT_EQ(PlayerPrefs::GetString("SelectedColor"), "YELLOW");
    Tap("Canvas/ColorScheme/OkButton");
    // OK hides the picker by shrinking its scale to 0, so the scale is what is checked.
    EXPECT_EQ(Find("Canvas/ColorScheme")->transform().localScale.x, 0);
    // The chosen colour stays in sight where the picker was.
    ASSERT_TRUE(Shown("Canvas/ComputerScreen/ChosenColor"));
    EXPECT_EQ(Find("Canvas/ComputerScreen/ChosenColor/Token")->GetComponent<ui::Image>()->sprite,
              Controller().playerSprite[GameSelectionController::getColorIndex("YELLOW")]);
    Back();
    Tap("Canvas/ModeButtons/OnlineMode");
    EXPECT_FALSE(Shown("Canvas/OnlineModeScreen/ChosenColor")) << "the picker is open again";
}

TEST_F(Selection, OnlinePagesNeedTheNetwork) {
    SetInternet(false);
    for (const char* mode : {"OnlineMode", "ChallengeMode"}) {
        // A reference to the live list, so its size grows with the tap, while `before` keeps the
        // old count.
        const auto& toasts = app::Toast::Current().shown();
        const std::size_t before = toasts.size();
        Tap(std::string("Canvas/ModeButtons/") + mode);
        ASSERT_EQ(toasts.size(), before + 1) << mode;
        EXPECT_EQ(toasts.back().text, "Check Your Internet Connection");
        // The press is refused before the screen is renamed, so the second mode is tried from the
        // same front page.
        EXPECT_EQ(GameObj::screenName, "GameSelection");
        EXPECT_FALSE(Shown("Canvas/OnlineModeScreen"));
        EXPECT_FALSE(Shown("Canvas/ChallengeModeScreen"));
    }
}

TEST_F(Selection, CountsThatAreNotOnTheButtonsChangeNothing) {
    Tap("Canvas/ModeButtons/ComputerMode");
    // The computer page takes 1 to 3. 0 and 4 lie just outside, and "2x" must be refused as a
    // whole instead of being read as 2.
    for (const char* text : {"", "x", "0", "4", "-1", "2x"}) Controller().ModeSelected(text);
    EXPECT_EQ(GameObj::numOfComPlayers, 1);
    Back();
    Tap("Canvas/ModeButtons/LocalMode");
    // The local page takes 2 to 4, so 1 and 5 are its nearest refusals.
    for (const char* text : {"", "1", "5", "three"}) Controller().ModeSelected(text);
    EXPECT_EQ(GameObj::numOfPlayers, 2);
    // ModeSelected goes by the screen name. Under the front page's name no mode is open, so even
    // the valid 3 is ignored.
    GameObj::screenName = "GameSelection";
    Controller().ModeSelected("3");
    EXPECT_EQ(GameObj::numOfPlayers, 2);
    Controller().CompColorSelected("PURPLE");
    EXPECT_EQ(GameObj::SelectedColor, "BLUE");
}

TEST_F(Selection, ASeatTakesAFreeColourByASwap) {
    Tap("Canvas/ModeButtons/LocalMode");
    ASSERT_TRUE(Shown(Panel()));
    // Until a seat is selected there is nobody to give a colour to, so no button is offered.
    for (int number = 1; number <= 4; ++number) EXPECT_FALSE(Offered(number));
    Tap(Panel() + "/txtPlayer1");
    EXPECT_EQ(Controller().selectedPlayer, 1);
    EXPECT_TRUE(Shown(Panel() + "/SelectionRing"));
    // Seats BLUE and RED are in play: GREEN and YELLOW are offered.
    EXPECT_EQ((std::vector<bool>{Offered(1), Offered(2), Offered(3), Offered(4)}),
              (std::vector<bool>{false, false, true, true}));
    // Button 3 is GREEN, held by seat 3, which is not playing. Seat 1 takes it and seat 3 gets
    // BLUE in return, so each of the four colours still belongs to exactly one seat.
    Tap(Panel() + "/ColorSelection/pColor3");
    EXPECT_EQ(GameObj::playerData[0].Color, "GREEN");
    EXPECT_EQ(GameObj::playerData[2].Color, "BLUE");
    // The sprites have an order of their own: GREEN is button 3 and playerData[2] at the start,
    // but playerSprite[1].
    EXPECT_EQ(Find(Panel() + "/txtPlayer1/Player")->GetComponent<ui::Image>()->sprite, Controller().playerSprite[1]);
    EXPECT_FALSE(Shown(Panel() + "/SelectionRing"));
    // Taking a colour ends the selection, so a seat has to be tapped again before another change.
    for (int number = 1; number <= 4; ++number) EXPECT_FALSE(Offered(number));
    EXPECT_EQ(PlayerPrefs::GetString("Color1"), "GREEN");
}

// Each count of players shows a frame that ends under its own seats: the
// same top, one row shorter per missing seat, its colours and start button
// inside it and under the last name.
TEST_F(Selection, APageOfFewerPlayersIsAShorterFrameAroundItsSeats) {
    Tap("Canvas/ModeButtons/LocalMode");
    std::vector<engine::Rect> frames;
    for (int players = 2; players <= 4; ++players) {
        SCOPED_TRACE(players);
        Tap("Canvas/LocalScreen/LocalP" + std::to_string(players));
        // Panel() is asked after the tap, so it already names the panel of the new count.
        const engine::Rect frame = Find(Panel())->transform().WorldRect();
        const engine::Rect lastSeat = Find(Panel() + "/txtPlayer" + std::to_string(players))->transform().WorldRect();
        for (const char* below : {"ColorSelection", "LetsPlayButton"}) {
            const engine::Rect r = Find(Panel() + "/" + below)->transform().WorldRect();
            // Y grows upward, so an object lies under the seat when its top is below the seat's
            // bottom.
            EXPECT_LT(r.max().y, lastSeat.min().y) << below;
            EXPECT_GT(r.min().y, frame.min().y) << below;
        }
        // Each frame is compared with the one before it, so the first pass has nothing to compare.
        if (!frames.empty()) {
            EXPECT_FLOAT_EQ(frame.max().y, frames.back().max().y);
            EXPECT_GT(frame.height, frames.back().height);
        }
        frames.push_back(frame);
    }
}

TEST_F(Selection, WithFourSeatsNoColourIsOffered) {
    Tap("Canvas/ModeButtons/LocalMode");
    Tap("Canvas/LocalScreen/LocalP4");
    EXPECT_TRUE(Shown("Canvas/LocalScreen/LocalTxtPanel4"));
    EXPECT_FALSE(Shown("Canvas/LocalScreen/LocalTxtPanel2"));
    // The seat is selected, yet all four colours belong to playing seats, so none is free to swap.
    Tap(Panel() + "/txtPlayer4");
    for (int number = 1; number <= 4; ++number) EXPECT_FALSE(Offered(number));
    // 0 and 5 lie just outside the buttons 1 to 4. With seat 4 still selected they must leave its
    // colour as it was.
    Controller().PlayerColorSelected(0);
    Controller().PlayerColorSelected(5);
    EXPECT_EQ(GameObj::playerData[3].Color, "YELLOW");
}

TEST_F(Selection, NameFieldsClearTheDefaultNameAndKeepTheStoredOneWhenLeftEmpty) {
    Tap("Canvas/ModeButtons/LocalMode");
    EXPECT_EQ(Field(2).text(), "Player 2");
    Tap(Panel() + "/txtPlayer2");
    EXPECT_EQ(Field(2).text(), "");
    // Tapping another field ends the edit of seat 2. Its empty text is not stored; the name kept
    // in playerData comes back into the field.
    Tap(Panel() + "/txtPlayer1");  // leaving the field empty
    EXPECT_EQ(Field(2).text(), "Player 2");
    EXPECT_EQ(GameObj::playerData[1].Name, "Player 2");
    EXPECT_EQ(Field(1).text(), "");
    Field(1).SetText("Ravi");
    Tap(Panel() + "/txtPlayer2");
    // Leaving the field is enough to bring the typed name into playerData. The preference is
    // checked after the start of play.
    EXPECT_EQ(GameObj::playerData[0].Name, "Ravi");
    Tap(Panel() + "/LetsPlayButton");
    host.Step();
    EXPECT_EQ(PlayerPrefs::GetString("Player1"), "Ravi");
}

// Typed as a player would: a name kept with the caret after it, edited in
// the middle, by code point.
TEST_F(Selection, ANameIsTypedAndEditedAtTheCaret) {
    // Set before the page opens, so that the field shows it. The last letter takes two bytes in
    // UTF-8, so the name has four bytes but three code points, and the caret stands at 3.
    GameObj::playerData[0].Name = "Zo\xC3\xAB";
    Tap("Canvas/ModeButtons/LocalMode");
    Tap(Panel() + "/txtPlayer1");
    EXPECT_EQ(Field(1).text(), "Zo\xC3\xAB");
    EXPECT_EQ(Field(1).caretPosition(), 3);
    // One step left puts the caret before the whole two-byte letter, so the x lands at position 2
    // and does not split it.
    host.PressKey(input::KeyCode::LeftArrow);
    host.TypeText("x");
    EXPECT_EQ(Field(1).text(), "Zox\xC3\xAB");
    // Shift with the right arrow selects the first letter, and Delete removes it. End and
    // Backspace then take off the last letter with both its bytes, which leaves "ox".
    ASSERT_TRUE(host.SetCaret(0));
    host.input().KeyDown(input::KeyCode::LeftShift);
    host.PressKey(input::KeyCode::RightArrow);
    host.input().KeyUp(input::KeyCode::LeftShift);
    host.PressKey(input::KeyCode::Delete);
    host.PressKey(input::KeyCode::End);
    host.PressKey(input::KeyCode::Backspace);
    EXPECT_EQ(Field(1).text(), "ox");
    // Return ends the edit and stores the name, just as leaving the field does.
    host.PressKey(input::KeyCode::Return);
    EXPECT_EQ(GameObj::playerData[0].Name, "ox");
}

TEST_F(Selection, EachModeButtonShowsItsPlayerCountOnlyWhenThereIsOne) {
    ServerRequest& server = *ServerRequest::_obj;
    server.compCountString = "1,204";
    server.localCountString = "";
    server.multiCountString = "57";
    server.privateCountString = "09";
    // The counts are set on the server object first, because the badges must show them when the
    // scene opens again.
    Open("GameSelection");
    // The counts are compared as text, so the comma in "1,204" and the leading zero in "09" must
    // stay. Null marks the mode that shows no badge.
    const std::vector<std::pair<const char*, const char*>> badges = {
        {"ComputerMode", "1,204"}, {"LocalMode", nullptr}, {"OnlineMode", "57"}, {"ChallengeMode", "09"}};
    for (const auto& [mode, count] : badges) {
        SCOPED_TRACE(mode);
        const std::string badge = std::string("Canvas/ModeButtons/") + mode + "/playerCount";
        ASSERT_EQ(Shown(badge), count != nullptr);
        if (count) {
            EXPECT_EQ(Find(badge + "/count")->GetComponent<ui::Text>()->text, count);
        }
    }
}

TEST_F(Selection, ClosingTheUpdatePopupClosesThePageBeneath) {
    Tap("Canvas/ModeButtons/OnlineMode");
    // Called on the controller while the online page is open, so that two layers lie over the
    // front page.
    Controller().ShowUpdateScreen();
    EXPECT_EQ(GameObj::screenName, "OnlineMode");  // until the opening ends
    Settle();
    EXPECT_EQ(GameObj::screenName, "GameSelectUpdateScreen");
    Back();
    Settle();
    EXPECT_EQ(GameObj::screenName, "GameSelection");
    EXPECT_FALSE(Shown("Canvas/GameSelectUpdateScreen"));
    EXPECT_FALSE(Shown("Canvas/OnlineModeScreen"));
    // One Back closes the popup and the page below it, and the page's own flag goes back as well,
    // as it would if the page had been closed by itself.
    EXPECT_FALSE(GameObj::isWorldWide);
}

}  // namespace
