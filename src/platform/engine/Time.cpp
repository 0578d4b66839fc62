/*
 * Reads the current World's clock and turns its ticks into float seconds with the fixed step;
 * delays in seconds go the other way.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {

float Time::deltaTime() { return static_cast<float>(World::Current().clock().scaledDelta * kStep); }
float Time::unscaledDeltaTime() { return static_cast<float>(kStep); }
float Time::time() { return static_cast<float>(World::Current().clock().scaledTicks * kStep); }
float Time::unscaledTime() { return static_cast<float>(World::Current().clock().ticks * kStep); }
float Time::realtimeSinceStartup() { return unscaledTime(); }
int Time::frameCount() { return static_cast<int>(World::Current().clock().frame); }
float Time::timeScale() { return World::Current().clock().timeScale; }
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = std::max(0.f, scale); }

double Time::SecondsToTicks(double seconds) {
    if (!(seconds > 0)) return 0;  // also catches NaN
    // 0.1f widens to about 0.1000000015, which is 6.00000009 ticks; taking off the tolerance makes
    // ceil give 6, not 7.
    return std::ceil(seconds * kTicksPerSecond - 1e-4);
}

}  // namespace engine
