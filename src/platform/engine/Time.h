#pragma once
// Game time. The clock counts whole ticks of a fixed step (1/60 s), on the
// virtual clock of the headless host and paced to real time on the desktop.
// Scaled time advances by timeScale ticks per frame; timeScale 0 freezes it
// (invocations, scaled waits and tweens that are not unscaled) while unscaled
// time and real-time waits go on.
//
// A delay in seconds becomes a whole number of ticks, rounded up, with a
// tolerance of 1e-4 tick so that 0.1f means six ticks. Anything due at a time
// fires on the first frame whose time reaches it.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr int kTicksPerSecond = 60;
    static constexpr double kStep = 1.0 / kTicksPerSecond;

    static float deltaTime();           // scaled, this frame
    static float unscaledDeltaTime();   // one step
    static float time();                // scaled seconds since start
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    static double SecondsToTicks(double seconds);
};

}  // namespace engine
