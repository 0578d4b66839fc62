#pragma once
// The persistent holder of the test-ad popup (DummyAdsController.h); a later
// copy destroys itself. No screen of the game opens the popup.

#include <functional>

#include "engine/Behaviour.h"

class DummyAdsController;

class DummyAssetsController : public engine::Behaviour {
public:
    static inline thread_local DummyAssetsController* instance = nullptr;

    DummyAdsController* dummyAdsPopup = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ShowDummyAdsPopup(std::function<void(bool)> callback);
    void HideDummyAdsPopup();
};
