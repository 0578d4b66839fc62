/*
 * Converts a room to and from a value map, with the same keys in both directions.
 */
#include "rooms/RoomInfo.h"

#include "rooms/MapReader.h"

namespace rooms {

Value RoomInfo::ToValue() const {
    return ValueMap{{"name", name},         {"maxPlayers", maxPlayers}, {"playerCount", playerCount},
                    {"isOpen", isOpen},     {"removed", removed},       {"created", created}};
}

bool RoomInfo::FromValue(const Value& v, RoomInfo& out) {
    // The counts go through locals that start at 0, so a missing key sets them to 0, while the
    // other fields keep what `out` held.
    std::int32_t maxPlayers = 0, count = 0;
    bool ok = MapReader(v)
                  .Str("name", out.name)
                  .Int("maxPlayers", maxPlayers)
                  .Int("playerCount", count)
                  .Bool("isOpen", out.isOpen)
                  .Bool("removed", out.removed)
                  .Int64("created", out.created)
                  .ok();
    out.maxPlayers = maxPlayers;
    out.playerCount = count;
    return ok;
}

}  // namespace rooms
