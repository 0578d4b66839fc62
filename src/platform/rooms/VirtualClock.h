#pragma once
// A clock that moves only when told to: tests share one between the server and
// every client. Reads are safe from any thread.

#include <atomic>

#include "rooms/Clock.h"

namespace rooms {

class VirtualClock : public Clock {
public:
    std::int64_t NowMs() const override { return now_.load(); }
    void Advance(std::int64_t ms) { now_ += ms; }
    void Set(std::int64_t ms) { now_ = ms; }

private:
    std::atomic<std::int64_t> now_{0};
};

}  // namespace rooms
