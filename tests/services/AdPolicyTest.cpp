#include <gtest/gtest.h>

#include "match/state/AudioSources.h"
#include "fixtures/TestHttpServer.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"
#include "services/AdFixture.h"
#include "services/ConfigValueGuard.h"
#include "services/ThirdPartyController.h"

namespace {

using fixtures::AdDevice;
using prefs::PlayerPrefs;

enum class Shown { Primary, Second, Toast };

const char* NameOf(Shown s) { return s == Shown::Primary ? "primary" : s == Shown::Second ? "second" : "toast"; }

Shown WhatShows(AdDevice& d, int toastsBefore) {
    if (d.primary().panelOpen()) return Shown::Primary;
    if (d.second().panelOpen()) return Shown::Second;
    EXPECT_EQ(d.toasts(), toastsBefore + 1);
    return Shown::Toast;
}

// "CurrentVideoAd", the two switches and which network has a video loaded
// decide who serves a rewarded video, and who is asked first next time.
TEST(AdPolicy, TheRewardedVideoGoesToTheNetworkFirstInTurnThatIsOnAndLoaded) {
    struct Case {
        const char* stored;
        int primaryOn, secondOn;
        bool primaryLoaded, secondLoaded;
        Shown shown;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"", 1, 1, true, true, Shown::Primary, "velora"},
        {"admob", 1, 1, true, true, Shown::Primary, "velora"},
        {"velora", 1, 1, true, true, Shown::Second, "admob"},
        {"admob", 0, 1, true, true, Shown::Second, "admob"},
        {"velora", 1, 0, true, true, Shown::Primary, "velora"},
        // Not loaded: the other network serves; the turn moves on all the same.
        {"admob", 1, 1, false, true, Shown::Second, "velora"},
        {"velora", 1, 1, true, false, Shown::Primary, "admob"},
        // A network switched off is never the fallback.
        {"admob", 1, 0, false, true, Shown::Toast, "velora"},
        {"velora", 0, 1, true, false, Shown::Toast, "admob"},
        {"admob", 1, 1, false, false, Shown::Toast, "velora"},
        {"admob", 0, 0, true, true, Shown::Toast, "admob"},
        {"other", 1, 1, true, true, Shown::Toast, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored \"" << c.stored << "\", switches " << c.primaryOn << c.secondOn
                                        << ", loaded " << c.primaryLoaded << c.secondLoaded);
        AdDevice d(c.primaryLoaded, c.secondLoaded);
        PlayerPrefs::SetString("CurrentVideoAd", c.stored);
        d.record().isAdmobVideoAds = c.primaryOn;
        d.record().isVeloraVideoAds = c.secondOn;
        int toasts = d.toasts();
        d.record().ShowVideoAd(false);
        d.Run(0.1);
        EXPECT_STREQ(NameOf(WhatShows(d, toasts)), NameOf(c.shown));
        EXPECT_EQ(PlayerPrefs::GetString("CurrentVideoAd"), c.storedAfter);
    }
}

TEST(AdPolicy, SuccessiveRewardedVideosAlternateTheNetworks) {
    AdDevice d(true, true);
    for (const char* serves : {"primary", "second", "primary", "second"}) {
        d.record().ShowVideoAd(false);
        d.Run(0.1);
        EXPECT_STREQ(NameOf(WhatShows(d, d.toasts())), serves);
        EXPECT_EQ(PlayerPrefs::GetString("CurrentVideoAd"), std::string(serves) == "primary" ? "velora" : "admob");
        d.primary().ClosePanel();
        d.second().ClosePanel();
        d.Run(1.5);  // the next ad of each loads
    }
}

// Interstitials and unrewarded videos: the primary interstitial first, the
// second network's ad otherwise; the game-over flag never outlives a request
// that the primary network does not play.
TEST(AdPolicy, InterstitialsAndUnrewardedVideosFallBackAndClearTheGameOverFlag) {
    struct Case {
        bool primaryLoaded, secondLoaded, normalVideo;
        Shown shown;
        const char* secondShows;  // what the second network opened, if it did
        bool flagAfter;
    };
    const Case cases[] = {
        {true, true, false, Shown::Primary, "", true},
        {false, true, false, Shown::Second, "interstitial", false},
        {false, false, false, Shown::Toast, "", false},
        {true, true, true, Shown::Second, "rewardedVideo", true},
        {true, false, true, Shown::Primary, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loaded " << c.primaryLoaded << c.secondLoaded << ", video "
                                        << c.normalVideo);
        AdDevice d(c.primaryLoaded, c.secondLoaded);
        d.record().isGameOverInterstitial = true;
        int toasts = d.toasts();
        c.normalVideo ? d.record().ShowNormalVideoAd() : d.record().ShowInterstitial();
        d.Run(0.1);
        if (c.shown == Shown::Toast) {
            EXPECT_FALSE(d.primary().panelOpen() || d.second().panelOpen());
            EXPECT_EQ(d.toasts(), toasts);  // nothing visible
        } else {
            EXPECT_STREQ(NameOf(WhatShows(d, toasts)), NameOf(c.shown));
        }
        if (*c.secondShows) {
            std::string kind = std::string(c.secondShows) == "interstitial" ? "interstitial " : "rewarded ";
            EXPECT_EQ(sdk::EventLog::Read().back(), "ads.second\t" + kind + c.secondShows + " opened");
        }
        // A flag still set is the primary interstitial's, and goes when it closes.
        EXPECT_EQ(d.record().isGameOverInterstitial, c.flagAfter);
        d.primary().ClosePanel();
        d.Run(0.1);
        if (!c.normalVideo) {
            EXPECT_FALSE(d.record().isGameOverInterstitial);
        }
    }
}

// The intro music stopped for a game-over interstitial comes back when the
// ad closes and when it could not open (here: another ad is on screen).
TEST(AdPolicy, TheIntroMusicComesBackHoweverAGameOverInterstitialEnds) {
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "closed" : "not opened");
        AdDevice d(true, false);
        d.device.services->AddComponent<AudioSources>();
        GameManager::_obj->isBgMusicRunning = true;
        if (!opens) d.ads->ShowVideoAd();
        d.record().isGameOverInterstitial = true;
        d.record().ShowInterstitial();
        EXPECT_EQ(GameManager::_obj->isBgMusicRunning, !opens);
        d.Run(0.1);
        if (opens) {
            EXPECT_TRUE(d.record().isGameOverInterstitial);
            d.primary().ClosePanel();
            d.Run(0.1);
        }
        EXPECT_TRUE(GameManager::_obj->isBgMusicRunning);
        EXPECT_FALSE(d.record().isGameOverInterstitial);
    }
}

TEST(AdPolicy, BannersFollowTheRemoteSwitchAndAHideEndsTheSecondNetworksWait) {
    {
        AdDevice d(true, true);
        d.record().isBannerActive = 0;
        d.record().ShowBanner();
        EXPECT_FALSE(d.primary().bannerShown(sdk::AdFormat::Banner));
        d.record().isBannerActive = 1;
        d.record().ShowBanner();
        EXPECT_TRUE(d.primary().bannerShown(sdk::AdFormat::Banner));
        d.record().isBannerActive = 0;
        d.record().HideBanner();  // still hides
        EXPECT_FALSE(d.primary().bannerShown(sdk::AdFormat::Banner));
    }
    {
        // No primary banner: the second network's banner comes once its
        // placement is ready, unless a hide came first.
        AdDevice d(false, false);
        d.record().enableVeloraBannerAds = true;
        d.record().isBannerActive = 1;
        d.record().ShowBanner();
        d.record().HideBanner();
        d.second().fill = true;
        d.Run(sdk::AdNetwork::kPlacementRetrySeconds + 1.5);
        EXPECT_FALSE(d.second().bannerShown(sdk::AdFormat::Banner));
        d.record().ShowBanner();
        d.record().ShowBanner();  // one wait at a time
        d.Run(0.6);
        EXPECT_TRUE(d.second().bannerShown(sdk::AdFormat::Banner));
        d.record().HideBanner();
        EXPECT_FALSE(d.second().bannerShown(sdk::AdFormat::Banner));
    }
}

// ---- rewards ----

// Each reward is a coin transaction that the game server hears of.
TEST(AdPolicy, TheRewardLadderClimbsAStepPerVideoAndStaysOnItsLastStep) {
    struct Case {
        const char* name;
        int incremental;
        std::vector<int> ladder;
        std::vector<int> paid;  // four videos in a row
        int counterAfter;
    };
    const Case cases[] = {
        {"ladder", 1, {100, 200, 300}, {100, 200, 300, 300}, 2},
        {"one entry", 1, {150}, {150, 150, 150, 150}, 0},
        {"no ladder", 1, {}, {250, 250, 250, 250}, 0},
        {"fixed", 0, {100, 200, 300}, {250, 250, 250, 250}, 0},
    };
    fixtures::TestHttpServer http;
    http.Serve("/updateEntry.php", {200, R"({"result":true})"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdDevice d(false, false, fixtures::OnGameServer(http.Url("/")));
        // An install restored long ago: a fresh one reports no coins before its restore.
        PlayerPrefs::SetInt("IS_OLD_DATA_AVAILABLE", 1);
        GameManager::_obj->isDataCleared = false;
        d.record().isIncrementalVideo = c.incremental;
        d.record().videoAdRewards = c.ladder;
        d.record().Static_VideoAD_Reward = 250;
        GameManager::_obj->videoAdsCounter = 0;
        for (int reward : c.paid) {
            double before = d.coins();
            d.record().ApplyReward();
            EXPECT_EQ(d.coins() - before, reward);
            EXPECT_TRUE(GameManager::_obj->isVideoWatched);  // until the server's answer refreshes the coins
            d.device.Deliver();
            auto reports = http.receivedAt("/updateEntry.php");
            ASSERT_FALSE(reports.empty());
            EXPECT_EQ(reports.back().body, R"({"uid":")" + GameObj::UDID + R"(","pCoins":")" +
                                               PlayerPrefs::GetString("UserCoins") + R"("})");
        }
        EXPECT_EQ(GameManager::_obj->videoAdsCounter, c.counterAfter);
        EXPECT_TRUE(d.device.server->isCoinsUpdated);
    }
}

// A primary video pays 0.5 s after it closes if it was watched to the end; a
// second-network video pays when it reports "finished". Once each.
TEST(AdPolicy, AVideoPaysOnceWhenWatchedToTheEndAndNeverWhenClosedEarly) {
    for (bool primaryServes : {true, false}) {
        SCOPED_TRACE(primaryServes ? "primary" : "second");
        AdDevice d(primaryServes, !primaryServes);
        d.record().videoAdRewards = {100, 200};
        sdk::AdNetwork& network = primaryServes ? d.primary() : d.second();
        double start = d.coins();

        d.record().ShowVideoAd(false);
        d.Run(sdk::AdNetwork::kRewardSeconds - 1);
        network.ClosePanel();
        d.Run(2);
        EXPECT_EQ(d.coins(), start) << "closed early";

        d.record().ShowVideoAd(false);
        d.Run(sdk::AdNetwork::kRewardSeconds + 0.2);
        EXPECT_TRUE(network.panelOpen());
        network.ClosePanel();
        d.Run(0.3);
        if (primaryServes) {
            EXPECT_EQ(d.coins(), start) << "the wait after the close";
        }
        d.Run(2);
        EXPECT_EQ(d.coins(), start + 100);
        network.ClosePanel();  // a second close of a panel already gone
        d.Run(2);
        EXPECT_EQ(d.coins(), start + 100);
    }
}

TEST(AdPolicy, TheTestAdPopupsAnswerPaysOrRunsTheFailureHook) {
    AdDevice d(false, false);
    d.record().videoAdRewards = {100};
    int completed = 0, failed = 0;
    d.record()._rewardedVideoCompleted = [&] { ++completed; };
    d.record()._rewardedVideoFailedToLoad = [&] { ++failed; };
    double start = d.coins();
    d.record().DummyAdPopupCallback(false);
    d.record().DummyAdPopupCallback(false);
    EXPECT_EQ(d.coins(), start);
    EXPECT_EQ(failed, 1);  // one shot
    d.record().DummyAdPopupCallback(true);
    EXPECT_EQ(d.coins(), start + 100);
    EXPECT_EQ(completed, 1);
}

TEST(AdPolicy, AConfigurationWithoutAUsableLadderPaysTheFixedReward) {
    for (const char* ladder : {"", R"(, "VideoAD_Reward": [])", R"(, "VideoAD_Reward": ["a", 2])"}) {
        SCOPED_TRACE(ladder);
        net::Json r = net::LenientJson::Parse(std::string(R"({"isIncrementalVideo": 1)") + ladder + "}");
        EXPECT_TRUE(ConfigValueGuard::List(r, "VideoAD_Reward", {}).empty());
    }
    net::Json r = net::LenientJson::Parse(R"({"VideoAD_Reward": [100, "200", 300.9]})");
    EXPECT_EQ(ConfigValueGuard::List(r, "VideoAD_Reward", {}), (std::vector<int>{100, 200, 300}));
}

}  // namespace
