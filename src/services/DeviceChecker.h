#pragma once
// The phone-or-tablet rule: the screen's long side in density-independent
// units against a limit per density bucket.

#include "engine/Behaviour.h"

class DeviceChecker : public engine::Behaviour {
public:
    static inline thread_local DeviceChecker* _util = nullptr;

    void Awake() override { _util = this; }
    void OnDestroy() override {
        if (_util == this) _util = nullptr;
    }

    static bool isPhone(float pixelWidth, float pixelHeight, float DPI);
    // 120, 160, 240 or 320; 0 for a density that is not a number.
    static float getStandardisedDPI(float unstandardisedDPI);
};
