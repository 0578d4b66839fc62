/*
 * Drives the ads from the network's events: a load, a failure, an opening or a closing decides
 * what is requested next. Start runs Init, which prepares each kind before requesting it. Failed
 * banners and interstitials come back through timed methods registered by name in Awake, while
 * rewarded ads use a coroutine with a growing wait and one slot per unit. Outcomes are passed on
 * to adsCallbacks when it is set.
 */
#include "services/AdController.h"

#include <algorithm>

#include "engine/Log.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"

using sdk::AdEvent;
using sdk::AdNetwork;

// The names must match those given to ScheduleRetry exactly, because a retry is found by its name.
// They are registered here so that they exist before Start makes the first requests.
void AdController::Awake() {
    RetryWhenOnline("RequestBanner", &AdController::RequestBanner);
    RetryWhenOnline("RequestSquareBanner", &AdController::RequestSquareBanner);
    RetryWhenOnline("RequestSmartBanner", &AdController::RequestSmartBanner);
    RetryWhenOnline("RequestInterstitial", &AdController::RequestInterstitial);
}

// The registered method checks the connection each time it fires. Offline it schedules itself
// again, so the retry goes on every 30 seconds until the device is online.
void AdController::RetryWhenOnline(const std::string& name, void (AdController::*request)()) {
    Method(name, [this, name, request] {
        if (InternetChecker::isConnectInternet())
            (this->*request)();
        else
            ScheduleRetry(name);
    });
}

void AdController::ScheduleRetry(const std::string& name) { Invoke(name, kRetrySeconds); }

void AdController::Start() {
    adsCallbacks = ThirdPartyController::_instance;
    Init();
}

// Gives back the banners, the interstitial and the ads held in the rewarded slots, then resets the
// rewarded ids so that none refers to a destroyed ad.
void AdController::OnDestroy() {
    banner.DestroyError();
    squareBanner.DestroyError();
    smartBanner.DestroyError();
    DestroyErrorInterstitial();
    for (int ad : rewardedAds) AdNetwork::Primary().Destroy(ad);
    rewardedAds.clear();
    currentRewardedAd = 0;
}

void AdController::Init() {
    // The count comes first because RequestVideoAd returns early on 0 and the rotation divides by
    // it.
    totalRewardedAds = static_cast<int>(rewardedAdsPlacentId.size());
    InitAds();
    InitBanner();
    RequestBanner();
    InitSquareBanner();
    RequestSquareBanner();
    InitSmartBanner();
    RequestSmartBanner();
    InitInterstitial();
    RequestInterstitial();
    InitVideoAd();
    RequestVideoAd();
}

void AdController::InitAds() {
    AdNetwork::Primary().Initialise("", {}, {}, [this] { isAdsInitialised = true; });
}

// Fills two lists in step, so one index gives both a unit's id and its slot. Each slot starts at
// 0, meaning that it holds no ad yet.
void AdController::InitVideoAd() {
    videoAdID.clear();
    rewardedAds.clear();
    for (const auto& placement : rewardedAdsPlacentId) {
        videoAdID.push_back(placement.ID());
        rewardedAds.push_back(0);
    }
}

void AdController::RequestBanner() { banner.Request([this] { ScheduleRetry("RequestBanner"); }); }
void AdController::RequestSquareBanner() { squareBanner.Request([this] { ScheduleRetry("RequestSquareBanner"); }); }
void AdController::RequestSmartBanner() { smartBanner.Request([this] { ScheduleRetry("RequestSmartBanner"); }); }

void AdController::RequestInterstitial() {
    // A loaded interstitial is kept, so repeated requests cost nothing until it has been
    // destroyed.
    if (!InternetChecker::isConnectInternet() || isInterstitialAdLoaded) return;
    DestroyErrorInterstitial();  // one still loading is replaced, never left behind
    auto& network = AdNetwork::Primary();
    interstitial = network.Create(sdk::AdFormat::Interstitial, interstitialID,
                                  [this](int, AdEvent event) { OnInterstitialEvent(event); });
    network.Load(interstitial);
}

void AdController::OnInterstitialEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            isInterstitialAdLoaded = true;
            if (adsCallbacks) adsCallbacks->onInterstitialLoaded();
            break;
        case AdEvent::FailedToLoad:
            // Clearing the id and the loaded flag first leaves the retry to start from an empty
            // state.
            DestroyErrorInterstitial();
            ScheduleRetry("RequestInterstitial");
            if (adsCallbacks) adsCallbacks->onInterstitialFailedToLoad();
            break;
        case AdEvent::Opened:
            if (adsCallbacks) adsCallbacks->onInterstitialShown();
            break;
        case AdEvent::LeftApplication:
            if (adsCallbacks) adsCallbacks->onInterstitialClicked();
            break;
        case AdEvent::Closed:
            if (adsCallbacks) adsCallbacks->onInterstitialClosed();
            // The old ad must go before the new request, since RequestInterstitial returns at once
            // while the loaded flag is set.
            DestroyErrorInterstitial();
            RequestInterstitial();
            break;
        default: break;
    }
}

// The rotation over the rewarded units. With none, nothing is requested.
void AdController::RequestVideoAd() {
    if (totalRewardedAds == 0) return;
    const auto c = static_cast<std::size_t>(currentAdCounter);
    auto& network = AdNetwork::Primary();
    // The ad this slot held is done with unless it is still playing.
    if (rewardedAds[c] != 0 && rewardedAds[c] != playingVideoAd_) network.Destroy(rewardedAds[c]);
    rewardedAds[c] = network.Create(sdk::AdFormat::Rewarded, videoAdID[c],
                                    [this](int ad, AdEvent event) { OnRewardedEvent(ad, event); });
    currentRewardedAd = rewardedAds[c];
    network.Load(currentRewardedAd);
    // Moves on for the next request: three units are used in the order 0, 1, 2, 0. After a failure
    // the retry therefore tries the following unit.
    IncrementAdIdCounter();
}

void AdController::IncrementAdIdCounter() {
    if (totalRewardedAds > 0) currentAdCounter = (currentAdCounter + 1) % totalRewardedAds;
}

void AdController::OnRewardedEvent(int ad, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            // One success ends the run of failures, so the next failure waits 10 seconds again.
            videoRetrySeconds = kFirstVideoRetrySeconds;
            if (adsCallbacks) adsCallbacks->onRewardedVideoLoaded();
            break;
        case AdEvent::FailedToLoad:
            if (adsCallbacks) adsCallbacks->onRewardedVideoFailedToLoad();
            // The current wait is used before it is doubled, so failures in a row wait 10, 20, 40,
            // 80, 160 and 320 seconds, and then stay at 320.
            StartCoroutine(RetryVideoAd(videoRetrySeconds));
            videoRetrySeconds = std::min(videoRetrySeconds * 2, kLongestVideoRetrySeconds);
            break;
        case AdEvent::FailedToShow:
            if (adsCallbacks) adsCallbacks->onRewardedVideoFailedToShow();
            break;
        case AdEvent::Opened:
            // Must be set before RequestVideoAd below, which uses it to spare the ad now playing.
            playingVideoAd_ = ad;
            if (adsCallbacks) adsCallbacks->onRewardedVideoShown();
            RequestVideoAd();
            break;
        case AdEvent::Earned:
            if (adsCallbacks) adsCallbacks->onRewardedVideoCompleted();
            break;
        case AdEvent::Closed:
            if (playingVideoAd_ == ad) playingVideoAd_ = 0;
            // An ad whose slot was refilled while it played is destroyed here, as no slot refers
            // to it any more. With one unit, ad 7 opens, ad 8 takes its slot, and 7 is destroyed
            // on closing. An ad still in its slot waits until the rotation returns there.
            if (std::find(rewardedAds.begin(), rewardedAds.end(), ad) == rewardedAds.end())
                AdNetwork::Primary().Destroy(ad);
            if (adsCallbacks) adsCallbacks->onRewardedVideoClosed();
            break;
        default: break;
    }
}

engine::Routine AdController::RetryVideoAd(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    RequestVideoAd();
}

bool AdController::IsVideoAdLoaded() const { return AdNetwork::Primary().IsLoaded(currentRewardedAd); }

bool AdController::ShowInterstitial() {
    if (interstitial == 0) return false;
    if (AdNetwork::Primary().IsLoaded(interstitial)) return AdNetwork::Primary().Show(interstitial);
    RequestInterstitial();
    return false;
}

void AdController::ShowVideoAd() {
    if (IsVideoAdLoaded()) AdNetwork::Primary().Show(currentRewardedAd);
}

// Drops a loaded interstitial only; one still loading is left to finish. DestroyErrorInterstitial
// removes it in either state.
void AdController::DestroyInterstitial() {
    if (isInterstitialAdLoaded) DestroyErrorInterstitial();
}

void AdController::DestroyErrorInterstitial() {
    if (interstitial != 0) AdNetwork::Primary().Destroy(interstitial);
    interstitial = 0;
    isInterstitialAdLoaded = false;
}
