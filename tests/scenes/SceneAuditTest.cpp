/*
 * Brings up each screen in turn and audits it: SceneAudit::Problems() returns a text that must be
 * empty, and the label after each check tells which screen failed. The menu tests share one
 * fixture whose Boot comes first, then Open, Tap and Settle, while the board tests build their own
 * fixture or online table. Popups are opened through controller singletons, so the scene that owns
 * a controller has to be open before its instance is used. One test instead collects the texts
 * left unbound while scenes are opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/BoardFixture.h"
#include "fixtures/SceneAudit.h"
#include "frontend/GameSelectionController.h"
#include "frontend/InfoController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "online/OnlineTableFixture.h"
#include "sdk/Localisation.h"

namespace {

using fixtures::SceneAudit;

class MenuScreensAudit : public fixtures::MenuFixture {
protected:
    // A popup opened whatever its controller's conditions: active, at full
    // size with its inner part.
    static void Reveal(engine::GameObject* popup) {
        // In a void helper this leaves Reveal only: the test is marked failed, but its caller
        // carries on with the next rows.
        ASSERT_NE(popup, nullptr);
        popup->SetActive(true);
        popup->transform().localScale = {1, 1, 1};
        for (engine::GameObject* inner : popup->children()) inner->transform().localScale = {1, 1, 1};
    }
};

TEST_F(MenuScreensAudit, EveryMenuScreenAndPopupShowsSpritesAndNoObjectNames) {
    Boot();
    host.RunFor(1);
    EXPECT_EQ(SceneAudit::Problems(), "") << "loading";

    using Opener = std::function<void(IntroController&)>;
    // The first row opens nothing, so the bare intro is audited too. The openers capture nothing
    // and can still call Reveal because it is static.
    const std::vector<std::pair<const char*, Opener>> introScreens = {
        {"menu", [](IntroController&) {}},
        {"exit popup", [](IntroController& intro) { intro.ShowExitPopup(); }},
        {"update popup", [](IntroController& intro) { Reveal(intro._updatePopup); }},
        {"daily reward", [](IntroController& intro) { Reveal(intro.dailyRewardScreen); }},
        {"rate popup", [](IntroController& intro) { Reveal(intro.RateUsScreen); }},
        {"invite popup", [](IntroController& intro) { intro.ShowInviteEarnScreen(); }},
        {"promotion", [](IntroController& intro) { Reveal(intro._gamePromotion); }},
        {"loading overlay", [](IntroController& intro) { intro.ShowLoadingProgressScreen(); }},
    };
    for (const auto& [screen, open] : introScreens) {
        Open("IntroScreen");
        Settle();
        // The instance is read again after every Open rather than kept across rows, since opening
        // the scene may replace the controller.
        open(*IntroController::_instance);
        Settle();
        EXPECT_EQ(SceneAudit::Problems(), "") << "intro: " << screen;
    }

    // Taps run in order from a newly opened scene, so a mode button comes before the buttons of
    // its page: the four-player row taps LocalMode, then LocalP4, then the name field.
    const std::vector<std::pair<const char*, std::vector<std::string>>> selectionPages = {
        {"mode buttons", {}},
        {"computer page", {"Canvas/ModeButtons/ComputerMode", "Canvas/ComputerScreen/ComP3"}},
        {"two players", {"Canvas/ModeButtons/LocalMode", "Canvas/LocalScreen/LocalP2"}},
        {"three players", {"Canvas/ModeButtons/LocalMode", "Canvas/LocalScreen/LocalP3"}},
        {"four players, a name field chosen",
         {"Canvas/ModeButtons/LocalMode", "Canvas/LocalScreen/LocalP4", "Canvas/LocalScreen/LocalTxtPanel4/txtPlayer2"}},
        {"online page", {"Canvas/ModeButtons/OnlineMode"}},
        {"private room page", {"Canvas/ModeButtons/ChallengeMode"}},
    };
    for (const auto& [page, taps] : selectionPages) {
        Open("GameSelection");
        for (const std::string& path : taps) Tap(path);
        Settle();
        EXPECT_EQ(SceneAudit::Problems(), "") << "selection: " << page;
    }
    // No Open comes first, so this popup is audited over the private room page that the last row
    // left.
    GameSelectionController::_instance->ShowUpdateScreen();
    Settle();
    EXPECT_EQ(SceneAudit::Problems(), "") << "selection: update popup";

    Open("InfoScreen");
    for (int page = 1; page <= InfoController::kPageCount; ++page) {
        EXPECT_EQ(SceneAudit::Problems(), "") << "rules page " << page;
        // Skipped on the last page: three pages would take three audits but two taps.
        if (page < InfoController::kPageCount) Tap("Canvas/NextButton");
    }
}

// Every text a builder writes is a term of the localisation, so each follows
// the language: the menu scenes, the offline board and the online board.
TEST_F(MenuScreensAudit, EveryTextTheScenesBuildIsBoundToATerm) {
    Boot();
    host.RunFor(1);
    for (const char* scene : {"IntroScreen", "GameSelection", "InfoScreen"}) {
        Open(scene);
        Settle();
    }
    for (const char* mode : {"ComputerMode", "OnlineMode"}) {
        // Both globals are set before the board opens and must agree: isOnline is true for
        // OnlineMode alone.
        GameObj::modeSelected = mode;
        GameObj::isOnline = std::string(mode) == "OnlineMode";
        Open("LudoBoard");
        Settle();
    }
    // The set lists a repeated text once and in a stable order. UnboundTexts() is called twice, so
    // both calls must refer to the same container.
    std::set<std::string> unbound(sdk::Localisation::UnboundTexts().begin(), sdk::Localisation::UnboundTexts().end());
    std::string list;
    // The quotes make even an empty unbound text show up, as a line holding just a pair of quotes.
    for (const std::string& text : unbound) list += "\"" + text + "\"\n";
    EXPECT_EQ(list, "");
}

// The board at the start and under each of its panels.
TEST(BoardScreensAudit, TheBoardAndEachPanelShowSpritesAndNoObjectNames) {
    for (const char* mode : {"LocalMode", "ComputerMode"}) {
        SCOPED_TRACE(mode);
        fixtures::BoardFixture board(mode, 4, 5);
        // Has to precede WaitForTheBoard, which waits until the overlay's stage is over.
        EXPECT_EQ(SceneAudit::Problems(), "") << "loading overlay";
        ASSERT_TRUE(board.WaitForTheBoard());
        EXPECT_EQ(SceneAudit::Problems(), "") << "board";
        // Twelve rounds of one second each; the die is tapped only when one is waiting, so other
        // rounds mostly let the match run on.
        for (int turn = 0; turn < 12; ++turn) {
            if (board.WaitingDie() != nullptr) board.TapDie(board.gc().GetCurrentPlayerNumber());
            board.TapOfferedToken();
            board.RunFor(1);
        }
        EXPECT_EQ(SceneAudit::Problems(), "") << "mid-match";

        GameController& gc = board.gc();
        gc.ShowPauseScreen();
        board.RunFor(1);
        EXPECT_EQ(SceneAudit::Problems(), "") << "pause panel";
        gc.HidePauseScreen();
        board.RunFor(1);
        // The conversion to std::string makes this compare characters; two const char* would
        // compare addresses.
        if (std::string(mode) == "LocalMode") {
            gc.ShowRemoveButtonScreen();
            board.RunFor(1);
            EXPECT_EQ(SceneAudit::Problems(), "") << "remove player";
            gc.ShowRemovePopup(gc.removePlayerScreen->Find("RemovePlayer2"));
            board.RunFor(1);
            EXPECT_EQ(SceneAudit::Problems(), "") << "remove player popup";
            gc.OnYesNoButtonClicked("NoButton");
            board.RunFor(1);
        }
        // Cancels a pending setDice call so that it can't fire while the results are on show.
        gc.CancelInvoke("setDice");
        // The finish is set by hand instead of played out. Both lists must agree: players 2, 0 and
        // 3 lead each of them, and player 1, the last, is only in winnerList.
        gc.winnerList = {GameObj::playerData[2], GameObj::playerData[0], GameObj::playerData[3], GameObj::playerData[1]};
        gc.winnerTurnList = {2, 0, 3};
        gc.ShowGameOverScreen("");
        board.RunFor(3);
        EXPECT_EQ(SceneAudit::Problems(), "") << "results";
        gc.ShowAppRatingPopup();
        board.RunFor(1);
        EXPECT_EQ(SceneAudit::Problems(), "") << "rating popup";
    }
}

// An online table of three: the search with a player still missing, the seat
// panel of the started table, and its two cards.
TEST(BoardScreensAudit, TheOnlineSearchSeatPanelAndCardsShowSpritesAndNoObjectNames) {
    fixtures::OnlineTable t(3);
    // Runs the audit on device d and brings its text back, as each device has its own scene.
    auto problems = [&](int d) { return t.h.Get<std::string>(d, [] { return SceneAudit::Problems(); }); };
    auto open = [&](int d, const char* name) {
        t.Open(d, fixtures::Seat{true, 3}, [name] { prefs::PlayerPrefs::SetString("m_pname", name); });
    };
    open(0, "Maribel");
    open(1, "Tomasz");
    // Device 2 stays away until the search has been audited; its arrival would complete the table
    // of three.
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    t.h.RunFor(1);
    // The search screen covers the board, which is dressed only when the table starts.
    std::string search;
    std::istringstream lines(problems(0));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Canvas/ConnectingPlayerScreen/", 0) == 0) search += line + "\n";
    EXPECT_EQ(search, "") << "search";
    open(2, "Ayodele");
    ASSERT_TRUE(t.h.RunUntil([&] { return t.h.Get<std::string>(2, [] { return GameObj::screenName; }) == "GameLoading"; }, 10.0));
    t.h.RunFor(1);
    // The seats and the prize screen are set up here, before ShowPrizeDetails is called on the
    // same device.
    t.h.On(2, [] {
        GameController::_instance->setOnlinePlayers();
        MultiplayerController::_instance->ConstructPrizeScreen();
    });
    t.h.RunFor(1);
    EXPECT_EQ(problems(2), "") << "seat panel";
    t.h.On(2, [] { MultiplayerController::_instance->ShowPrizeDetails(); });
    t.h.RunFor(1);
    EXPECT_EQ(problems(2), "") << "prize card";
    // Hidden before the statistics open, so that each card is audited by itself.
    t.h.On(2, [] { MultiplayerController::_instance->HidePrizeDetails(); });
    t.h.RunFor(1);
    t.h.On(2, [] { MultiplayerController::_instance->ShowPlayerStats(2); });
    t.h.RunFor(1);
    EXPECT_EQ(problems(2), "") << "statistics card";
}

}  // namespace
