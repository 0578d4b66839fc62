#pragma once
// The lobby's room list as the client keeps it: every listed room, oldest first.

#include <vector>

#include "rooms/RoomInfo.h"

namespace rooms {

class RoomListCache {
public:
    // A full list replaces the cache; a change adds, updates or removes entries.
    void Apply(bool full, const std::vector<RoomInfo>& entries);
    void Clear() { list_.clear(); }
    const std::vector<RoomInfo>& list() const { return list_; }

private:
    std::vector<RoomInfo> list_;
};

}  // namespace rooms
