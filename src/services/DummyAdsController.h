#pragma once
// The test popup that imitates a rewarded ad: it holds the caller's answer
// callback, and its two buttons answer true (watched) or false (not) once,
// then close it. It opens only while the build's test-ad switch is on, so a
// live build never pays through it. Opening and closing are at once, by
// scale.

#include <functional>

#include "engine/Behaviour.h"

class DummyAdsController : public engine::Behaviour {
public:
    std::function<void(bool)> _adsStatus;

    void ShowAdsPopup(std::function<void(bool)> callback);
    void HideAdsPopup();
    void OnAdSuccess() { Answer(true); }
    void OnAdFailed() { Answer(false); }

private:
    void Answer(bool watched);
};
