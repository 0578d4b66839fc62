/*
 * Applies changes to the loaded snapshot and answers lookups from it. Actors are found by number
 * with a linear search, and Enter keeps their list in ascending order.
 */
#include "rooms/RoomCopy.h"

#include <algorithm>

#include "rooms/Properties.h"

namespace rooms {

bool RoomCopy::ApplyProperties(int target, const ValueMap& changes) {
    if (target == 0) {
        Properties::Apply(room_.properties, changes);
        // Both calls get the whole map: Properties::Apply skips the reserved keys, so those can
        // take effect only through the settings.
        room_.settings.Apply(changes);
        return true;
    }
    ActorInfo* a = FindMutable(target);
    if (!a) return false;
    Properties::Apply(a->properties, changes);
    return true;
}

void RoomCopy::Enter(const ActorInfo& actor) {
    if (ActorInfo* a = FindMutable(actor.number)) {
        *a = actor;
        return;
    }
    // Inserting before the first higher number keeps the order: 3 arriving among 1, 2 and 5 goes
    // before 5.
    auto at = std::find_if(room_.actors.begin(), room_.actors.end(),
                           [&](const ActorInfo& a) { return a.number > actor.number; });
    room_.actors.insert(at, actor);
}

ActorInfo RoomCopy::Leave(int actor, bool inactive) {
    ActorInfo known;
    known.number = actor;
    auto it = std::find_if(room_.actors.begin(), room_.actors.end(), [&](const ActorInfo& a) { return a.number == actor; });
    if (it == room_.actors.end()) {
        // An unknown actor yields just its number, marked inactive, and the list stays as it was.
        known.active = false;
        return known;
    }
    // Cleared before the copy, so the returned record is inactive even when the entry is then
    // erased.
    it->active = false;
    known = *it;
    if (!inactive) room_.actors.erase(it);
    return known;
}

const ActorInfo* RoomCopy::Find(int actor) const {
    for (const auto& a : room_.actors)
        if (a.number == actor) return &a;
    return nullptr;
}

ActorInfo* RoomCopy::FindMutable(int actor) { return const_cast<ActorInfo*>(Find(actor)); }

int RoomCopy::ActiveCount() const {
    return static_cast<int>(std::count_if(room_.actors.begin(), room_.actors.end(), [](const ActorInfo& a) { return a.active; }));
}

std::vector<ActorInfo> RoomCopy::ActiveOthers() const {
    std::vector<ActorInfo> list;
    for (const auto& a : room_.actors)
        if (a.active && a.number != room_.you) list.push_back(a);
    return list;
}

}  // namespace rooms
