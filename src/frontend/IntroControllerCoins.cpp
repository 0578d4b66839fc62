/*
 * Opens, refreshes and closes the intro's coins panel and the reward popup that leads back to it.
 * Openings and closings are refused while isTweening is set, and the end of each animation frees
 * it again. GameObj::screenName is changed along with the panels, and the coins panel leaves it
 * empty while it shrinks. Opening the coins panel first puts away the app-install panels and the
 * reward popup, so none of them is left showing over it.
 */
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "frontend/MenuPopup.h"
#include "frontend/MoreCoinsScreenController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"

namespace {
ThirdPartyController* Settings() { return ThirdPartyController::_instance; }

// Called when the coins panel opens and when the reward popup closes, so the count starts from 0
// each time.
void ResetVideoStep() {
    if (GameManager::_obj != nullptr) GameManager::_obj->videoAdsCounter = 0;
}

void ParkNow(engine::GameObject* object) {
    if (object != nullptr) MenuPopup::Park(*object);
}
}  // namespace

void IntroController::ParkMoreCoinsScreen() {
    if (_moreCoinsScreen == nullptr) return;
    _moreCoinsScreen->transform().anchoredPosition = {0, 1200};
    // Like the settings popup: a full-screen layer above a screen taller than
    // 1200 units would still show its edge and take its taps.
    _moreCoinsScreen->SetActive(false);
}

void IntroController::UpdateMoreCoinsScreen() {
    if (_moreCoinsScreen != nullptr) MoreCoinsScreenController::UpdateRows(*_moreCoinsScreen);
}

void IntroController::ShowMoreCoinsScreen() {
    if (_moreCoinsScreen == nullptr || isTweening) return;
    // The rows are refreshed while the panel is still out of sight.
    UpdateMoreCoinsScreen();
    isTweening = true;
    GameObj::screenName = "PurchasePopup";
    ResetVideoStep();
    if (_appInstallScreen != nullptr) {
        _appInstallScreen->SetActive(false);
        // Setting the screen active again does not undo this; ShowAppInstallScreen also restores
        // the scale.
        if (engine::GameObject* list = _appInstallScreen->Find("AppListScreen")) list->transform().localScale = {0, 0, 0};
    }
    if (_appInstallProgress != nullptr) _appInstallProgress->transform().localScale = {0, 0, 0};
    ParkNow(_rewardSuccessfulScreen);
    _moreCoinsScreen->SetActive(true);
    _moreCoinsScreen->transform().anchoredPosition = {0, 0};
    _moreCoinsScreen->transform().localScale = {0, 0, 0};
    tween::Scale(*_moreCoinsScreen, 1.0f, tweenTime).SetEase(tween::Ease::OutBack).OnComplete([this] {
        // The banner waits until the panel has reached full size; HideMoreCoinsScreen removes it
        // before shrinking.
        if (Settings() != nullptr) Settings()->ShowBanner();
        isTweening = false;
    });
}

void IntroController::HideMoreCoinsScreen() {
    // A balance refresh calls this whatever shows: a parked panel keeps the screen name.
    if (_moreCoinsScreen == nullptr || isTweening || !_moreCoinsScreen->activeSelf()) return;
    if (Settings() != nullptr) Settings()->HideBanner();
    isTweening = true;
    GameObj::screenName = "";
    // The panel is parked only after it has shrunk, and IntroScreen is named last, when nothing of
    // the panel shows.
    tween::Scale(*_moreCoinsScreen, 0.0f, tweenTime).SetEase(tween::Ease::InBack).OnComplete([this] {
        ParkMoreCoinsScreen();
        isTweening = false;
        GameObj::screenName = "IntroScreen";
    });
}

void IntroController::ShowRewardSuccessfulPopup(int reward, int nextReward) {
    if (_rewardSuccessfulScreen == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "RewardSuccessScreen";
    // The guard is freed by the callback, not on return from this call.
    MoreCoinsScreenController::OpenRewardPopup(*_rewardSuccessfulScreen, reward, nextReward, [this] { isTweening = false; });
}

void IntroController::HideRewardSuccessfulPopup() {
    engine::GameObject* panel = _rewardSuccessfulScreen != nullptr ? _rewardSuccessfulScreen->Find("Panel") : nullptr;
    if (panel == nullptr || isTweening || !_rewardSuccessfulScreen->activeSelf()) return;
    isTweening = true;
    GameObj::screenName = "PurchasePopup";
    ResetVideoStep();
    // Only the inner panel is animated, so the popup around it must stay active until the end.
    MenuPopup::Close(*panel, tweenTime, [this] {
        isTweening = false;
        _rewardSuccessfulScreen->SetActive(false);
    });
}
