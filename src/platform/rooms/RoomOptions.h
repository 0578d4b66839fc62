#pragma once
// The options of a room at its creation.

#include <string>
#include <vector>

#include "rooms/RoomSettings.h"

namespace rooms {

struct RoomOptions {
    RoomSettings settings;
    ValueMap initialProperties;
    std::vector<std::string> lobbyListedKeys;
    bool cleanupCacheOnLeave = true;

    ValueMap ToValue() const;
    // False when a field has the wrong type or a value is out of range.
    static bool FromValue(const Value& v, RoomOptions& out);
};

}  // namespace rooms
