#pragma once
// One room as the lobby lists it.

#include <cstdint>
#include <string>

#include "rooms/Protocol.h"

namespace rooms {

struct RoomInfo {
    std::string name;
    int maxPlayers = 0;
    int playerCount = 0;  // active and inactive actors
    bool isOpen = true;
    bool removed = false;
    std::int64_t created = 0;  // creation order in the lobby

    Value ToValue() const;
    static bool FromValue(const Value& v, RoomInfo& out);
    friend bool operator==(const RoomInfo&, const RoomInfo&) = default;
};

}  // namespace rooms
