// Ads in the game's own scenes: a rewarded video's reward popup by scene,
// and the test-ad popup of the loading scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frontend/MenuFixture.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameManager.h"
#include "sdk/AdNetwork.h"
#include "services/DummyAdsController.h"
#include "services/DummyAssetsController.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"

namespace {

class AdScenes : public fixtures::MenuFixture {
protected:
    static double Coins() { return std::stod(prefs::PlayerPrefs::GetString("UserCoins", "0")); }
    static ThirdPartyController& Record() { return *ThirdPartyController::_instance; }
};

// The primary network fills: each video is watched to the end and pays by
// the ladder, whose step each menu scene starts again; the reward popup of
// the scene it ended in opens, in the intro and the selection only.
TEST_F(AdScenes, AVideoWatchedToTheEndOpensTheRewardPopupOfItsScene) {
    sdk::AdNetwork::Primary().fill = true;
    Boot();
    Record().videoAdRewards = {100, 200};
    struct Case {
        const char* scene;
        int paid;
        const char* popup;
    };
    const Case cases[] = {
        {"IntroScreen", 100, "Canvas/RewardSuccessScreen"},
        {"GameSelection", 100, "Canvas/InGameRewardSuccessScreen"},
        {"InfoScreen", 200, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        Settle(1.5);  // the next rewarded unit has loaded
        const double before = Coins();
        Record().ShowVideoAd(false);
        ASSERT_TRUE(sdk::AdNetwork::Primary().panelOpen());
        host.RunFor(sdk::AdNetwork::kRewardSeconds + 0.5);
        sdk::AdNetwork::Primary().ClosePanel();
        Settle();
        EXPECT_EQ(Coins() - before, c.paid);
        if (c.popup != nullptr) {
            engine::GameObject* popup = Find(c.popup);
            ASSERT_TRUE(popup != nullptr && popup->activeSelf()) << c.popup;
            EXPECT_EQ(popup->Find("Panel/coinsText")->GetComponent<ui::Text>()->text, "100");
            EXPECT_EQ(popup->Find("Panel/nextCoins")->GetComponent<ui::Text>()->text, "200");
        }
    }
}

// The popup answers once: watched pays through the settings record, not
// watched runs its failure hook; with the test-ad switch off it never opens.
TEST_F(AdScenes, TheTestAdPopupOpensOnlyWithTheTestAdSwitchOnAndAnswersOnce) {
    Boot();
    Open("IntroScreen");
    Record().videoAdRewards = {100};
    int failed = 0;
    Record()._rewardedVideoFailedToLoad = [&] { ++failed; };
    auto open = [this] {
        DummyAssetsController::instance->ShowDummyAdsPopup(
            [](bool watched) { ThirdPartyController::_instance->DummyAdPopupCallback(watched); });
        host.Step();
        return DummyAssetsController::instance->dummyAdsPopup->transform().localScale.x == 1;
    };
    const std::string frame = "DummyAssetsController/DummyAdsPopup/Frame/";
    const double start = Coins();

    EXPECT_FALSE(open()) << "the switch is off";
    BuildSettings::instance->ifTestAdOn = true;
    ASSERT_TRUE(open());
    Tap(frame + "SuccessButton");
    EXPECT_EQ(Coins(), start + 100);
    EXPECT_EQ(DummyAssetsController::instance->dummyAdsPopup->transform().localScale.x, 0);
    EXPECT_FALSE(DummyAssetsController::instance->dummyAdsPopup->_adsStatus);

    ASSERT_TRUE(open());
    Tap(frame + "FailedButton");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Coins(), start + 100);
}

}  // namespace
