#pragma once
// The real monotonic clock, for the TCP server and clients.

#include <chrono>

#include "rooms/Clock.h"

namespace rooms {

class SteadyClock : public Clock {
public:
    std::int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace rooms
