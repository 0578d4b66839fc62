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
    Session(std::uint64_t id, std::shared_ptr<Peer> peer, double rate, double burst, std::int64_t now)
        : id(id), peer(std::move(peer)), limiter(rate, burst), lastHeard(now) {}

    const std::uint64_t id;
    const std::shared_ptr<Peer> peer;

    // Set once by Hello, read-only afterwards (the receive path is sequential per session).
    bool greeted = false;
    std::string userId, nickname, token;
    ValueMap playerProps;
    RoomNamespace* ns = nullptr;
    RateLimiter limiter;
    std::int64_t lastRefusalLog = -1000000;

    std::atomic<std::int64_t> lastHeard;

    // Where the session is; guarded by `mutex` (taken after any room lock).
    std::mutex mutex;
    bool closed = false;
    bool inLobby = false;
    std::shared_ptr<Room> room;
};

}  // namespace rooms
