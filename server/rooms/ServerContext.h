#pragma once
// What every part of the server shares: the clock, the options and the start time.

#include <algorithm>
#include <cstdint>

#include "ServiceOptions.h"
#include "rooms/Clock.h"
#include "rooms/Protocol.h"

namespace rooms {

struct ServerContext {
    ServerContext(const Clock& clock, ServiceOptions options)
        : clock(clock), options(Fitted(options)), startMs(clock.NowMs()) {}

    // The options with the cache budget lowered, if need be, so that a
    // joiner's snapshot, its cache replay and one more frame fit its send queue.
    static ServiceOptions Fitted(ServiceOptions o) {
        std::size_t room = o.maxRoomBytes + 2 * kMaxFrame;
        o.maxCacheBytes = std::min(o.maxCacheBytes, o.maxQueuedBytes > room ? o.maxQueuedBytes - room : 0);
        return o;
    }

    std::int64_t Now() const { return clock.NowMs(); }
    // Milliseconds since the server started, wrapping in 32 bits.
    std::int32_t ServerTime() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Now() - startMs)); }

    const Clock& clock;
    const ServiceOptions options;
    const std::int64_t startMs;
};

}  // namespace rooms
