#pragma once
// One actor of a room as peers see it.

#include <string>

#include "rooms/Protocol.h"

namespace rooms {

struct ActorInfo {
    int number = 0;
    std::string userId;
    std::string nickname;
    ValueMap properties;
    bool active = true;

    Value ToValue() const;
    static bool FromValue(const Value& v, ActorInfo& out);
};

}  // namespace rooms
