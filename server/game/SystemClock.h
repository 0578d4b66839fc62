/*
 * Gives the wall clock in whole microseconds since 1970, so it can jump when the system time is
 * set.
 */
#pragma once
// The machine's real time.

#include <chrono>

#include "Clock.h"

namespace game {

class SystemClock : public Clock {
public:
    std::int64_t NowMicros() const override {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace game
