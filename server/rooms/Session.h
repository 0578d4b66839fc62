#pragma once
// One client connection on the server: who it is (after Hello) and where it is.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Peer.h"
#include "RateLimiter.h"
#include "rooms/Protocol.h"

namespace rooms {

class Room;
class RoomNamespace;

struct Session {
    Session(std::uint64_t id, std::size_t slot, std::shared_ptr<Peer> peer, std::string address, double rate,
            double burst)
        : id(id), slot(slot), peer(std::move(peer)), address(std::move(address)), limiter(rate, burst) {}

    const std::uint64_t id;
    const std::size_t slot;  // in the service's HeardTimes
    const std::shared_ptr<Peer> peer;
    const std::string address;

    // Set once by Hello, read-only afterwards (the receive path is sequential per session).
    std::atomic<bool> greeted = false;  // the Hello deadline reads it from the tick
    std::string userId, nickname, token;
    ValueMap playerProps;
    std::shared_ptr<RoomNamespace> ns;
    RateLimiter limiter;
    std::int64_t lastRefusalLog = -1000000;

    // Where the session is; guarded by `mutex` (taken after any room lock).
    std::mutex mutex;
    bool closed = false;
    bool inLobby = false;
    std::shared_ptr<Room> room;
};

}  // namespace rooms
