#pragma once
// An actor of a room on the server.

#include <cstdint>
#include <memory>
#include <string>

#include "rooms/ActorInfo.h"

namespace rooms {

struct Session;

struct Actor {
    ActorInfo info;
    std::string token;                 // of the connection that created the actor; a rejoin must present it
    std::shared_ptr<Session> session;  // null while inactive
    std::int64_t inactiveSince = 0;
    std::int32_t ttlAtDeparture = 0;
    std::size_t propsBytes = 0;

    bool active() const { return session != nullptr; }
};

}  // namespace rooms
