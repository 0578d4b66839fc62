#pragma once
// The receiver of the primary ad network's interstitial and rewarded events,
// in slot order. The wrapper never raises onRewardedVideoStarted and
// onRewardedVideoClicked.

namespace Tessaly::Ads {

class AdsCallback {
public:
    virtual ~AdsCallback() = default;
    virtual void onInterstitialLoaded() = 0;
    virtual void onInterstitialFailedToLoad() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onRewardedVideoLoaded() = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoFailedToShow() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoStarted() = 0;
    virtual void onRewardedVideoClosed() = 0;
    virtual void onRewardedVideoCompleted() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

}  // namespace Tessaly::Ads
