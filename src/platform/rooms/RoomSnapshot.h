#pragma once
// The state of a room handed to an actor that joins or rejoins it.

#include <cstdint>
#include <string>
#include <vector>

#include "rooms/ActorInfo.h"
#include "rooms/RoomSettings.h"

namespace rooms {

struct RoomSnapshot {
    std::string name;
    RoomSettings settings;
    ValueMap properties;
    std::vector<ActorInfo> actors;  // ascending actor number
    int master = 0;
    int you = 0;
    std::int32_t serverTime = 0;

    Value ToValue() const;
    static bool FromValue(const Value& v, RoomSnapshot& out);
};

}  // namespace rooms
