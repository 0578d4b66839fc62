#pragma once
// The lobby's room list as the client keeps it: every listed room, oldest
// first. The server sends a full list or a change in pages; the pages gather
// here until the last one, so the list is only ever seen whole.

#include <vector>

#include "rooms/RoomInfo.h"

namespace rooms {

class RoomListCache {
public:
    // One page. A full list replaces the cache; a change adds, updates or
    // removes entries. True when the page was the last: the list is whole again.
    bool Apply(bool full, bool last, std::vector<RoomInfo> entries);
    void Clear();
    const std::vector<RoomInfo>& list() const { return list_; }

private:
    std::vector<RoomInfo> list_;
    std::vector<RoomInfo> gathered_;  // pages before the last
};

}  // namespace rooms
