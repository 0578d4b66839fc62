/*
 * Validates and applies changes to a room's built-in settings, which arrive in the same map as
 * custom properties. A table gives the type and lower bound of each reserved key. Check tests a
 * whole map against it and changes nothing; Apply then writes the values into the members.
 */
#include "rooms/RoomSettings.h"

namespace rooms {
namespace {
enum class Kind { Bool, Int };
struct Key {
    const char* name;
    Kind kind;
    std::int64_t min = 0;  // for Int; the same ranges as at creation
};
constexpr Key kKeys[] = {{"@maxPlayers", Kind::Int, 0}, {"@isOpen", Kind::Bool}, {"@isVisible", Kind::Bool},
                         {"@playerTtl", Kind::Int, -1}, {"@emptyRoomTtl", Kind::Int, 0}};

const Key* Find(const std::string& name) {
    for (const auto& k : kKeys)
        if (name == k.name) return &k;
    return nullptr;
}
}  // namespace

ResultCode RoomSettings::Check(const ValueMap& changes) {
    for (const auto& [key, value] : changes) {
        // Custom keys pass unchecked, while an '@' key that is not in the table fails the whole
        // map.
        if (!IsReserved(key)) continue;
        const Key* k = Find(key);
        if (!k) return ResultCode::InvalidValue;
        // Requiring an Int32 keeps the narrowing casts in Apply lossless. A value of -1 fits
        // "@playerTtl", whose minimum is -1, but not "@maxPlayers", whose minimum is 0.
        bool fits = k->kind == Kind::Bool ? value.isBool() : value.isInt32() && value.asInt() >= k->min;
        if (!fits) return ResultCode::InvalidValue;
    }
    return ResultCode::Ok;
}

void RoomSettings::Apply(const ValueMap& changes) {
    for (const auto& [key, value] : changes) {
        if (key == "@maxPlayers") maxPlayers = static_cast<std::int32_t>(value.asInt(maxPlayers));
        else if (key == "@isOpen") isOpen = value.asBool(isOpen);
        else if (key == "@isVisible") isVisible = value.asBool(isVisible);
        else if (key == "@playerTtl") playerTtl = static_cast<std::int32_t>(value.asInt(playerTtl));
        else if (key == "@emptyRoomTtl") emptyRoomTtl = static_cast<std::int32_t>(value.asInt(emptyRoomTtl));
    }
}

ValueMap RoomSettings::ToMap() const {
    return {{"@maxPlayers", maxPlayers}, {"@isOpen", isOpen}, {"@isVisible", isVisible},
            {"@playerTtl", playerTtl}, {"@emptyRoomTtl", emptyRoomTtl}};
}

}  // namespace rooms
