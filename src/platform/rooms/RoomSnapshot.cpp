/*
 * Packs a room's state for a joining actor and rebuilds it from the received value. Settings
 * travel as a map of reserved keys, so decoding runs them through RoomSettings::Check before
 * applying them. A false return can leave `out` partly filled.
 */
#include "rooms/RoomSnapshot.h"

#include "rooms/MapReader.h"

namespace rooms {

Value RoomSnapshot::ToValue() const {
    ValueArray list;
    list.reserve(actors.size());
    for (const auto& a : actors) list.push_back(a.ToValue());
    return ValueMap{{"name", name},         {"settings", settings.ToMap()},  {"props", properties},
                    {"actors", std::move(list)}, {"master", master}, {"you", you},
                    {"time", serverTime}};
}

bool RoomSnapshot::FromValue(const Value& v, RoomSnapshot& out) {
    ValueMap settings;
    ValueArray list;
    std::int32_t master = 0, you = 0;
    bool ok = MapReader(v)
                  .Str("name", out.name)
                  .Map("settings", settings)
                  .Map("props", out.properties)
                  .Array("actors", list)
                  .Int("master", master)
                  .Int("you", you)
                  .Int("time", out.serverTime)
                  .ok();
    if (!ok || RoomSettings::Check(settings) != ResultCode::Ok) return false;
    out.settings.Apply(settings);
    out.master = master;
    out.you = you;
    out.actors.clear();
    for (const auto& a : list) {
        ActorInfo info;
        if (!ActorInfo::FromValue(a, info)) return false;
        out.actors.push_back(std::move(info));
    }
    // Tested last, when all else is stored: a snapshot must name its receiver by a positive actor
    // number, so 0 or less is refused.
    return you > 0;
}

}  // namespace rooms
