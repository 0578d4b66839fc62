// Private rooms: the code a player types to join a friend's room.

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/GameObject.h"
#include "frontend/GameSelectionController.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "ui/InputField.h"

bool GameSelectionController::IsRoomCode(const std::string& text) {
    return text.size() == 8 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

bool GameSelectionController::CheckForJoinedRoomCode() {
    if (GameObj::isWorldWide || GameObj::screenName != "JoinRoomScreen") return true;
    engine::GameObject* field = joinRoomScreen != nullptr ? joinRoomScreen->Find("InputField") : nullptr;
    auto* input = field != nullptr ? field->GetComponent<ui::InputField>() : nullptr;
    const std::string typed = input != nullptr ? input->text() : "";
    // Only a code as the game draws them is kept and joined; an empty one is kept, as typed.
    if (!typed.empty() && !IsRoomCode(typed)) return false;
    prefs::PlayerPrefs::SetString("LastCreatedRoomCode", typed);
    if (typed.empty()) return false;
    GameObj::roomCode = std::stod(typed);
    return true;
}
