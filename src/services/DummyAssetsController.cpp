/*
 * Keeps one instance and forwards show and hide calls to the popup, doing nothing when none is
 * assigned.
 */
#include "services/DummyAssetsController.h"

#include "engine/GameObject.h"
#include "match/state/PersistentInstance.h"
#include "services/DummyAdsController.h"

void DummyAssetsController::Awake() { PersistentInstance::Claim(instance, this); }

void DummyAssetsController::OnDestroy() {
    // A later copy being destroyed must not clear the pointer to the one that stays.
    if (instance == this) instance = nullptr;
}

void DummyAssetsController::ShowDummyAdsPopup(std::function<void(bool)> callback) {
    if (dummyAdsPopup != nullptr) dummyAdsPopup->ShowAdsPopup(std::move(callback));
}

void DummyAssetsController::HideDummyAdsPopup() {
    if (dummyAdsPopup != nullptr) dummyAdsPopup->HideAdsPopup();
}
