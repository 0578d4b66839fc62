/*
 * Builds the first scene: the persistent services, and the loading picture the player sees.
 * BuildLoading makes the settings record first, because other services are stored in it, then the
 * remaining services, the music and the test ad popup. The canvas comes after them and
 * LoadingScreen is attached last, when the other objects made here already exist.
 */
#include "account/FacebookSDK.h"
#include "account/PermissionManager.h"
#include "account/ServerRequest.h"
#include "account/SocialShare.h"
#include "account/UserChecker.h"
#include "art/Sounds.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/LoadingScreen.h"
#include "match/state/AudioSources.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "media/AudioSource.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SceneKit.h"
#include "services/AdController.h"
#include "services/DailyRewardManager.h"
#include "services/InviteChecker.h"
#include "services/DummyAdsController.h"
#include "services/DummyAssetsController.h"
#include "services/FirebaseController.h"
#include "services/GamePromotionManager.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "ui/Canvas.h"

namespace scenes {
namespace {

// Each persistent service on its own object, so that a later copy removes
// only itself.
template <class T>
T* Service(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// A looping music source on its own child of `player`, so it lives as long.
media::AudioSource* Music(engine::GameObject& player, const char* name, const char* clip) {
    auto* source = engine::GameObject::Create(name, &player)->AddComponent<media::AudioSource>();
    source->clip = art::Sounds::Get(clip);
    source->loop = true;
    return source;
}

// This game's own unit ids of a placement, live and test.
Tessaly::Ads::PlacementId Placement(const std::string& unit) {
    // Placement("banner") gives the ids "ludo-banner" and "ludo-banner-test".
    return {"ludo-" + unit, "", "ludo-" + unit + "-test", ""};
}

// The primary ad network's wrapper and its placements.
AdController* Ads(engine::GameObject& record) {
    auto* ads = record.AddComponent<AdController>();
    ads->banner.placement = Placement("banner");
    ads->squareBanner.placement = Placement("square-banner");
    ads->smartBanner.placement = Placement("smart-banner");
    ads->interstitialPlacentId = Placement("interstitial");
    ads->rewardedAdsPlacentId = {Placement("rewarded-1"), Placement("rewarded-2"), Placement("rewarded-3")};
    return ads;
}

// The test popup that imitates a rewarded ad, on a persistent root above
// every scene and below the ad networks' own panels; parked at scale 0.
void TestAdPopup() {
    // The popup has to outlast the loading scene, so it cannot hang from that scene's canvas; its
    // holder gets a Canvas of its own.
    engine::GameObject* holder = engine::GameObject::Create("DummyAssetsController");
    holder->transform().StretchToParent();
    holder->AddComponent<ui::Canvas>()->sortingOrder = sdk::AdOverlay::kSortingOrder - 1;
    auto* assets = holder->AddComponent<DummyAssetsController>();
    engine::GameObject* popup = SceneKit::Popup("DummyAdsPopup", holder, {860, 620}, "TEST AD");
    // The answer component sits on the popup itself. Both buttons call it through a captured
    // pointer, which stays valid because they are its descendants and go when the popup goes.
    auto* answer = popup->AddComponent<DummyAdsController>();
    engine::GameObject* frame = popup->Find("Frame");
    SceneKit::Label(frame, "message", "A rewarded video plays here in a test build.", 44, {0, 50}, {760, 200},
                    SceneKit::kInk);
    SceneKit::Button("SuccessButton", frame, {-190, -190}, {330, 120}, "Button_Green", "WATCHED",
                     [answer] { answer->OnAdSuccess(); });
    SceneKit::Button("FailedButton", frame, {190, -190}, {330, 120}, "Button_Gray", "SKIPPED",
                     [answer] { answer->OnAdFailed(); });
    answer->HideAdsPopup();
    assets->dummyAdsPopup = answer;
}

void BuildLoading() {
    // The push and analytics starter, the ad wrapper and the sharing
    // component live on the settings record's object.
    engine::GameObject* record = engine::GameObject::Create("ThirdPartyController");
    // The four components on this object are removed together if the object is, unlike the
    // services below, which have one object each. The record points to the other three and,
    // further down, to the permission manager.
    auto* settings = record->AddComponent<ThirdPartyController>();
    settings->_firebaseManager = record->AddComponent<FirebaseController>();
    settings->_adsManager = Ads(*record);
    settings->_socialShare = record->AddComponent<SocialShare>();
    settings->veloraAndroidAdID = "ludo-second-network";
    settings->enableVeloraBannerAds = true;
    Service<InternetChecker>("InternetChecker");
    engine::GameObject::Create("Utility")->AddComponent<Utility>()->UseCatalogueArt();
    Service<BuildSettings>("BuildSettings");
    Service<GameManager>("GameManager");
    Service<ServerRequest>("ServerRequest");
    Service<UserChecker>("UserChecker");
    Service<FacebookSDK>("FacebookSDK");
    Service<DailyRewardManager>("DailyRewardManager");
    Service<InviteChecker>("InviteChecker");
    Service<GamePromotionManager>("GamePromotionManager");
    settings->_permissionManager = Service<PermissionManager>("PermissionManager");
    auto* music = Service<AudioSources>("AudioSources");
    // Each track has its own source, so one can be stopped or faded without touching the other.
    music->_bgMusic = Music(music->gameObject(), "BgMusic", "BackgroundMusic");
    music->reelMusic = Music(music->gameObject(), "ReelMusic", "SearchMusic");
    TestAdPopup();

    engine::GameObject* canvas = SceneKit::Canvas();
    // Siblings draw in the order they are made, so the background comes first and the logo and
    // texts land on it. The logo ends at y 40 and the title's box starts at -30.
    engine::GameObject* background = SceneKit::Layer("Background", canvas, false);
    SceneKit::Picture(background, "Background");
    engine::GameObject* logo = SceneKit::Make("Logo", canvas, {0, 250}, {420, 420});
    SceneKit::Picture(logo, "Board");
    SceneKit::Label(canvas, "Title", "LUDO", 150, {0, -120}, {900, 180});
    SceneKit::Label(canvas, "LoadingText", "Loading...", 56, {0, -600});
    engine::GameObject* viewer = SceneKit::Make("LogsViewer", canvas);
    // Starts hidden; LoadingScreen gets the pointer below, so that it can reach the viewer while
    // it is inactive.
    viewer->SetActive(false);
    SceneKit::Make("LoadingScreen", canvas)->AddComponent<LoadingScreen>()->logViewerReporter = viewer;
}

}  // namespace

// Passes the builder without calling it, so nothing above is created until the scene manager runs
// it. Registration therefore has to come before kFirstScene is loaded.
void RegisterLoadingScene() { engine::SceneManager::RegisterScene(kFirstScene, BuildLoading); }

}  // namespace scenes
