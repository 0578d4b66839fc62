/*
 * Keeps one deadline per room under a single mutex, holding rooms by weak pointer so that an entry
 * does not keep a room alive.
 */
#include "RoomDeadlines.h"

#include "Room.h"

namespace rooms {

void RoomDeadlines::Set(const std::shared_ptr<Room>& room, std::int64_t deadline) {
    std::lock_guard lock(mutex_);
    if (deadline == Room::kNever)
        rooms_.erase(room.get());
    else
        rooms_[room.get()] = {deadline, room};
}

std::vector<std::shared_ptr<Room>> RoomDeadlines::Due(std::int64_t now) {
    std::vector<std::shared_ptr<Room>> due;
    std::lock_guard lock(mutex_);
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        auto room = it->second.second.lock();
        if (!room) {
            it = rooms_.erase(it);
            continue;
        }
        // The entry stays listed until the room sets another deadline or kNever, so later calls
        // return it again.
        if (it->second.first <= now) due.push_back(std::move(room));
        ++it;
    }
    return due;
}

}  // namespace rooms
