#pragma once
// The server's "now" as Unix time in microseconds. Presence windows, request
// times, reward days and the rate limit all read it, so tests can move it.

#include <cstdint>

namespace game {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMicros() const = 0;
};

}  // namespace game
