/*
 * Routes the coin panel's presses to the scene that is open, and starts the rewarded video and the
 * app invite. The panel has an owner in both the intro and the selection scene, so its two
 * handlers choose one by the active scene's name. The video row is also locked while either ad
 * network has a panel open, and the invite needs a connection. Handlers drop multi-touch presses
 * first and pass over a target whose instance is null.
 */
#include "account/FacebookSDK.h"
#include "engine/World.h"
#include "frontend/ButtonController.h"
#include "frontend/GameSelectionController.h"
#include "frontend/IntroController.h"
#include "match/state/AudioSources.h"
#include "sdk/AdNetwork.h"
#include "services/ThirdPartyController.h"

namespace {
bool InIntro() { return engine::World::Current().activeSceneName() == "IntroScreen"; }

// A rewarded video on screen: a second press of the row would start another
// one on the other network and pay twice.
bool VideoShowing() { return sdk::AdNetwork::Primary().panelOpen() || sdk::AdNetwork::Second().panelOpen(); }
}  // namespace

void ButtonController::OnMoreCoinsClicked() {
    if (isMultiTouch()) return;
    // The scene decides, not which instance exists: in the intro with a null IntroController the
    // press ends here and never falls through to the selection controller.
    if (InIntro()) {
        if (IntroController::_instance) IntroController::_instance->ShowMoreCoinsScreen();
    } else if (GameSelectionController::_instance) {
        GameSelectionController::_instance->ShowMoreCoinsScreen();
    }
}

void ButtonController::OnMoreCoinsBackClicked() {
    if (isMultiTouch()) return;
    if (InIntro()) {
        if (IntroController::_instance) IntroController::_instance->HideMoreCoinsScreen();
    } else if (GameSelectionController::_instance) {
        GameSelectionController::_instance->HideMoreCoinsScreen();
    }
}

void ButtonController::OnVideoAdClicked() {
    if (isMultiTouch() || VideoShowing()) return;
    // Logged after both guards, so presses dropped during a running video are not counted.
    LogEvent("On Video Ads Clicked");
    if (ThirdPartyController::_instance) ThirdPartyController::_instance->ShowVideoAd(false);
}

void ButtonController::OnAppInvite() {
    // The touch test stands first, so a dropped press never reaches CheckInternet.
    if (isMultiTouch() || !CheckInternet()) return;
    if (AudioSources::_instance) AudioSources::_instance->StopIntroMusic();
    if (FacebookSDK::_instance) FacebookSDK::_instance->DoAppInvite();
    LogEvent("App Invite Clicked");
}
