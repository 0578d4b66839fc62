/*
 * Turns a table and the lobby's room list into a single request for the rooms service, keeping no
 * state between calls. Both name builders pass their number through Decimal, so equal amounts give
 * equal names.
 */
#include "online/Matchmaking.h"

#include <charconv>

namespace online {

std::string Matchmaking::Decimal(double value) {
    // The largest double has 309 digits in fixed form, so the text fits the buffer.
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string Matchmaking::PrivateRoomName(double roomCode, int seats) {
    return "Room_" + Decimal(roomCode) + "_" + std::to_string(seats);
}

std::string Matchmaking::RandomRoomPrefix(double entryAmount, int seats) {
    return "Random_" + Decimal(entryAmount) + "_" + std::to_string(seats) + "_";
}

Matchmaking::Decision Matchmaking::Decide(const Table& table, const std::vector<rooms::RoomInfo>& rooms,
                                          const std::set<std::string>& failed) {
    if (!table.random) {
        const std::string name = PrivateRoomName(table.roomCode, table.seats);
        if (failed.count(name) != 0) return {};
        return {Decision::Kind::JoinOrCreate, name};
    }
    const std::string prefix = RandomRoomPrefix(table.entryAmount, table.seats);
    // Full and closed rooms count as taken too. With numbers 1 and 2 listed but not joinable and 3
    // failed, the loop below settles on 4.
    std::set<std::string> taken = failed;
    for (const rooms::RoomInfo& room : rooms) {
        if (room.name.rfind(prefix, 0) != 0) continue;
        taken.insert(room.name);
        if (failed.count(room.name) == 0 && room.isOpen && room.playerCount < room.maxPlayers &&
            room.maxPlayers == table.seats)
            return {Decision::Kind::Join, room.name};
    }
    for (int k = 1;; ++k) {
        const std::string name = prefix + std::to_string(k);
        if (taken.count(name) == 0) return {Decision::Kind::JoinOrCreate, name};
    }
}

}  // namespace online
