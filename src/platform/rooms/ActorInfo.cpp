#include "rooms/ActorInfo.h"

#include "rooms/MapReader.h"

namespace rooms {

Value ActorInfo::ToValue() const {
    return ValueMap{{"n", number}, {"userId", userId}, {"nick", nickname}, {"props", properties}, {"active", active}};
}

bool ActorInfo::FromValue(const Value& v, ActorInfo& out) {
    std::int32_t n = 0;
    bool ok = MapReader(v)
                  .Int("n", n)
                  .Str("userId", out.userId)
                  .Str("nick", out.nickname)
                  .Map("props", out.properties)
                  .Bool("active", out.active)
                  .ok();
    out.number = n;
    return ok && n > 0;
}

}  // namespace rooms
