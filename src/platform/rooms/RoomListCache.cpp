/*
 * Collects pages in gathered_ and, on the last one, merges them into list_, which stays sorted by
 * `created`.
 */
#include "rooms/RoomListCache.h"

#include <algorithm>

namespace rooms {

bool RoomListCache::Apply(bool full, bool last, std::vector<RoomInfo> entries) {
    gathered_.insert(gathered_.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    if (!last) return false;
    std::vector<RoomInfo> page = std::move(gathered_);
    gathered_.clear();
    auto older = [](const RoomInfo& a, const RoomInfo& b) { return a.created < b.created; };
    // Only the last page's `full` decides; the flag on earlier pages is not looked at.
    if (full) {
        std::erase_if(page, [](const RoomInfo& r) { return r.removed; });
        std::stable_sort(page.begin(), page.end(), older);
        list_ = std::move(page);
        return true;
    }
    for (auto& e : page) {
        auto it = std::find_if(list_.begin(), list_.end(), [&](const RoomInfo& r) { return r.name == e.name; });
        // Erased first, so an updated room is not listed twice and moves if its `created` differs:
        // among 1, 2 and 4, a 3 goes before 4.
        if (it != list_.end()) list_.erase(it);
        if (!e.removed) list_.insert(std::upper_bound(list_.begin(), list_.end(), e, older), std::move(e));
    }
    return true;
}

void RoomListCache::Clear() {
    list_.clear();
    gathered_.clear();
}

}  // namespace rooms
