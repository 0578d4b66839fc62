#pragma once
// The server's time-outs and limits; tests use short ones.

#include <cstddef>
#include <cstdint>

namespace rooms {

struct ServiceOptions {
    std::int64_t serverTimeoutMs = 20000;  // no message from a client for this long closes it
    std::int64_t listIntervalMs = 1000;    // room-list changes are sent at most this often (0: at once)
    double messagesPerSecond = 50;         // per connection, sustained
    double messageBurst = 100;             // per connection, at once
    std::size_t maxCachedEvents = 4096;    // per room; the oldest are dropped
    std::size_t maxRoomBytes = 192 * 1024; // properties of a room and its actors (a join snapshot must fit a frame)
};

}  // namespace rooms
