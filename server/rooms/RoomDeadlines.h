#pragma once
// The rooms of a namespace that have a deadline (an inactive actor's expiry or
// the end of an empty room), so the tick looks at those and not at every room.
// Its lock is taken last: rooms report to it while they hold their own.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace rooms {

class Room;

class RoomDeadlines {
public:
    // Room::kNever takes the room off the list.
    void Set(const std::shared_ptr<Room>& room, std::int64_t deadline);
    // The rooms whose deadline has come.
    std::vector<std::shared_ptr<Room>> Due(std::int64_t now);

private:
    std::mutex mutex_;
    std::map<const Room*, std::pair<std::int64_t, std::weak_ptr<Room>>> rooms_;
};

}  // namespace rooms
