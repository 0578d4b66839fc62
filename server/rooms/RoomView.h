#pragma once
// A copy of a room's state for inspection (tests, logs).

#include <cstdint>
#include <string>
#include <vector>

#include "rooms/ActorInfo.h"
#include "rooms/RoomSettings.h"

namespace rooms {

struct CachedEvent {
    std::int64_t seq = 0;
    int sender = 0;
    int code = 0;
    Value content;
    std::size_t bytes = 0;  // what it counts against the cache budget: the memory it holds, at least its frame
};

struct RoomView {
    std::string name;
    RoomSettings settings;
    ValueMap properties;
    std::vector<ActorInfo> actors;  // ascending actor number; `active` tells inactive ones
    int master = 0;
    std::vector<CachedEvent> cache;
    std::size_t cacheBytes = 0;
    std::uint64_t eventsSent = 0;  // event messages sent to actors, in all
    std::int64_t seq = 0;

    const ActorInfo* FindActor(int number) const {
        for (const auto& a : actors)
            if (a.number == number) return &a;
        return nullptr;
    }
};

}  // namespace rooms
