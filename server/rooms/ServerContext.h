#pragma once
// What every part of the server shares: the clock, the options and the start time.

#include <cstdint>

#include "ServiceOptions.h"
#include "rooms/Clock.h"

namespace rooms {

struct ServerContext {
    ServerContext(const Clock& clock, ServiceOptions options)
        : clock(clock), options(options), startMs(clock.NowMs()) {}

    std::int64_t Now() const { return clock.NowMs(); }
    // Milliseconds since the server started, wrapping in 32 bits.
    std::int32_t ServerTime() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Now() - startMs)); }

    const Clock& clock;
    const ServiceOptions options;
    const std::int64_t startMs;
};

}  // namespace rooms
