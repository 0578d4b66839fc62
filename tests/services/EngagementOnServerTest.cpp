// Daily rewards and referrals against a ludo-game-server process: a streak
// over the days of the server's test clock, played by taps on the intro;
// six players where five apply the first one's code and the first redeems.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/DeviceIdentity.h"
#include "app/Toast.h"
#include "app/WallClock.h"
#include "fixtures/GameServerProcess.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/ServicesDevice.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "net/HttpClient.h"
#include "prefs/PlayerPrefs.h"
#include "services/DailyRewardManager.h"
#include "services/InviteChecker.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"

using prefs::PlayerPrefs;

namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr const char* kPopup = "Canvas/DailyRewards";
constexpr const char* kCollect = "Canvas/DailyRewards/Frame/CollectBtn";
constexpr const char* kClose = "Canvas/DailyRewards/Frame/CloseButton";

// Writes what a completed registration would leave behind, so the client starts signed in with the
// account the server has already created.
void SignIn(const fixtures::GameServerProcess::Account& account, const std::string& name) {
    PlayerPrefs::SetString("m_key", account.key);
    PlayerPrefs::SetString("m_did", account.did);
    PlayerPrefs::SetString("m_pname", name);
    PlayerPrefs::SetInt("P_REGISTEREDUSER", 1);
}

// A base placed before MenuFixture, so the server process is up when the fixture's configuration
// asks for its URL. The test clock option is what the later SetClock calls rely on.
struct ServerWithClock {
    static fixtures::GameServerProcess::Options TestClock() {
        fixtures::GameServerProcess::Options options;
        options.testClock = true;
        return options;
    }
    fixtures::GameServerProcess server{TestClock()};
};

class RewardsOnServer : protected ServerWithClock, public fixtures::MenuFixture {
protected:
    RewardsOnServer() : MenuFixture(R"({"gameServerBaseAddress": ")" + server.BaseUrl() + "\"}") {}
    ~RewardsOnServer() override { app::WallClock::UseSystemClock(); }

    // The server's clock and the device's, which signs its requests with it.
    void SetClocks(std::int64_t unixSeconds) {
        server.SetClock(unixSeconds);
        app::WallClock::SetUnixSeconds(static_cast<double>(unixSeconds));
    }

    static DailyRewardManager& Daily() { return *DailyRewardManager::_instance; }
    // The status of the server's day, as the countdown's end asks for it.
    void AskStatus() {
        // Left set from an earlier reply, the flag would end the wait below before the new reply
        // has come.
        Daily().isDailyRewardFetched = false;
        Daily().CheckDateCalculation();
        ASSERT_TRUE(DeliverUntil([] { return DailyRewardManager::_instance->isDailyRewardFetched; }));
        // Leaves the popup time to open after the reply has been handled.
        host.RunFor(0.2);
    }
    static bool CollectEnabled() {
        engine::GameObject* collect = engine::GameObject::FindInScenes(kCollect);
        return collect != nullptr && collect->GetComponent<ui::Button>()->interactable &&
               GameObj::screenName == "DailyRewards";
    }
    // Collects the open due view's reward and closes the waiting view.
    void CollectAndClose(bool credited) {
        ASSERT_TRUE(DeliverUntil(CollectEnabled));
        Tap(kCollect);
        if (credited)
            ASSERT_TRUE(DeliverUntil([] { return !DailyRewardManager::_instance->isShowDailyReward; }));
        else
            ASSERT_TRUE(DeliverUntil(CollectEnabled));
        Tap(kClose);
        Settle();
        ASSERT_FALSE(Shown(kPopup));
    }
    static std::string Balance() { return PlayerPrefs::GetString("UserCoins"); }
};

TEST_F(RewardsOnServer, ARewardOnConsecutiveDaysAfterAMissedOneAndTwiceOnOneDay) {
    SignIn(server.Register(app::DeviceIdentity::UniqueIdentifier(), "Asha"), "Asha");
    // Half a day after the server's present time. Whole days are added to it later, so each status
    // is asked at the same time of day.
    const std::int64_t noon = server.clockSeconds() + kDay / 2;
    SetClocks(noon);
    Boot();
    // A fresh install takes its balance from the leaderboard's first reply.
    ASSERT_TRUE(DeliverUntil(
        [] { return DailyRewardManager::_instance->isDailyRewardFetched && GameManager::_obj->isLbDataFetched; }));
    // Set only after the leaderboard reply, which would overwrite an earlier value.
    PlayerPrefs::SetString("UserCoins", "25000");
    EXPECT_TRUE(Daily().isShowDailyReward);
    Open("IntroScreen");
    ASSERT_TRUE(Shown(kPopup));
    CollectAndClose(true);
    EXPECT_EQ(Balance(), "25100") << "day 1";

    // The same day again: nothing is due, and a collect the server refuses pays nothing.
    AskStatus();
    EXPECT_FALSE(Daily().isShowDailyReward);
    EXPECT_FALSE(Shown(kPopup));
    // The client knows that nothing is due, so the flag is forced to get a collect button; the
    // refusal then has to come from the server.
    Daily().isShowDailyReward = true;
    ASSERT_TRUE(Daily().ShowDailyRewardScreen());
    CollectAndClose(false);
    EXPECT_EQ(Balance(), "25100") << "no second reward on one day";
    // The refusal leaves the forced flag set. It is cleared so that the next day's popup is owed
    // to the server's reply.
    Daily().isShowDailyReward = false;

    SetClocks(noon + kDay);
    AskStatus();
    EXPECT_TRUE(Shown(kPopup)) << "the next day's reward opens the popup";
    CollectAndClose(true);
    EXPECT_EQ(Balance(), "25300") << "day 2";
    EXPECT_EQ(PlayerPrefs::GetInt("RewardsDayNumber"), 2);

    // The day at noon + 2 * kDay passes without a collect, so the streak falls back to day 1 and
    // pays 100: 25300 becomes 25400.
    SetClocks(noon + 3 * kDay);  // a day missed
    AskStatus();
    EXPECT_EQ(PlayerPrefs::GetInt("RewardsDayNumber"), 1);
    CollectAndClose(true);
    EXPECT_EQ(Balance(), "25400") << "the streak starts again";
}

// One player's device, on its own data folder (an earlier folder brings the
// same player back), registered on `server`.
class Player {
public:
    Player(fixtures::GameServerProcess& server, const std::filesystem::path& dataDir, const std::string& name)
        : device(Options(server, dataDir)) {
        // A stored key means that the folder has been used before, and the player keeps that
        // account. Only an empty key registers a new one.
        if (PlayerPrefs::GetString("m_key").empty()) SignIn(server.Register(GameObj::UDID, name), name);
        // The code is a static shared by the players in this process, so one left by an earlier
        // player is dropped.
        GameObj::REFERRAL_CODE.clear();
        checker = device.services->AddComponent<InviteChecker>();
        device.host.Step(2);
    }

    bool Status() {
        // Cleared first, so that true means a reply to this very request.
        record().isReferValuesFetched = false;
        checker->CallInviteAndEarn();
        return device.DeliverUntil([this] { return record().isReferValuesFetched; });
    }
    ThirdPartyController& record() { return *device.record; }

    fixtures::ServicesDevice device;
    // Belongs to the device's services object and is usable only as long as the device lives.
    InviteChecker* checker = nullptr;

private:
    // Static because it runs in the initializer list, before the device it configures exists.
    static fixtures::ServicesOptions Options(fixtures::GameServerProcess& server, const std::filesystem::path& dataDir) {
        fixtures::ServicesOptions options = fixtures::OnGameServer(server.BaseUrl());
        options.dataDir = dataDir;
        return options;
    }
};

TEST(ReferralsOnServer, FiveFriendsApplyTheFirstPlayersCodeAndTheFirstRedeems) {
    fixtures::GameServerProcess server;
    // Declared outside the block below, so the first player's data outlives that device and brings
    // the same account back at the end.
    fixtures::ScratchFolder firstFolder;
    std::string firstCode;
    {
        Player first(server, firstFolder.path(), "Asha");
        ASSERT_TRUE(first.Status());
        // Copied at once, because the next player's status replaces the shared static.
        firstCode = GameObj::MY_REFER_CODE;
        EXPECT_EQ(first.record().totalRedeemableCount, 0);
        EXPECT_EQ(first.record().isMeBlocked, 0);
    }
    for (int i = 2; i <= 6; ++i) {
        SCOPED_TRACE(i);
        // A new folder holds no key, so each of the five friends registers as a separate player.
        fixtures::ScratchFolder folder;
        Player friendOf(server, folder.path(), "Friend" + std::to_string(i));
        ASSERT_TRUE(friendOf.Status());
        EXPECT_EQ(friendOf.record().isRedeemed, 0);
        // Set after the constructor, which clears it. A successful application clears it as well,
        // so the second attempt has to set it again.
        GameObj::REFERRAL_CODE = firstCode;
        friendOf.checker->CallCheckInviteCode();
        ASSERT_TRUE(friendOf.device.DeliverUntil([&] { return friendOf.record().isRedeemed == 1; }));
        EXPECT_EQ(friendOf.record().redeemedCode, firstCode);
        EXPECT_EQ(GameObj::REFERRAL_CODE, "");
        // A player applies one code once.
        GameObj::REFERRAL_CODE = firstCode;
        friendOf.checker->CallCheckInviteCode();
        ASSERT_TRUE(friendOf.device.DeliverUntil([] {
            const auto& shown = app::Toast::Current().shown();
            return !shown.empty() && shown.back().text == "Please enter a valid referral code";
        }));
    }
    Player first(server, firstFolder.path(), "Asha");
    ASSERT_TRUE(first.Status());
    EXPECT_EQ(GameObj::MY_REFER_CODE, firstCode);
    EXPECT_EQ(first.record().totalReferralCount, 5);
    EXPECT_EQ(first.record().totalRedeemableCount, 5);
    // The amount to redeem is taken from this static, so it is set before the call. Redeeming
    // moves 5 from redeemable to redeemed and leaves the referral total at 5.
    GameObj::m_TOTAL_ROUNDED_REDEEMABLE_REFERRALS_COUNT = 5;
    first.checker->CallToRedeemReferrals();
    ASSERT_TRUE(first.device.DeliverUntil([&] { return first.record().totalRedeemedCount == 5; }, 800));
    EXPECT_EQ(first.record().totalRedeemableCount, 0);
    EXPECT_EQ(first.record().totalReferralCount, 5);
}

}  // namespace
