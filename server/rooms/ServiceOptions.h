#pragma once
// The server's time-outs and limits; tests use short and small ones.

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

    // Connections.
    std::size_t maxConnections = 50000;      // in all
    std::size_t maxPerAddress = 512;         // from one address; 0: no limit
    std::int64_t helloTimeoutMs = 5000;      // a connection that has not greeted by then is closed
    std::size_t maxQueuedBytes = 8 * 1024 * 1024;  // a peer that does not read is closed past this
    std::int64_t closeTimeoutMs = 5000;      // a closed connection's queued bytes are dropped after this

    // Namespaces.
    std::size_t maxNamespaces = 1000;
    std::int64_t namespaceIdleMs = 60000;    // one with no sessions and no rooms this long is freed
};

}  // namespace rooms
