#pragma once
// The built-in settings of a room. Any actor changes them through a property
// update with the reserved keys ("@isOpen", ...), so they travel in the same
// broadcasts as custom properties.

#include <cstdint>
#include <string>

#include "rooms/Protocol.h"

namespace rooms {

struct RoomSettings {
    std::int32_t maxPlayers = 0;  // 0: no limit; counts active and inactive actors
    bool isOpen = true;
    bool isVisible = true;
    std::int32_t playerTtl = 0;     // ms; -1: an inactive actor never expires
    std::int32_t emptyRoomTtl = 0;  // ms

    static bool IsReserved(const std::string& key) { return !key.empty() && key[0] == '@'; }

    // Ok when every reserved key of `changes` is known, of its type and in its range.
    static ResultCode Check(const ValueMap& changes);
    // Applies the reserved keys of `changes` (after Check).
    void Apply(const ValueMap& changes);
    // All settings as reserved keys.
    ValueMap ToMap() const;
};

}  // namespace rooms
