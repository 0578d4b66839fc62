#include "rooms/RoomListCache.h"

#include <algorithm>

namespace rooms {

void RoomListCache::Apply(bool full, const std::vector<RoomInfo>& entries) {
    if (full) list_.clear();
    for (const auto& e : entries) {
        auto it = std::find_if(list_.begin(), list_.end(), [&](const RoomInfo& r) { return r.name == e.name; });
        if (it != list_.end()) list_.erase(it);
        if (!e.removed) {
            auto at = std::find_if(list_.begin(), list_.end(), [&](const RoomInfo& r) { return r.created > e.created; });
            list_.insert(at, e);
        }
    }
}

}  // namespace rooms
