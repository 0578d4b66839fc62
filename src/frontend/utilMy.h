#pragma once
// The density-based phone test, for the screens that ask this component
// (the rule itself is the device checker's).

#include "engine/Behaviour.h"

class utilMy : public engine::Behaviour {
public:
    static inline thread_local utilMy* _util = nullptr;

    void Awake() override { _util = this; }
    void OnDestroy() override {
        if (_util == this) _util = nullptr;
    }

    static bool isPhone(float pixelWidth, float pixelHeight, float DPI);
    static float getStandardisedDPI(float unstandardisedDPI);
};
