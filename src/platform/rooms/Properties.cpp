/*
 * Merges and compares property maps key by key, holding no state of its own.
 */
#include "rooms/Properties.h"

#include "rooms/RoomSettings.h"

namespace rooms {

void Properties::Apply(ValueMap& target, const ValueMap& changes) {
    for (const auto& [key, value] : changes) {
        // Skipped even when the value is null, so a change cannot erase a reserved key here.
        if (RoomSettings::IsReserved(key)) continue;
        if (value.isNull())
            target.erase(key);
        else
            target[key] = value;
    }
}

// Keys of `current` that `expected` leaves out are ignored, so an empty `expected` matches
// anything.
bool Properties::Matches(const ValueMap& current, const ValueMap& expected) {
    for (const auto& [key, value] : expected) {
        auto it = current.find(key);
        const Value& have = it == current.end() ? Value() : it->second;
        if (!(have == value)) return false;
    }
    return true;
}

}  // namespace rooms
