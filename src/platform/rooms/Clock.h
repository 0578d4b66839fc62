#pragma once
// Milliseconds for the rooms service; tests share one virtual clock between the
// server and every client.

#include <cstdint>

namespace rooms {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
};

}  // namespace rooms
