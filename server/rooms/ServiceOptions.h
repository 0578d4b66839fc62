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
    std::size_t maxCacheBytes = 128 * 1024; // memory per room, apart from its properties; the oldest are dropped
    std::size_t maxRoomBytes = 192 * 1024; // properties of a room and its actors (a join snapshot must fit a frame)

    // Rooms.
    std::int32_t maxPlayerTtlMs = 10 * 60 * 1000;    // longer player TTLs, and -1 (never), are cut to this
    std::int32_t maxEmptyRoomTtlMs = 5 * 60 * 1000;  // likewise for the empty-room TTL
    std::size_t maxRoomsPerNamespace = 20000;
    std::size_t maxRoomsPerAddress = 512;  // live rooms created from one address, per namespace; 0: no limit
    // Lobby entries per room-list page. An entry takes at most about 250
    // bytes (names are at most 128), so a page stays well under a frame.
    std::size_t listPageEntries = 500;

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
