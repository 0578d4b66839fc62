#pragma once
// The client's copy of the room it is in: settings, properties, actors, master.

#include <string>
#include <vector>

#include "rooms/RoomSnapshot.h"

namespace rooms {

class RoomCopy {
public:
    void Load(RoomSnapshot snapshot) { room_ = std::move(snapshot); }
    void Clear() { room_ = RoomSnapshot{}; }
    bool loaded() const { return room_.you > 0; }

    // A property change of the room (target 0) or of an actor; false when the actor is unknown.
    bool ApplyProperties(int target, const ValueMap& changes);
    void Enter(const ActorInfo& actor);
    // Marks the actor inactive, or removes it; returns what is known of it.
    ActorInfo Leave(int actor, bool inactive);
    void SetMaster(int actor) { room_.master = actor; }

    int you() const { return room_.you; }
    int master() const { return room_.master; }
    const std::string& name() const { return room_.name; }
    const RoomSettings& settings() const { return room_.settings; }
    const ValueMap& properties() const { return room_.properties; }
    const ActorInfo* Find(int actor) const;
    int ActiveCount() const;
    std::vector<ActorInfo> ActiveOthers() const;

private:
    ActorInfo* FindMutable(int actor);
    RoomSnapshot room_;
};

}  // namespace rooms
