/*
 * Turns a room's creation options into a value map and back. Settings travel here under plain
 * names such as "maxPlayers", so the decoder tests their ranges itself, and a custom property
 * whose key begins with '@' is refused. `out` is filled during the reading, so after a false
 * return it may hold part of the input.
 */
#include "rooms/RoomOptions.h"

#include "rooms/MapReader.h"

namespace rooms {

ValueMap RoomOptions::ToValue() const {
    ValueArray listed(lobbyListedKeys.begin(), lobbyListedKeys.end());
    return {{"maxPlayers", settings.maxPlayers},
            {"isOpen", settings.isOpen},
            {"isVisible", settings.isVisible},
            {"playerTtl", settings.playerTtl},
            {"emptyRoomTtl", settings.emptyRoomTtl},
            {"props", initialProperties},
            {"lobbyListedKeys", std::move(listed)},
            {"cleanupCacheOnLeave", cleanupCacheOnLeave}};
}

bool RoomOptions::FromValue(const Value& v, RoomOptions& out) {
    ValueArray listed;
    bool ok = MapReader(v)
                  .Int("maxPlayers", out.settings.maxPlayers)
                  .Bool("isOpen", out.settings.isOpen)
                  .Bool("isVisible", out.settings.isVisible)
                  .Int("playerTtl", out.settings.playerTtl)
                  .Int("emptyRoomTtl", out.settings.emptyRoomTtl)
                  .Map("props", out.initialProperties)
                  .Array("lobbyListedKeys", listed)
                  .Bool("cleanupCacheOnLeave", out.cleanupCacheOnLeave)
                  .ok();
    // -1 passes for playerTtl, where it means no expiry; the other two numbers stop at 0.
    if (!ok || out.settings.maxPlayers < 0 || out.settings.playerTtl < -1 || out.settings.emptyRoomTtl < 0)
        return false;
    for (const auto& [key, value] : out.initialProperties)
        if (RoomSettings::IsReserved(key)) return false;
    out.lobbyListedKeys.clear();
    for (const auto& k : listed) {
        // The array may mix types, and a single element that is not a string fails the whole
        // value.
        if (!k.isString()) return false;
        out.lobbyListedKeys.push_back(k.asString());
    }
    return true;
}

}  // namespace rooms
