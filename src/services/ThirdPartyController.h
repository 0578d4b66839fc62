#pragma once
// The settings record and services hub, kept for the whole run. Holds what
// the match reads: the analytics call and the reward values.

#include <string>

#include "engine/Behaviour.h"

class ThirdPartyController : public engine::Behaviour {
public:
    static inline thread_local ThirdPartyController* _instance = nullptr;

    int computerWinCoins = 500;
    int fasterWinCoins = 500;
    bool isGameOverInterstitial = false;
    std::string gameOverShareText;

    void Awake() override;
    void OnDestroy() override;

    // One named analytics event.
    void LogEvents(const std::string& eventName);
};
