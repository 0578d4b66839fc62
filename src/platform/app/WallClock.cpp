/*
 * Reads the system clock until a set point is stored, then adds the unscaled time passed since
 * that moment to the stored time. The set point is thread-local, so other threads keep their own
 * clock.
 */
#include "app/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/Time.h"

namespace app {
namespace {

struct SetPoint {
    double unixSeconds;
    double unscaledAtSet;
};
thread_local std::optional<SetPoint> setPoint;

double SystemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Local(double unixSeconds) {
    // Rounds down rather than toward zero, so -0.5 belongs to second -1.
    const auto whole = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&whole, &local);
    return local;
}

}  // namespace

double WallClock::UnixSeconds() {
    if (!setPoint) return SystemSeconds();
    return setPoint->unixSeconds + (engine::Time::unscaledTime() - setPoint->unscaledAtSet);
}

double WallClock::SecondsOfDay() {
    const std::tm local = Local(UnixSeconds());
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

void WallClock::SetUnixSeconds(double seconds) { setPoint = SetPoint{seconds, engine::Time::unscaledTime()}; }

void WallClock::SetSecondsOfDay(double secondsOfDay) {
    const double now = UnixSeconds();
    // Whole seconds minus the seconds of the day give local midnight: at 10:00:05.7, setting 3600
    // drops the .7, takes off 36005 and lands on 01:00:00.
    SetUnixSeconds(std::floor(now) - SecondsOfDay() + secondsOfDay);
}

void WallClock::UseSystemClock() { setPoint.reset(); }

}  // namespace app
