// The pictures of the daily reward's popup and of the invite-and-earn screen
// with its panels, on a named player's intro. The server's answers are set
// on the services as their replies would set them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Application.h"
#include "app/WallClock.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "fixtures/MatchServices.h"
#include "fixtures/ScratchFolder.h"
#include "frontend/IntroController.h"
#include "host/HeadlessHost.h"
#include "match/state/GameObj.h"
#include "net/Reachability.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"
#include "screenshots/Camera.h"
#include "services/DailyRewardManager.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"
#include "ui/InputField.h"

namespace {

class RewardsWalk {
public:
    RewardsWalk() : host(Options()) {
        scenes::RegisterAllScenes();
        fixtures::MatchServices::ResetGameObj();
        net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
        camera = std::make_unique<screenshots::Camera>(host.device());
        prefs::PlayerPrefs::SetString("m_pname", "Priya");
        prefs::PlayerPrefs::SetString("UserCoins", "25000");
        app::WallClock::SetSecondsOfDay(17 * 3600 + 42 * 60 + 5);
        host.LoadScene(scenes::kFirstScene);
        host.RunFor(1);
        EXPECT_TRUE(host.RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "IntroScreen"; }, 6));
        host.RunFor(3);
    }
    ~RewardsWalk() {
        camera.reset();
        app::WallClock::UseSystemClock();
        net::Reachability::SetOverride(std::nullopt);
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(host.Tap(path)) << path;
        host.RunFor(1);
    }
    void Back() {
        host.PressBack();
        host.RunFor(1);
    }

    fixtures::ScratchFolder folder;
    host::HeadlessHost host;
    std::unique_ptr<screenshots::Camera> camera;

private:
    host::HostOptions Options() {
        host::HostOptions options;
        options.settingsFile = folder.File("settings.json");
        fixtures::ScratchFolder::Write(options.settingsFile, R"({"gameServerBaseAddress": "http://127.0.0.1:9/"})");
        return options;
    }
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
