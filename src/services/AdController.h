#pragma once
// The wrapper over the primary ad network: keeps a banner (top), a square
// banner (centre), a smart banner (top, kept hidden) and an interstitial
// loaded, and rotates its rewarded ads over the rewarded units. It requests
// every kind on its first frame, again after a failure or after the player
// closed an ad, and reports interstitial and rewarded events to
// `adsCallbacks` (the settings record). Reached only through
// ThirdPartyController::_adsManager.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "services/AdsCallback.h"
#include "services/BannerSlot.h"
#include "services/PlacementId.h"

class AdController : public engine::Behaviour {
public:
    static constexpr float kRetrySeconds = 30;
    static constexpr float kFirstVideoRetrySeconds = 10;
    static constexpr float kLongestVideoRetrySeconds = 320;

    // ---- scene values ----
    Tessaly::Ads::PlacementId interstitialPlacentId;
    std::vector<Tessaly::Ads::PlacementId> rewardedAdsPlacentId;
    BannerSlot banner{sdk::AdFormat::Banner};
    BannerSlot squareBanner{sdk::AdFormat::SquareBanner};
    BannerSlot smartBanner{sdk::AdFormat::SmartBanner};
    // The square banner is wanted on screen; the exit popup sets it as it
    // opens, so a banner loading while it is open appears.
    bool& isSquareBannerShow = squareBanner.wanted;

    std::string interstitialID;
    std::vector<std::string> videoAdID;
    Tessaly::Ads::AdsCallback* adsCallbacks = nullptr;
    int interstitial = 0;  // the network's ad ids; 0 for none
    std::vector<int> rewardedAds;
    int currentRewardedAd = 0;
    int totalRewardedAds = 0;
    int currentAdCounter = 0;
    bool isInterstitialAdLoaded = false;
    bool isAdsInitialised = false;
    // The wait before the next rewarded retry: doubles after each failure.
    float videoRetrySeconds = kFirstVideoRetrySeconds;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void InitAds();
    void RegisterCallbacks(Tessaly::Ads::AdsCallback* callbacks) { adsCallbacks = callbacks; }

    void InitBanner() { banner.Init(); }
    void InitSquareBanner() { squareBanner.Init(); }
    void InitSmartBanner() { smartBanner.Init(); }
    void InitInterstitial() { interstitialID = interstitialPlacentId.ID(); }
    void InitVideoAd();

    void RequestBanner();
    void RequestSquareBanner();
    void RequestSmartBanner();
    void RequestInterstitial();
    void RequestVideoAd();

    void ShowBanner() { banner.Show(); }
    void HideBanner() { banner.Hide(); }
    void ShowSquareBanner() { squareBanner.Show(); }
    void HideSquareBanner() { squareBanner.Hide(); }
    void ShowSmartBanner() { smartBanner.Show(); }
    void HideSmartBanner() { smartBanner.Hide(); }
    // True when the interstitial opened.
    bool ShowInterstitial();
    void ShowVideoAd();

    bool IsAdsInitialiesd() const { return isAdsInitialised; }
    bool IsBannerLoaded() const { return banner.loaded; }
    bool IsSquareBannerLoaded() const { return squareBanner.loaded; }
    bool IsSmartBannerLoaded() const { return smartBanner.loaded; }
    bool IsInterstitialLoaded() const { return isInterstitialAdLoaded; }
    // Whether the rewarded ad that ShowVideoAd would show has loaded.
    bool IsVideoAdLoaded() const;

    void IncrementAdIdCounter();

    void DestroyBanner() { banner.Destroy(); }
    void DestroySquareBanner() { squareBanner.Destroy(); }
    void DestroySmartBanner() { smartBanner.Destroy(); }
    void DestroyInterstitial();
    void DestroyErrorBanner() { banner.DestroyError(); }
    void DestroyErrorSquareBanner() { squareBanner.DestroyError(); }
    void DestroyErrorSmartBanner() { smartBanner.DestroyError(); }
    void DestroyErrorInterstitial();

private:
    // A timed retry by `name` that, finding the device offline, waits again.
    void ScheduleRetry(const std::string& name);
    void RetryWhenOnline(const std::string& name, void (AdController::*request)());
    void OnInterstitialEvent(sdk::AdEvent event);
    void OnRewardedEvent(int ad, sdk::AdEvent event);
    engine::Routine RetryVideoAd(float seconds);

    int playingVideoAd_ = 0;  // opened and not yet closed
};
