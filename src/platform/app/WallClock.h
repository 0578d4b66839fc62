#pragma once
// The device's wall clock: Unix time, and the local time of day. A test may
// set it for the calling thread's device: from then on it starts at the time
// given and runs on with the engine's unscaled clock, so it follows the
// virtual clock of a headless host (and may be set back or forward at any
// moment). Unset, it is the system's clock.

namespace app {

class WallClock {
public:
    static constexpr double kSecondsPerDay = 24 * 3600;

    // Seconds since 1970-01-01 UTC, with their fraction.
    static double UnixSeconds();
    // Seconds since local midnight, whole seconds, 0 to 86399.
    static double SecondsOfDay();

    static void SetUnixSeconds(double seconds);
    // Today's date at `secondsOfDay` after local midnight.
    static void SetSecondsOfDay(double secondsOfDay);
    static void UseSystemClock();
};

}  // namespace app
