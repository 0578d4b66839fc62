/*
 * Copies a chosen part of GameObj to the preference store and back, using the same keys both ways.
 * The integer fields go through small tables that pair a key with a field and its range, so saving
 * and loading cannot drift apart. Loading leaves a field as it was when its key is absent or its
 * value is refused. Seats are restored only into entries that GameObj::playerData already has.
 */
#include "match/state/SaveData.h"

#include <climits>
#include <string>
#include <vector>

#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"

using prefs::PlayerPrefs;

namespace {
// The integer keys after the player slots, in store order, with their fields.
// The seat counts size the board's arrays, so a stored value outside their
// range is not taken.
struct IntKey {
    const char* key;
    // Points at the calling thread's copy of the field, since GameObj's fields are thread_local;
    // the tables are therefore built anew on each call and not kept.
    int* field;
    int low = INT_MIN;
    int high = INT_MAX;
};
std::vector<IntKey> CountKeys() {
    return {{"numOfPlayers", &GameObj::numOfPlayers, 2, 4}, {"numOfComPlayers", &GameObj::numOfComPlayers, 1, 3},
            {"UserWins", &GameObj::winCount}, {"UserLose", &GameObj::loseCount}};
}
std::vector<IntKey> WinKeys() {
    return {{"user2PWins", &GameObj::user2PWins}, {"user3PWins", &GameObj::user3PWins},
            {"user4PWins", &GameObj::user4PWins}, {"UserMatches", &GameObj::userMatches}};
}
void Load(const IntKey& k) {
    if (!PlayerPrefs::HasKey(k.key)) return;
    const int v = PlayerPrefs::GetInt(k.key);
    // A refused value leaves the field alone: a stored numOfPlayers of 5 keeps the present count.
    if (v >= k.low && v <= k.high) *k.field = v;
}
}  // namespace

void SaveData::SaveLocalData() {
    for (int n = 1; n <= 4; ++n) {
        // With fewer than four seats, the keys of the missing ones keep what an earlier save
        // wrote.
        if (n > static_cast<int>(GameObj::playerData.size())) break;
        const auto& entry = GameObj::playerData[n - 1];
        PlayerPrefs::SetString("Player" + std::to_string(n), entry.Name);
        PlayerPrefs::SetString("Color" + std::to_string(n), entry.Color);
    }
    for (const auto& k : CountKeys()) PlayerPrefs::SetInt(k.key, *k.field);
    PlayerPrefs::SetString("SelectedColor", GameObj::SelectedColor);
    PlayerPrefs::SetString("PlayerName", GameObj::playerName);
    for (const auto& k : WinKeys()) PlayerPrefs::SetInt(k.key, *k.field);
    PlayerPrefs::SetInt("IsFreshUser", GameObj::isFreshUser ? 1 : 0);
}

void SaveData::LoadSavedData() {
    for (int n = 1; n <= 4; ++n) {
        const std::string nameKey = "Player" + std::to_string(n);
        // A slot without a stored name is skipped whole, its colour included.
        if (!PlayerPrefs::HasKey(nameKey) || n > static_cast<int>(GameObj::playerData.size())) continue;
        auto& entry = GameObj::playerData[n - 1];
        entry.Name = PlayerPrefs::GetString(nameKey);
        // A stored colour outside the four names would index the per-colour
        // tables with -1 later on; such a slot keeps its colour.
        const std::string color = PlayerPrefs::GetString("Color" + std::to_string(n));
        if (GameObj::GetColorIndex(color) >= 0) entry.Color = color;
    }
    for (const auto& k : CountKeys()) Load(k);
    if (PlayerPrefs::HasKey("SelectedColor")) {
        const std::string color = PlayerPrefs::GetString("SelectedColor");
        if (GameObj::GetColorIndex(color) >= 0) GameObj::SelectedColor = color;
    }
    if (PlayerPrefs::HasKey("PlayerName")) GameObj::playerName = PlayerPrefs::GetString("PlayerName");
    for (const auto& k : WinKeys()) Load(k);
    if (PlayerPrefs::HasKey("IsFreshUser")) GameObj::isFreshUser = PlayerPrefs::GetInt("IsFreshUser") != 0;
}
