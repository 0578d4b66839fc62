#pragma once
// The two parts of a stored leaderboard reply, read leniently: the rows of
// "data"."leaderboard" (an empty array when there are none) and the player's
// own record "data"."position"[0] (an empty object when there is none).

#include "net/LenientJson.h"

namespace LeaderboardReply {

inline const net::Json& Rows(const net::Json& reply) {
    static const net::Json kNone = net::Json::array();
    const net::Json* data = net::LenientJson::Object(reply, "data");
    const net::Json* rows = data != nullptr ? net::LenientJson::Find(*data, "leaderboard") : nullptr;
    return rows != nullptr && rows->is_array() ? *rows : kNone;
}

inline const net::Json& Own(const net::Json& reply) {
    static const net::Json kNone = net::Json::object();
    const net::Json* data = net::LenientJson::Object(reply, "data");
    const net::Json* position = data != nullptr ? net::LenientJson::Find(*data, "position") : nullptr;
    return position != nullptr && position->is_array() && !position->empty() ? (*position)[0] : kNone;
}

}  // namespace LeaderboardReply
