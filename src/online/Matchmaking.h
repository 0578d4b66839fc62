#pragma once
// What a device asks the rooms service for, given the lobby's room list.
//
// A random table's room is named "Random_<entry amount>_<seats>_<k>": the
// device joins the first listed room of its amount and seats that is open and
// not full, else it joins or creates the room with the lowest k not listed,
// so devices that look at the same list meet in one room. A private room is
// "Room_<code>_<seats>", joined or created. Rooms whose join failed are left
// out of later decisions.

#include <set>
#include <string>
#include <vector>

#include "rooms/RoomInfo.h"

namespace online {

class Matchmaking {
public:
    struct Table {
        bool random = true;
        double entryAmount = 0;
        int seats = 2;
        double roomCode = 0;
    };
    struct Decision {
        enum class Kind { None, Join, JoinOrCreate } kind = Kind::None;
        std::string room;
        friend bool operator==(const Decision&, const Decision&) = default;
    };

    // "Room_<code>_<seats>", the code in its shortest decimal form.
    static std::string PrivateRoomName(double roomCode, int seats);
    // "Random_<amount>_<seats>_", which every room of that table starts with.
    static std::string RandomRoomPrefix(double entryAmount, int seats);
    // A number in its shortest decimal form without exponent ("12345678", "2.5").
    static std::string Decimal(double value);

    static Decision Decide(const Table& table, const std::vector<rooms::RoomInfo>& rooms,
                           const std::set<std::string>& failed);
};

}  // namespace online
