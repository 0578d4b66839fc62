// The ad policy of the settings record: which network serves each request,
// the fallbacks between them and the coins of a rewarded video.

#include "engine/Log.h"
#include "engine/World.h"
#include "frontend/GameSelectionController.h"
#include "frontend/IntroController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "services/AdController.h"
#include "services/ThirdPartyController.h"

using prefs::PlayerPrefs;
using sdk::AdFormat;
using sdk::AdNetwork;

namespace {
// Names the network that is asked first at the next rewarded request, "admob" or "velora".
// ShowVideoAd reads it and then writes the other turn.
constexpr const char* kVideoAdKey = "CurrentVideoAd";
constexpr float kRewardWaitSeconds = 0.5f;
constexpr float kBannerPollSeconds = 0.5f;
constexpr float kStartPollSeconds = 1;
// Only the popup shows this amount, as the next reward when there is no ladder. It is never what
// ApplyReward pays.
constexpr int kFixedNextReward = 100;
}  // namespace

// The exchange empties the hook before running it. A second event then finds nothing to run, and a
// hook that installs a new hook while it runs does not have it wiped afterwards. An empty hook
// does nothing.
void ThirdPartyController::RunOnce(std::function<void()>& hook) {
    if (auto run = std::exchange(hook, {})) run();
}

// The query is a pointer to one of the manager's "is it loaded" methods. A missing manager counts
// as not loaded, so a caller that gets true may use _adsManager without a null check of its own.
bool ThirdPartyController::PrimaryLoaded(bool (AdController::*query)() const) const {
    return _adsManager != nullptr && (_adsManager->*query)();
}

void ThirdPartyController::NoVideo() {
    if (Utility::_obj && GameManager::_obj) Utility::_obj->ShowToastMessage(GameManager::_obj->noVideoText);
}

// ---- banners ----

void ThirdPartyController::ShowBanner() {
    // Zero switches banners off for both networks, as the test comes before either is tried.
    if (isBannerActive == 0) return;
    if (PrimaryLoaded(&AdController::IsBannerLoaded)) {
        _adsManager->ShowBanner();
    } else if (enableVeloraBannerAds && veloraBannerRoutine_ == 0) {
        // A non-zero id means a wait is already running. Without that test in the condition,
        // repeated calls would each start another polling loop for the same placement.
        veloraBannerRoutine_ = StartCoroutine(VeloraBannerWhenReady());
    }
}

engine::Routine ThirdPartyController::VeloraBannerWhenReady() {
    while (!IsVeloraAdsReady(veloraAdsBannerPlacementId)) co_await engine::WaitForSeconds(kBannerPollSeconds);
    // The wait is over, so its id is cleared before the banner goes up. Zero is what ShowBanner
    // looks for before starting a wait and HideBanner before stopping one.
    veloraBannerRoutine_ = 0;
    AdNetwork::Second().ShowPlacement(veloraAdsBannerPlacementId, AdFormat::Banner);
}

// A hide also ends the wait for the second network's banner, which would
// otherwise appear after it.
void ThirdPartyController::HideBanner() {
    if (_adsManager) _adsManager->HideBanner();
    // The id is zeroed in the same step that hands it to StopCoroutine, so a later ShowBanner can
    // start a fresh wait.
    if (veloraBannerRoutine_ != 0) StopCoroutine(std::exchange(veloraBannerRoutine_, 0));
    AdNetwork::Second().HidePlacement(veloraAdsBannerPlacementId);
}

bool ThirdPartyController::isSquareBannerAvailable() { return PrimaryLoaded(&AdController::IsSquareBannerLoaded); }

void ThirdPartyController::ShowSquareBanner() {
    // A call that arrives when another screen is current does nothing. The availability test also
    // proves that _adsManager is set, which the last line of this method relies on.
    if (GameObj::screenName != "ExitPopup" || !isSquareBannerAvailable()) return;
    if (IntroController::_instance != nullptr) IntroController::_instance->ResizeExitPopup(true);
    _adsManager->ShowSquareBanner();
}

void ThirdPartyController::HideSquareBanner() {
    if (_adsManager) _adsManager->HideSquareBanner();
}

void ThirdPartyController::LoadVeloraBannerAds() {
    // Nothing is requested here: the ready state is read once and recorded in
    // isVeloraBannerLoaded, and the not-ready branch also hides the placement.
    if (IsVeloraAdsReady(veloraAdsBannerPlacementId))
        VeloraBannerLoaded();
    else
        VeloraBannerFailedToLoad();
}

void ThirdPartyController::VeloraBannerLoaded() { isVeloraBannerLoaded = true; }

void ThirdPartyController::VeloraBannerFailedToLoad() {
    isVeloraBannerLoaded = false;
    AdNetwork::Second().HidePlacement(veloraAdsBannerPlacementId);
}

// ---- interstitials and unrewarded videos ----

void ThirdPartyController::ShowInterstitial() {
    if (PrimaryLoaded(&AdController::IsInterstitialLoaded)) {
        AudioSources* music = AudioSources::_instance;
        // Only a game-over interstitial touches the music, and it is stopped before the ad opens.
        if (isGameOverInterstitial && music) music->StopIntroMusic();
        // On success the method leaves with isGameOverInterstitial still set, because
        // onInterstitialClosed needs it to know that the music must be restarted. All other ways
        // out clear the flag, so that a later, unrelated close does not start the music.
        if (_adsManager->ShowInterstitial()) return;
        // It did not open: the music comes back and the flag goes.
        if (isGameOverInterstitial && music) music->PlayAndStopIntroMusic();
    } else if (IsVeloraAdsReady(veloraAdsInterstitialPlacementId)) {
        ShowVeloraInterstitial();  // its close is not reported, so the flag goes now
    }
    isGameOverInterstitial = false;
}

void ThirdPartyController::ShowVeloraInterstitial() {
    AdNetwork::Second().ShowPlacement(veloraAdsInterstitialPlacementId, AdFormat::Interstitial);
}

// This borrows the rewarded placement but passes no result callback, so HandleShowResult is not
// reached and no coins are paid for the video.
void ThirdPartyController::ShowNormalVideoAd() {
    if (IsVeloraAdsReady(veloraAdsRewardedVideoPlacementId))
        AdNetwork::Second().ShowPlacement(veloraAdsRewardedVideoPlacementId, AdFormat::Rewarded);
    else
        ShowInterstitial();
}

void ThirdPartyController::onInterstitialShown() { RunOnce(_interstitialClosedAndSuccess); }

void ThirdPartyController::onInterstitialClosed() {
    // The flag tells a game-over interstitial from others. For those the music was not stopped, so
    // there is nothing to bring back.
    if (!isGameOverInterstitial) return;
    isGameOverInterstitial = false;
    if (AudioSources::_instance) AudioSources::_instance->PlayAndStopIntroMusic();
}

// ---- rewarded videos ----

void ThirdPartyController::ShowVideoAd(bool /*isNormalVideo_*/) {
    std::string first = PlayerPrefs::GetString(kVideoAdKey);
    // With no turn stored yet the primary network goes first. The choice is saved at once, even if
    // both networks turn out to be switched off below.
    if (first.empty()) {
        first = "admob";
        PlayerPrefs::SetString(kVideoAdKey, first);
    }
    const bool primaryFirst = first == "admob";
    if (!primaryFirst && first != "velora") {
        NoVideo();
        return;
    }
    // With both networks on, requests alternate: admob, velora, admob. If only admob is on while
    // "velora" is stored, primaryFirst and secondOn are both false, so admob is still asked and
    // "velora" is stored again.
    const bool primaryOn = isAdmobVideoAds == 1;
    const bool secondOn = isVeloraVideoAds == 1;
    if (!primaryOn && !secondOn) {
        NoVideo();
        return;
    }
    // The first network that is on takes the request; the other one is first next time.
    if (primaryOn && (primaryFirst || !secondOn)) {
        // The turn is written before the show, so it changes even when the chosen network has no
        // video and the request falls back to the other one.
        PlayerPrefs::SetString(kVideoAdKey, "velora");
        ShowAdmobVideoAd();
    } else {
        PlayerPrefs::SetString(kVideoAdKey, "admob");
        ShowVeloraVideoAd(true);
    }
}

// Each fallback goes only to a network that is switched on, and tries each
// network once.
void ThirdPartyController::ShowAdmobVideoAd() {
    // No coins are paid on this path. They follow from onRewardedVideoClosed, once the player has
    // left the video.
    if (isAdmobVideoAds == 1 && IsVideoAdLoaded()) {
        LogEvents("Reward Video Shown - Admob");
        _adsManager->ShowVideoAd();
        return;
    }
    // This spends the hook, so a later load-failure report finds it empty unless it has been set
    // again.
    RunOnce(_rewardedVideoFailedToLoad);
    // Readiness is tested before the call, so ShowVeloraVideoAd takes its showing branch and does
    // not hand the request back here. Dropping the test would let the two methods call each other.
    if (isVeloraVideoAds == 1 && IsVeloraAdsReady(veloraAdsRewardedVideoPlacementId)) {
        ShowVeloraVideoAd(true);
        return;
    }
    // Neither network had a video. The second one is started if it has not been yet, so that a
    // later request may find one there.
    InitVeloraVideoAd();
    NoVideo();
}

void ThirdPartyController::ShowVeloraVideoAd(bool isRewardedAd) {
    if (isVeloraVideoAds == 1 && IsVeloraAdsReady(veloraAdsRewardedVideoPlacementId)) {
        if (!isRewardedAd) return;
        LogEvents("Reward Video Shown - Velora Ads");
        // The callback holds a bare this pointer, so the controller must outlive the show.
        AdNetwork::Second().ShowPlacement(veloraAdsRewardedVideoPlacementId, AdFormat::Rewarded,
                                          [this](sdk::ShowResult result) { HandleShowResult(result); });
        return;
    }
    InitVeloraVideoAd();
    // The loaded test plays the same part as the readiness test in ShowAdmobVideoAd: the fallback
    // is entered only when it can show at once, which keeps the two from bouncing a request
    // between them.
    if (isAdmobVideoAds == 1 && IsVideoAdLoaded())
        ShowAdmobVideoAd();
    else
        NoVideo();
}

void ThirdPartyController::AdmobVideoFailedGoForVeloraAds() {
    if (isVeloraVideoAds == 1 && IsVeloraAdsReady(veloraAdsRewardedVideoPlacementId))
        ShowVeloraVideoAd(true);
    else
        NoVideo();
}

void ThirdPartyController::HandleShowResult(sdk::ShowResult result) {
    // Any result but Finished ends here without coins or a message.
    if (result != sdk::ShowResult::Finished) return;
    LogEvents("Reward Video Completed - Velora Ads");
    ApplyReward();
}

void ThirdPartyController::onRewardedVideoClosed() {
    // The closed hook runs at once and whatever the outcome, while the reward is decided later in
    // RewardAfterClose.
    RunOnce(_rewardedVideoClosed);
    StartCoroutine(RewardAfterClose());
}

engine::Routine ThirdPartyController::RewardAfterClose() {
    co_await engine::WaitForSecondsRealtime(kRewardWaitSeconds);
    // The flag is read only after the wait, so one that is set up to half a second after the close
    // still counts. The exchange clears it, so one watched video cannot pay again at the next
    // close.
    if (!std::exchange(isVideoWatchedSuccessful, false)) co_return;
    RunOnce(_rewardedVideoCompleted);
    LogEvents("Reward Video Completed - Admob");
    ApplyReward();
}

void ThirdPartyController::onRewardedVideoFailedToLoad() { StartCoroutine(FailedToLoadHook()); }

engine::Routine ThirdPartyController::FailedToLoadHook() {
    co_await engine::WaitForSecondsRealtime(kRewardWaitSeconds);
    RunOnce(_rewardedVideoFailedToLoad);
}

// The ladder climbs one step per video and stays on its last step; without a
// ladder the fixed reward is paid.
void ThirdPartyController::ApplyReward() {
    GameManager* manager = GameManager::_obj;
    // Without a manager there is nowhere to book the coins, so neither a payment nor a popup
    // follows.
    if (manager == nullptr) return;
    manager->isVideoWatched = true;
    int reward = Static_VideoAD_Reward;
    int next = kFixedNextReward;
    // With rewards 50, 100, 200 and a counter of 0, this pays 50, moves the counter to 1 and
    // announces 100. At counter 2 it pays 200, leaves the counter alone and announces 200 again.
    if (isIncrementalVideo == 1 && !videoAdRewards.empty()) {
        const int n = static_cast<int>(videoAdRewards.size());
        // A negative counter is treated as the first step. The modulo below keeps the index in
        // range when the counter lies beyond the list: counter 4 with three rewards reads index 1.
        const int k = std::max(manager->videoAdsCounter, 0);
        reward = videoAdRewards[static_cast<std::size_t>(k % n)];
        if (k < n - 1) manager->videoAdsCounter = k + 1;
        next = videoAdRewards[static_cast<std::size_t>(manager->videoAdsCounter % n)];
    }
    // The coins are booked before the scene is looked at, so they are paid even where no popup can
    // be shown.
    manager->CoinTransaction(reward);
    const std::string& scene = engine::World::Current().activeSceneName();
    if (scene == "IntroScreen" && IntroController::_instance)
        IntroController::_instance->ShowRewardSuccessfulPopup(reward, next);
    else if (scene == "GameSelection" && GameSelectionController::_instance)
        GameSelectionController::_instance->ShowRewardSuccessfulPopup(reward, next);
}

// A true result pays at once, without the half-second wait and the watched flag of a real video.
void ThirdPartyController::DummyAdPopupCallback(bool result) {
    if (result) {
        RunOnce(_rewardedVideoCompleted);
        ApplyReward();
    } else {
        RunOnce(_rewardedVideoFailedToLoad);
    }
}

// ---- the second network's start and listener ----

void ThirdPartyController::InitVeloraVideoAd() {
    AdNetwork& network = AdNetwork::Second();
    // Later calls return here, which lets the failed-show paths call this method freely.
    if (network.initialised()) return;
    network.Initialise(veloraAndroidAdID,
                       {{veloraAdsRewardedVideoPlacementId, AdFormat::Rewarded},
                        {veloraAdsInterstitialPlacementId, AdFormat::Interstitial},
                        {veloraAdsBannerPlacementId, AdFormat::Banner}},
                       [this](const std::string& placement, sdk::AdEvent event) {
                           // Routes the network's events to the handlers below by kind. The
                           // handlers get the placement id, since one listener serves all three
                           // placements.
                           switch (event) {
                               case sdk::AdEvent::Loaded: OnVeloraAdsReady(placement); break;
                               case sdk::AdEvent::FailedToLoad: OnVeloraAdsDidError(placement); break;
                               case sdk::AdEvent::Opened: OnVeloraAdsDidStart(placement); break;
                               case sdk::AdEvent::Closed: OnVeloraAdsDidFinish(placement); break;
                               default: break;
                           }
                       });
    StartCoroutine(WaitForVeloraStart());
}

engine::Routine ThirdPartyController::WaitForVeloraStart() {
    while (!AdNetwork::Second().initialised()) co_await engine::WaitForSeconds(kStartPollSeconds);
}

bool ThirdPartyController::IsVeloraAdsReady(const std::string& placementId_) {
    return AdNetwork::Second().IsReady(placementId_);
}

void ThirdPartyController::OnVeloraAdsReady(const std::string& placementId) {
    engine::LogDebug("ads: second network placement ready: ", placementId);
}
void ThirdPartyController::OnVeloraAdsDidError(const std::string& /*message*/) {}
void ThirdPartyController::OnVeloraAdsDidStart(const std::string& /*placementId*/) {}
// The reward does not hang on this event. It is paid by HandleShowResult, which receives the
// result of the show itself.
void ThirdPartyController::OnVeloraAdsDidFinish(const std::string& /*placementId*/) {}

// ---- forwarders ----

void ThirdPartyController::InitMobileAds() {
    if (_adsManager) _adsManager->InitAds();
}
// Unlike the forwarders around it, this goes straight to the network and so does not need
// _adsManager.
void ThirdPartyController::InitGoogleAds() { AdNetwork::Primary().Initialise("", {}, {}, [] {}); }
void ThirdPartyController::FetchBannerAd() {
    if (_adsManager) _adsManager->RequestBanner();
}
void ThirdPartyController::FetchSquareBannerAd() {
    if (_adsManager) _adsManager->RequestSquareBanner();
}
void ThirdPartyController::FetchSmartBannerAd() {
    if (_adsManager) _adsManager->RequestSmartBanner();
}
void ThirdPartyController::FetchInterstitialAd() {
    if (_adsManager) _adsManager->RequestInterstitial();
}
void ThirdPartyController::FetchRewardedVideo() {
    if (_adsManager) _adsManager->RequestVideoAd();
}
// Shows the banner at once, without the screen check and popup resizing of ShowSquareBanner.
void ThirdPartyController::ShowSquareBannerWithDelay() {
    if (_adsManager) _adsManager->ShowSquareBanner();
}
bool ThirdPartyController::IsMobileAdsInitialized() { return PrimaryLoaded(&AdController::IsAdsInitialiesd); }
bool ThirdPartyController::IsBannerAdLoaded() { return PrimaryLoaded(&AdController::IsBannerLoaded); }
bool ThirdPartyController::IsSquareBannerAdLoaded() { return PrimaryLoaded(&AdController::IsSquareBannerLoaded); }
bool ThirdPartyController::IsSmartBannerAdLoaded() { return PrimaryLoaded(&AdController::IsSmartBannerLoaded); }
bool ThirdPartyController::IsInterstitialAdLoaded() { return PrimaryLoaded(&AdController::IsInterstitialLoaded); }
bool ThirdPartyController::IsVideoAdLoaded() { return PrimaryLoaded(&AdController::IsVideoAdLoaded); }
