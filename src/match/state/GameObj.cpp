/*
 * Supplies the starting guest name, the four default seats and the lookup from a colour name to
 * its index.
 */
#include "match/state/GameObj.h"

#include <random>

namespace {
// The class may be first used before any device's generator exists.
std::string DefaultPlayerName() {
    std::random_device device;
    return "Guest" + std::to_string(std::uniform_int_distribution<int>(1, 999)(device));
}
}  // namespace

thread_local std::string GameObj::playerName = DefaultPlayerName();

void GameObj::setPlayerData() {
    // Replaces whatever entries are there. The seats follow the order of COLORS, so "Player 3"
    // starts with index 2, GREEN.
    playerData = {player("Player 1", "BLUE"), player("Player 2", "RED"), player("Player 3", "GREEN"),
                  player("Player 4", "YELLOW")};
}

int GameObj::GetColorIndex(const std::string& color) {
    for (int i = 0; i < static_cast<int>(COLORS.size()); ++i)
        if (COLORS[i] == color) return i;
    return -1;
}
