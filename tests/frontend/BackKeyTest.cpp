/*
 * Presses the device's back key on the menu scenes and the board and checks where it leads. What a
 * press does depends on GameObj::screenName, which the screens set as they open and close; several
 * tests write it by hand to reach a case without playing up to it. Results are read from the
 * active scene, the shown objects and the name left behind. Popups and scene loads take some
 * frames, so the host has to run between a press and its outcome.
 */
#include <string>
#include <vector>

#include "app/Application.h"
#include "frontend/MenuFixture.h"
#include "match/GameController.h"
#include "services/AdController.h"
#include "services/ThirdPartyController.h"

namespace {

class BackKey : public fixtures::MenuFixture {
protected:
    // Boots once per test, so the services and their controllers exist before a scene is opened.
    BackKey() { Boot(); }
};

TEST_F(BackKey, TheseScreenNamesGoBackToTheIntroMenu) {
    for (const char* screen : {"GameSelection", "InfoScreen", "GameoverScreen", "CoinReturnedScreen",
                               "Player2TimeoutScreen", "ConnectionTimeoutScreen"}) {
        SCOPED_TRACE(screen);
        // The round before ended in the intro, so the starting scene is opened again. It is the
        // same for all six names, which shows that the name decides and not the scene.
        Open("GameSelection");
        GameObj::screenName = screen;
        Back();
        EXPECT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 1));
    }
}

TEST_F(BackKey, EmptyLoadingAndUnknownNamesDoNothing) {
    Open("GameSelection");
    for (const char* screen : {"", "GameLoading", "ConnectionCheckLoading", "NoSuchScreen"}) {
        SCOPED_TRACE(screen);
        GameObj::screenName = screen;
        Back();
        // A few frames, because a scene change asked for by the press would not show at once.
        host.Step(5);
        EXPECT_EQ(ActiveScene(), "GameSelection");
        EXPECT_EQ(GameObj::screenName, screen);
    }
}

TEST_F(BackKey, OnTheIntroItOpensTheExitPopupAndOnThePopupItClosesIt) {
    Open("IntroScreen");
    ASSERT_EQ(GameObj::screenName, "IntroScreen");
    Back();
    // The name changes only when the popup has finished opening. Until then a second press still
    // finds "IntroScreen", so ignoring it cannot rest on the name.
    EXPECT_EQ(GameObj::screenName, "IntroScreen");  // while it opens
    Back();  // a second press during the opening is ignored
    Settle();
    EXPECT_TRUE(Shown("Canvas/ExitPopup"));
    EXPECT_EQ(GameObj::screenName, "ExitPopup");
    EXPECT_TRUE(ThirdPartyController::_instance->isExitPopupVideoAdShown);
    EXPECT_TRUE(ThirdPartyController::_instance->_adsManager->isSquareBannerShow);
    // No square banner: the big logo and the plain frame.
    EXPECT_TRUE(Shown("Canvas/ExitPopup/logoBig"));
    EXPECT_FALSE(Shown("Canvas/ExitPopup/Panel/Frame1"));
    Back();
    // The name is empty while the popup closes, and an empty name makes the back key do nothing;
    // the intro's name returns once the closing is over.
    EXPECT_EQ(GameObj::screenName, "");
    Settle();
    EXPECT_FALSE(Shown("Canvas/ExitPopup"));
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_FALSE(ThirdPartyController::_instance->_adsManager->isSquareBannerShow);
}

TEST_F(BackKey, TheExitPopupsNoButtonClosesItAndYesQuits) {
    Open("IntroScreen");
    Back();
    Settle();
    Tap("Canvas/ExitPopup/Panel/BtnContainer/NoButton");
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_FALSE(app::Application::isQuitRequested());
    Back();
    Settle();
    Tap("Canvas/ExitPopup/Panel/BtnContainer/YesButton");
    EXPECT_TRUE(app::Application::isQuitRequested());
    // Quitting also hides the whole canvas, not just the popup.
    EXPECT_FALSE(Shown("Canvas"));
}

TEST_F(BackKey, OnAModePageItClosesThePage) {
    for (const char* mode : {"ComputerMode", "LocalMode", "OnlineMode", "ChallengeMode"}) {
        SCOPED_TRACE(mode);
        Open("GameSelection");
        Tap(std::string("Canvas/ModeButtons/") + mode);
        ASSERT_EQ(GameObj::screenName, mode);
        Back();
        EXPECT_EQ(GameObj::screenName, "GameSelection");
        EXPECT_TRUE(Shown("Canvas/ModeButtons"));
        // All four pages are checked in every round, so a page left open by an earlier mode would
        // show up too.
        for (const char* page : {"ComputerScreen", "LocalScreen", "OnlineModeScreen", "ChallengeModeScreen"})
            EXPECT_FALSE(Shown(std::string("Canvas/") + page));
        EXPECT_FALSE(GameObj::isWorldWide);
        EXPECT_EQ(ActiveScene(), "GameSelection");
    }
}

TEST_F(BackKey, OnTheBoardsRatePopupItClosesThatPopup) {
    // The mode is set before the board opens, so the scene starts up as a computer match.
    GameObj::modeSelected = "ComputerMode";
    GameObj::isComputerMode = true;
    Open("LudoBoard");
    engine::GameObject* popup = GameController::_instance->RateUsScreen;
    // The popup is switched on and named by hand, which spares the test a whole match.
    popup->SetActive(true);
    GameObj::screenName = "RateUsPopUp";
    Back();
    Settle();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(GameObj::screenName, "GameoverScreen");
}

TEST_F(BackKey, TheTutorialGoesBackToTheIntroNotToTheBoard) {
    Open("GameSelection");
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/LetsPlayButton");
    ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "InfoScreen"; }, 1));
    // Gives the tutorial scene one more frame after it becomes active, before the key is pressed.
    host.Step();
    Back();
    EXPECT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 1));
}

}  // namespace
