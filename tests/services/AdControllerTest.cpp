#include "services/AdController.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "match/state/BuildSettings.h"
#include "net/Reachability.h"
#include "services/AdFixture.h"
#include "services/ThirdPartyController.h"

namespace {

using fixtures::AdDevice;
using Units = std::vector<std::string>;

TEST(AdController, RewardedRequestsRotateOverTheUnitsWhateverCausedThem) {
    AdDevice d(true, false);
    EXPECT_EQ(d.rewardedRequests(), (Units{"rewarded-0"}));
    d.ads->ShowVideoAd();  // the opening asks for the next unit
    d.Run(0.1);
    EXPECT_EQ(d.rewardedRequests(), (Units{"rewarded-0", "rewarded-1"}));
    d.primary().ClosePanel();
    d.primary().fill = false;
    d.Run(1.5);  // rewarded-1 fails; the retry takes the next unit
    d.Run(AdController::kFirstVideoRetrySeconds);
    EXPECT_EQ(d.rewardedRequests(), (Units{"rewarded-0", "rewarded-1", "rewarded-2"}));
    d.Run(AdController::kFirstVideoRetrySeconds * 2 + 1);
    EXPECT_EQ(d.rewardedRequests(), (Units{"rewarded-0", "rewarded-1", "rewarded-2", "rewarded-0"}));
}

// While the next unit loads after an opening there is no video to show: the
// request falls back to the second network instead of being logged as shown.
TEST(AdController, AVideoAskedForWhileTheNextUnitLoadsTakesTheFallback) {
    AdDevice d(true, true);
    d.record().ShowVideoAd(false);
    d.Run(0.1);
    ASSERT_TRUE(d.primary().panelOpen());
    d.primary().ClosePanel();
    d.Run(0.1);
    EXPECT_FALSE(d.ads->IsVideoAdLoaded());
    prefs::PlayerPrefs::SetString("CurrentVideoAd", "admob");
    d.record().ShowVideoAd(false);
    d.Run(0.1);
    EXPECT_TRUE(d.second().panelOpen());
    d.second().ClosePanel();
    d.Run(1);
    EXPECT_TRUE(d.ads->IsVideoAdLoaded());
}

// A failed rewarded load waits 10 s of real time, doubling after each
// further failure up to 320 s; a load brings it back to 10 s.
TEST(AdController, RewardedRetriesBackOffAndComeBackTo10SecondsAfterALoad) {
    AdDevice d(false, false);
    auto runUntil = [&](double t) { d.Run(t - engine::Time::unscaledTime()); };
    double requestedAt = 0;
    for (double wait : {10, 20, 40, 80, 160, 320, 320}) {
        const double due = requestedAt + sdk::AdNetwork::kLoadSeconds + wait;
        std::size_t before = d.rewardedRequests().size();
        runUntil(due - 0.3);
        EXPECT_EQ(d.rewardedRequests().size(), before) << "before the " << wait << " s wait ends";
        runUntil(due + 0.3);
        EXPECT_EQ(d.rewardedRequests().size(), before + 1) << "after the " << wait << " s wait";
        requestedAt = due;
    }
    d.primary().fill = true;
    runUntil(requestedAt + 1.5);  // this one loads
    EXPECT_TRUE(d.ads->IsVideoAdLoaded());
    d.primary().fill = false;
    d.ads->ShowVideoAd();  // the opening asks for the next unit, which fails
    d.primary().ClosePanel();
    d.Run(0.05);
    requestedAt = engine::Time::unscaledTime();
    std::size_t before = d.rewardedRequests().size();
    runUntil(requestedAt + sdk::AdNetwork::kLoadSeconds + AdController::kFirstVideoRetrySeconds + 0.5);
    EXPECT_EQ(d.rewardedRequests().size(), before + 1);
}

TEST(AdController, BannerAndInterstitialRetriesComeEvery30SecondsAndWaitOutAnOutage) {
    AdDevice d(false, false);
    EXPECT_EQ(d.requestsOf("banner"), 1);
    EXPECT_EQ(d.requestsOf("interstitial"), 1);
    d.Run(AdController::kRetrySeconds - 1);
    EXPECT_EQ(d.requestsOf("banner"), 1);
    d.Run(1);
    EXPECT_EQ(d.requestsOf("banner"), 2);
    EXPECT_EQ(d.requestsOf("interstitial"), 2);
    net::Reachability::SetOverride(net::NetworkReachability::NotReachable);
    d.Run(AdController::kRetrySeconds);
    EXPECT_EQ(d.requestsOf("banner"), 2);  // offline: no request, but the retry stays
    net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    d.primary().fill = true;
    d.Run(AdController::kRetrySeconds + 1.5);
    EXPECT_EQ(d.requestsOf("banner"), 3);
    EXPECT_EQ(d.requestsOf("interstitial"), 3);
    EXPECT_TRUE(d.ads->IsBannerLoaded());
    EXPECT_TRUE(d.ads->IsInterstitialLoaded());
    d.Run(AdController::kRetrySeconds * 2);
    EXPECT_EQ(d.requestsOf("banner"), 3);  // loaded: no more
}

TEST(AdController, ABannerTakesTheStateLastAskedForOnItsFirstLoad) {
    AdDevice d(false, false);
    d.primary().fill = true;
    d.ads->ShowBanner();        // before any load
    d.ads->HideSquareBanner();  // the smart banner is never asked for
    d.Run(AdController::kRetrySeconds + 1.5);
    EXPECT_TRUE(d.primary().bannerShown(sdk::AdFormat::Banner));
    EXPECT_FALSE(d.primary().bannerShown(sdk::AdFormat::SquareBanner));
    EXPECT_FALSE(d.primary().bannerShown(sdk::AdFormat::SmartBanner));
    EXPECT_TRUE(d.ads->IsSmartBannerLoaded());
    // The player comes back from the banner's page: a new one, which waits
    // for the next show.
    d.primary().ClickBanner(sdk::AdFormat::Banner);
    d.Run(1.5);
    EXPECT_TRUE(d.ads->IsBannerLoaded());
    EXPECT_FALSE(d.primary().bannerShown(sdk::AdFormat::Banner));
    d.record().ShowBanner();
    EXPECT_TRUE(d.primary().bannerShown(sdk::AdFormat::Banner));
}

TEST(AdController, TheTestSwitchPicksTheTestUnitsAndNoRewardedUnitRequestsNothing) {
    {
        fixtures::ServicesDevice device(fixtures::OnlineServices());
        device.services->AddComponent<BuildSettings>()->ifTestAdOn = true;
        auto* ads = device.services->AddComponent<AdController>();
        ads->banner.placement = {"banner", "", "banner-test", ""};
        ads->interstitialPlacentId = {"interstitial", "", "interstitial-test", ""};
        device.host.RunFor(0.1);
        EXPECT_EQ(ads->banner.unitId, "banner-test");
        EXPECT_EQ(ads->interstitialID, "interstitial-test");
        EXPECT_FALSE(ads->IsVideoAdLoaded());
        ads->RequestVideoAd();
        ads->ShowVideoAd();
        device.host.RunFor(0.1);
        EXPECT_FALSE(sdk::AdNetwork::Primary().panelOpen());
        for (const auto& unit : sdk::AdNetwork::Primary().requestedUnits()) EXPECT_NE(unit.rfind("rewarded", 0), 0u);
    }
}

}  // namespace
