#pragma once
// The build switches, kept for the whole run.

#include "engine/Behaviour.h"

class BuildSettings : public engine::Behaviour {
public:
    static inline thread_local BuildSettings* instance = nullptr;
    bool ifTestAdOn = false;
    bool enableLogViewer = false;
    bool diceCheatOn = false;

    void Awake() override;
    void OnDestroy() override;
};
