// What a device asks for, given the lobby's list: random tables only meet
// rooms of their own amount and size, never a private room.
#include "online/Matchmaking.h"

#include <gtest/gtest.h>

using online::Matchmaking;
using Kind = Matchmaking::Decision::Kind;

namespace {

// Passing the same number for maxPlayers and playerCount makes a full room. isOpen defaults to
// true, so only the case about closed rooms spells it out.
rooms::RoomInfo Room(std::string name, int maxPlayers, int playerCount, bool isOpen = true) {
    rooms::RoomInfo r;
    r.name = std::move(name);
    r.maxPlayers = maxPlayers;
    r.playerCount = playerCount;
    r.isOpen = isOpen;
    return r;
}

// The leading true marks a random table and the final 0 is its unused room code. The private cases
// write their braces out, as in {false, 500, 3, 12345678}.
Matchmaking::Table Random(double amount, int seats) { return {true, amount, seats, 0}; }

}  // namespace

// Each row is one independent call of Decide, which gets everything it needs as arguments, so no
// device or server is involved. A random table yields Join for a listed room that fits and has a
// free seat, otherwise JoinOrCreate under the lowest number neither listed nor failed. With
// Random_500_2_2 and Random_500_2_1 both full, the answer is Random_500_2_3, whatever the list's
// order.
TEST(Matchmaking, TheDecisionOverRoomLists) {
    struct Case {
        const char* what;
        Matchmaking::Table table;
        std::vector<rooms::RoomInfo> list;
        // Names that were already asked for in vain. They count as taken even when the list lacks
        // them: with an empty list and Random_500_2_1 in here, the next request is for
        // Random_500_2_2.
        std::set<std::string> failed;
        // Kind and room name are compared together. A bare {} is the default Decision, expected
        // when a private table's only possible name has already failed.
        Matchmaking::Decision expected;
    };
    // The amount is part of the name as written, so 500 must match neither 5000 nor 50, and 2.5
    // keeps its fraction. A listed name still uses up its number when its room is unfit:
    // Random_500_3_1 with four seats pushes a three-seat table on to Random_500_3_2.
    const Case cases[] = {
        {"empty list", Random(500, 2), {}, {}, {Kind::JoinOrCreate, "Random_500_2_1"}},
        {"an open room of the table", Random(500, 2), {Room("Random_500_2_1", 2, 1)}, {}, {Kind::Join, "Random_500_2_1"}},
        {"full and closed rooms are passed",
         Random(500, 2),
         {Room("Random_500_2_1", 2, 2), Room("Random_500_2_2", 2, 1, false), Room("Random_500_2_3", 2, 1)},
         {},
         {Kind::Join, "Random_500_2_3"}},
        {"the lowest free number", Random(500, 2), {Room("Random_500_2_2", 2, 2), Room("Random_500_2_1", 2, 2)}, {},
         {Kind::JoinOrCreate, "Random_500_2_3"}},
        {"a private room of the same size is not taken", Random(500, 2), {Room("Room_12345678_2", 2, 1)}, {},
         {Kind::JoinOrCreate, "Random_500_2_1"}},
        {"another amount is not taken", Random(500, 2), {Room("Random_5000_2_1", 2, 1), Room("Random_50_2_1", 2, 1)}, {},
         {Kind::JoinOrCreate, "Random_500_2_1"}},
        {"another size is not taken", Random(500, 3), {Room("Random_500_4_1", 4, 1)}, {},
         {Kind::JoinOrCreate, "Random_500_3_1"}},
        {"a room whose size disagrees with its name", Random(500, 3), {Room("Random_500_3_1", 4, 1)}, {},
         {Kind::JoinOrCreate, "Random_500_3_2"}},
        {"a failed join is left out", Random(500, 2), {Room("Random_500_2_1", 2, 1)}, {"Random_500_2_1"},
         {Kind::JoinOrCreate, "Random_500_2_2"}},
        {"a failed create that the list does not show yet", Random(500, 2), {}, {"Random_500_2_1"},
         {Kind::JoinOrCreate, "Random_500_2_2"}},
        {"a fractional amount", Random(2.5, 4), {}, {}, {Kind::JoinOrCreate, "Random_2.5_4_1"}},
        {"private: join or create by code and size", {false, 500, 3, 12345678},
         {Room("Random_500_3_1", 3, 1), Room("Room_12345678_2", 2, 1)}, {}, {Kind::JoinOrCreate, "Room_12345678_3"}},
        {"private: a large code keeps its digits", {false, 0, 4, 10000000}, {}, {}, {Kind::JoinOrCreate, "Room_10000000_4"}},
        {"private: a failed room is not asked again", {false, 0, 2, 12345678}, {}, {"Room_12345678_2"}, {}},
        {"random: a private room in the failed set changes nothing", Random(0, 2), {}, {"Room_12345678_2"},
         {Kind::JoinOrCreate, "Random_0_2_1"}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and c.what names the row that failed.
    for (const Case& c : cases) EXPECT_EQ(Matchmaking::Decide(c.table, c.list, c.failed), c.expected) << c.what;
}
