// The pictures of the daily reward's popup and of the invite-and-earn screen
// with its panels, on a named player's intro. The server's answers are set
// on the services as their replies would set them.

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/WallClock.h"
#include "fixtures/ScratchFolder.h"
#include "frontend/IntroController.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "screenshots/MenuWalk.h"
#include "services/DailyRewardManager.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"

namespace {

// A named player's intro at a fixed time of day.
class RewardsWalk : public screenshots::MenuWalk {
public:
    RewardsWalk() : MenuWalk(1080, 1920) {
        app::WallClock::SetSecondsOfDay(17 * 3600 + 42 * 60 + 5);
        ToTheIntro();
        WaitFor("IntroScreen");
        host.RunFor(2);
    }
    ~RewardsWalk() { app::WallClock::UseSystemClock(); }
};

TEST(Screenshots, DailyReward) {
    RewardsWalk walk;
    DailyRewardManager& daily = *DailyRewardManager::_instance;
    prefs::PlayerPrefs::SetInt("RewardsDayNumber", 3);
    daily.isShowDailyReward = true;
    ASSERT_TRUE(daily.ShowDailyRewardScreen());
    walk.host.RunFor(0.6);
    walk.camera->Shoot("intro-daily-reward-opening");
    walk.host.RunFor(2);
    walk.camera->Shoot("intro-daily-reward");
    // A good collect's end: the coins on their way, the waiting view under them.
    daily.isShowDailyReward = false;
    daily.HideDailyRewardScreen();
    walk.host.RunFor(2.6);
    walk.camera->Shoot("intro-daily-reward-coins");
    walk.host.RunFor(2);
    walk.camera->Shoot("intro-daily-reward-waiting");
}

TEST(Screenshots, InviteAndEarn) {
    RewardsWalk walk;
    ThirdPartyController& record = *ThirdPartyController::_instance;
    ASSERT_TRUE(record.ReadReferDocument(fixtures::ScratchFolder::Read(app::Application::streamingAssetsPath() +
                                                                       "/server/documents/refer.json")));
    record.isReferJSONFetched = record.isReferValuesFetched = true;
    record.isMeBlocked = 0;
    record.isRedeemed = 0;
    record.totalRedeemableCount = 5;
    GameObj::MY_REFER_CODE = "Hq3ZbK7mPa2X";
    ReferEarnScreen::_instance->RefreshReferScreen();
    IntroController& intro = *IntroController::_instance;
    intro.ShowInviteEarnScreen();
    walk.host.RunFor(1);
    walk.camera->Shoot("intro-invite-earn");
    walk.Tap("Canvas/InviteEarnScreen/Frame/ReferralCountButton");
    walk.camera->Shoot("intro-invite-earn-count");
    walk.Back();
    walk.Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    walk.Tap("Canvas/InviteEarnScreen/RedeemReferralCode/Container/codeSpace/code");
    walk.host.TypeText("Friend4Code9");
    walk.host.RunFor(1);
    walk.camera->Shoot("intro-invite-earn-code");
    walk.Back();
    record.isRedeemed = 1;
    record.redeemedCode = "Friend4Code9";
    walk.Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    walk.camera->Shoot("intro-invite-earn-code-applied");
    walk.Back();
    walk.Back();
    record.isMeBlocked = 1;
    intro.ShowInviteEarnScreen();
    walk.host.RunFor(1);
    walk.camera->Shoot("intro-invite-earn-blocked");
}

}  // namespace
