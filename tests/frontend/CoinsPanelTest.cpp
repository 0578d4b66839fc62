/*
 * Drives the more-coins panel of the intro scene and of the game selection scene, and checks which
 * rows show, how tall the card is, what a watched video pays and which screen name each opening
 * and closing leaves. The intro tests reach the panel through the controller, since it is parked
 * and inactive while closed. Switches live on the ThirdPartyController singleton: a test sets them
 * and then opens or updates the panel before it looks at the rows. Results are read from
 * GameObj::screenName, the UserCoins preference and GameManager, usually after Settle, because
 * several names and states change only when a transition has ended.
 */
#include <string>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frontend/ButtonController.h"
#include "frontend/GameSelectionController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/AdNetwork.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"

namespace {

const std::string kFrame = "Card/Space/Frame";
const std::string kRows = kFrame + "/BuyOptions/";

class CoinsPanel : public fixtures::MenuFixture {
protected:
    void OpenIntro() {
        Boot();
        prefs::PlayerPrefs::SetInt("APP_RATED", 1);  // no start popup comes
        Open("IntroScreen");
        Settle();
    }
    static ThirdPartyController& Record() { return *ThirdPartyController::_instance; }
    // The balance is stored as text, so it is parsed here, and a missing key counts as 0. Text
    // that is not a number makes std::stod throw, which fails the test.
    static double Coins() { return std::stod(prefs::PlayerPrefs::GetString("UserCoins", "0")); }
    static std::string TextOf(const std::string& path) { return Find(path)->GetComponent<ui::Text>()->text; }
    // The intro's panel, also while it is parked and inactive.
    static engine::GameObject& Panel() { return *IntroController::_instance->_moreCoinsScreen; }
    static engine::GameObject* InPanel(const std::string& path) { return Panel().Find(path); }
    static std::string PanelText(const std::string& path) { return InPanel(path)->GetComponent<ui::Text>()->text; }
    // A rewarded video of the primary network, watched to the end and closed.
    void WatchVideo() {
        // Half a second past the reward time, so the reward is already earned when the panel is
        // closed.
        host.RunFor(sdk::AdNetwork::kRewardSeconds + 0.5);
        sdk::AdNetwork::Primary().ClosePanel();
        Settle();
    }
};

TEST_F(CoinsPanel, RowsFollowTheSwitchesAndSetTheFrameHeight) {
    Boot();
    // The invite values are set before the scene opens. The video and install switches further
    // down change on the open panel and therefore need an explicit UpdateMoreCoinsScreen.
    Record().isFbInviteOn = 1;
    Record().appRequestReward = 500;
    Record().appRequestCountLimit = 5;
    prefs::PlayerPrefs::SetInt("APP_RATED", 1);
    Open("IntroScreen");
    IntroController::_instance->ShowMoreCoinsScreen();
    Settle();
    EXPECT_TRUE(InPanel(kFrame + "/InviteOption")->activeSelf());
    EXPECT_EQ(PanelText(kFrame + "/InviteOption/coinsText"), "500");
    EXPECT_EQ(PanelText(kFrame + "/InviteOption/coinsText1"), "5");
    struct Case {
        int video, install;
        bool videoShown;
        float height;
    };
    // No promoted apps are held yet, so the install row stays hidden.
    const Case cases[] = {{1, 1, true, 76}, {1, 0, true, 76}, {0, 1, false, 0}, {0, 0, false, 0}};
    // With the install row hidden in every case, the height follows the video switch alone: {1, 0}
    // and {1, 1} both give 76, and {0, 1} gives 0 although the install switch is on.
    for (const Case& c : cases) {
        Record().isCoinsOnVideo = c.video;
        Record().isInstallAppPromotionOn = c.install;
        IntroController::_instance->UpdateMoreCoinsScreen();
        EXPECT_EQ(InPanel(kRows + "option9")->activeSelf(), c.videoShown) << c.video << c.install;
        EXPECT_FALSE(InPanel(kRows + "option8")->activeSelf());
        EXPECT_EQ(InPanel(kFrame)->transform().sizeDelta.y, c.height) << c.video << c.install;
    }
}

// Hidden rows leave no band: the card ends the same margin below whatever
// shows lowest, and shrinks with each row hidden.
TEST_F(CoinsPanel, TheCardEndsUnderItsLowestShownRow) {
    OpenIntro();
    IntroController::_instance->ShowMoreCoinsScreen();
    Settle();
    engine::GameObject& card = *InPanel("Card");
    engine::GameObject& invite = *InPanel(kFrame + "/InviteOption");
    struct Case {
        int video;
        bool invite;
    };
    // Ordered from the tallest card to the shortest, because each pass must give a smaller height
    // than the one before.
    const Case cases[] = {{1, true}, {0, true}, {1, false}, {0, false}};
    // The huge start value lets the first case pass the height check, and the negative gap means
    // that no margin has been measured yet.
    float lastHeight = 1e9f, gap = -1;
    for (const Case& c : cases) {
        Record().isCoinsOnVideo = c.video;
        // The row is switched on the object itself, not through isFbInviteOn, so the update has to
        // size the card by what is active at that moment.
        invite.SetActive(c.invite);
        IntroController::_instance->UpdateMoreCoinsScreen();
        // The invite row lies lowest whenever it shows, then the video row. With both hidden the
        // frame itself is measured.
        engine::GameObject& lowest = c.invite ? invite : c.video == 1 ? *InPanel(kRows + "option9") : *InPanel(kFrame);
        const float below = lowest.transform().WorldRect().min().y - card.transform().WorldRect().min().y;
        // The first case fixes the margin that the later ones must match within half a unit. Were
        // the margin negative, it would be taken anew on each pass, which the check after the loop
        // catches.
        if (gap < 0) gap = below;
        EXPECT_NEAR(below, gap, 0.5f) << c.video << c.invite;
        const float height = card.transform().sizeDelta.y;
        EXPECT_LT(height, lastHeight) << c.video << c.invite;
        lastHeight = height;
    }
    EXPECT_GT(gap, 0);
}

TEST_F(CoinsPanel, InvitesSwitchedOffHideTheInviteRow) {
    OpenIntro();
    IntroController::_instance->ShowMoreCoinsScreen();
    Settle();
    // No switch is set in this test, so the state after Boot is the one that counts as off.
    EXPECT_FALSE(InPanel(kFrame + "/InviteOption")->activeSelf());
}

// The row pressed twice plays one video and pays once; the reward popup shows
// the coins and the next step, and its close returns to the panel with the
// ladder at its first step.
TEST_F(CoinsPanel, AVideoWatchedToTheEndPaysOnceAndOpensTheRewardPopup) {
    // Both networks can deliver, so a second press that went on to the second network would open
    // its panel and be caught below.
    sdk::AdNetwork::Primary().fill = true;
    sdk::AdNetwork::Second().fill = true;
    OpenIntro();
    Record().isCoinsOnVideo = 1;
    Record().isVeloraVideoAds = 1;
    // The reward ladder: the first video pays entry 0, which is 100, the popup announces entry 1,
    // which is 200, and videoAdsCounter moves from 0 to 1.
    Record().videoAdRewards = {100, 200};
    Settle(1.5);  // the rewarded unit has loaded
    Tap("Canvas/CoinsCorner/MoreCoinsButton");
    // The intro's panel takes its name on the tap itself, while the selection scene's panel takes
    // its name only once it is open.
    EXPECT_EQ(GameObj::screenName, "PurchasePopup");
    Settle();
    EXPECT_EQ(Panel().transform().anchoredPosition, (engine::Vector2{0, 0}));
    // Only the difference is compared, so the test does not depend on the balance a new player
    // starts with.
    const double before = Coins();
    ButtonController::_instance->OnVideoAdClicked();
    ButtonController::_instance->OnVideoAdClicked();
    EXPECT_FALSE(sdk::AdNetwork::Second().panelOpen()) << "one video";
    WatchVideo();
    EXPECT_EQ(Coins() - before, 100);
    EXPECT_EQ(GameObj::screenName, "RewardSuccessScreen");
    EXPECT_EQ(TextOf("Canvas/RewardSuccessScreen/Panel/coinsText"), "100");
    EXPECT_EQ(TextOf("Canvas/RewardSuccessScreen/Panel/nextCoins"), "200");
    EXPECT_EQ(GameManager::_obj->videoAdsCounter, 1);

    Back();
    EXPECT_EQ(GameObj::screenName, "PurchasePopup") << "at once";
    // The ladder resets as soon as the popup starts to close. The popup's object becomes inactive
    // only after the transition, so that check waits for Settle.
    EXPECT_EQ(GameManager::_obj->videoAdsCounter, 0);
    Settle();
    EXPECT_FALSE(IntroController::_instance->_rewardSuccessfulScreen->activeSelf());
    Back();
    EXPECT_EQ(GameObj::screenName, "");
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_EQ(Panel().transform().anchoredPosition, (engine::Vector2{0, 1200})) << "parked";
    EXPECT_FALSE(Panel().activeSelf()) << "and inactive";
}

TEST_F(CoinsPanel, AVideoThatIsNotThereToastsAndPaysNothing) {
    sdk::AdNetwork::Primary().fill = false;
    OpenIntro();
    Record().isCoinsOnVideo = 1;
    Tap("Canvas/CoinsCorner/MoreCoinsButton");
    Settle();
    // Created after the panel has opened, so that the toast found comes from the press below.
    engine::LogCapture log;
    const double before = Coins();
    // Tap takes the whole path from the canvas, unlike InPanel, which starts at the panel.
    Tap("Canvas/MoreCoinsScreen/" + kRows + "option9/Button");
    Settle();
    EXPECT_TRUE(log.Contains("toast: Video not available"));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(GameObj::screenName, "PurchasePopup");
}

// A confirmed balance closes the coins panel only when it shows, never
// renaming another screen, and never after a video's reward.
TEST_F(CoinsPanel, AConfirmedBalanceClosesOnlyAnOpenPanel) {
    OpenIntro();
    IntroController& intro = *IntroController::_instance;
    intro.ShowSettingScreen();
    Settle();
    // The settings popup is in front, so the confirmed balance must leave both the popup and its
    // name alone.
    ServerRequest::_obj->ReflectCoinsEverywhere();
    Settle();
    EXPECT_EQ(GameObj::screenName, "SettingPopup");
    intro.HideSettingScreen();
    Settle();

    intro.ShowMoreCoinsScreen();
    Settle();
    // The flag spares the panel once. The first call keeps the panel open, and the second, with
    // nothing set in between, closes it.
    GameManager::_obj->isVideoWatched = true;
    ServerRequest::_obj->ReflectCoinsEverywhere();
    Settle();
    EXPECT_EQ(GameObj::screenName, "PurchasePopup") << "a video's coins keep the panel";
    ServerRequest::_obj->ReflectCoinsEverywhere();
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
}

TEST_F(CoinsPanel, TheSelectionScenesPanelAndRewardPopupCloseIntoTheLobby) {
    Boot();
    Open("GameSelection");
    GameSelectionController& selection = *GameSelectionController::_instance;
    // The lobby's name is set by hand instead of walking through the online page. It is the name
    // that closing the panel has to bring back.
    GameObj::screenName = "SelectLobbyScreen";
    selection.ShowMoreCoinsScreen();
    EXPECT_EQ(GameObj::screenName, "SelectLobbyScreen") << "until the panel is open";
    Settle();
    EXPECT_EQ(GameObj::screenName, "MoreCoinsScreen");
    selection.ShowRewardSuccessfulPopup(100, 200);
    // The reward popup is named at once, unlike the panel beneath it.
    EXPECT_EQ(GameObj::screenName, "InGameRewardSuccessScreen");
    Settle();
    // Raised from 0 so that the reset on closing the popup can be seen.
    GameManager::_obj->videoAdsCounter = 1;
    Back();
    Settle();
    EXPECT_EQ(GameObj::screenName, "MoreCoinsScreen");
    EXPECT_EQ(GameManager::_obj->videoAdsCounter, 0);
    Back();
    Settle();
    EXPECT_EQ(GameObj::screenName, "SelectLobbyScreen");
    EXPECT_FALSE(selection.moreCoinsScreen->activeSelf());
}

// The lobby's two ways to more coins: the button at the balance, and the
// not-enough-coins popup's, whose panel closes both.
TEST_F(CoinsPanel, TheLobbysCoinsButtonsOpenThePanel) {
    const std::string lobby = "Canvas/SelectLobbyScreen/";
    Boot();
    Open("GameSelection");
    // Too little for lobby5, so tapping that lobby leads to the not-enough-coins popup instead of
    // a game.
    prefs::PlayerPrefs::SetString("UserCoins", "3000");
    Tap("Canvas/ModeButtons/OnlineMode");
    Tap("Canvas/OnlineModeScreen/PlayOnlineButton");
    Settle();
    engine::GameObject& lowCoins = *GameSelectionController::_instance->selectLobbyScreen->Find("LowCoinScreens");
    // Each pass ends on SelectLobbyScreen, which is where the next one has to start.
    for (bool fromLowCoins : {false, true}) {
        if (fromLowCoins) {
            Tap(lobby + "ScrollView/Viewport/Content/lobby5");
            Settle();
            // Fatal, because the next tap needs the button on this popup.
            ASSERT_EQ(GameObj::screenName, "NoEnoughCoinScreen");
            Tap(lobby + "LowCoinScreens/Frame/MoreCoinsButton");
        } else {
            Tap(lobby + "availableCoins/ring/MoreCoinsButton");
        }
        Settle();
        EXPECT_EQ(GameObj::screenName, "MoreCoinsScreen") << fromLowCoins;
        Back();
        Settle();
        EXPECT_EQ(GameObj::screenName, "SelectLobbyScreen") << fromLowCoins;
        // In the second pass a single Back has to close the panel and the popup that led to it.
        EXPECT_FALSE(lowCoins.activeSelf()) << fromLowCoins;
    }
}

}  // namespace
