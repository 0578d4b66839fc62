/*
 * Shows and hides the popup by scale and passes one answer to the stored callback.
 */
#include "services/DummyAdsController.h"

#include <utility>

#include "engine/GameObject.h"
#include "match/state/BuildSettings.h"

void DummyAdsController::ShowAdsPopup(std::function<void(bool)> callback) {
    if (BuildSettings::instance == nullptr || !BuildSettings::instance->ifTestAdOn) return;
    _adsStatus = std::move(callback);
    transform().localScale = {1, 1, 1};
}

void DummyAdsController::HideAdsPopup() { transform().localScale = {0, 0, 0}; }

void DummyAdsController::Answer(bool watched) {
    // Emptied and hidden before the call, so a callback that opens the popup again keeps its new
    // callback and stays visible.
    auto callback = std::exchange(_adsStatus, {});
    HideAdsPopup();
    if (callback) callback(watched);
}
