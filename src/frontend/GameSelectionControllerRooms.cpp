// Private rooms: the create screen with a drawn code, the join screen with a
// typed or the last saved code.

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "frontend/ButtonController.h"
#include "frontend/GameSelectionController.h"
#include "match/BoardHelpers.h"
#include "match/state/GameObj.h"
#include "online/Matchmaking.h"
#include "online/NetworkManager.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/InputField.h"
#include "ui/Utf8.h"

using match::Child;
using match::SetActive;
using match::SetText;

// The screens here share one colorScheme object and each puts it at its own height: -100 for
// creating, -150 for joining, -300 back on the mode page.
void GameSelectionController::MovePicker(float y) {
    if (colorScheme != nullptr) colorScheme->transform().anchoredPosition = {0, y};
}

// Matches the codes GetRoomCode draws: eight digits, the first not zero. "12345678" passes and
// "01234567" fails; a leading zero would be lost in the number that roomCode holds. The length is
// tested first, so text[0] is read from a string that has characters.
bool GameSelectionController::IsRoomCode(const std::string& text) {
    return text.size() == 8 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// True lets the join go on. Away from the join screen, or in worldwide play, there is no typed
// code to judge. On the join screen "1234" is refused and the saved code stays, an empty field
// clears the saved code and is refused, and "12345678" is saved, put in roomCode and accepted.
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

// Stored text is checked again on reading, so callers can pass any non-empty result to std::stod
// without a parse error.
std::string GameSelectionController::SavedRoomCode() {
    const std::string saved = prefs::PlayerPrefs::GetString("LastCreatedRoomCode");
    return IsRoomCode(saved) ? saved : "";
}

void GameSelectionController::ShowCreateJoinRoomAnim(engine::GameObject* screen) {
    if (screen == nullptr) return;
    screen->SetActive(true);
    screen->transform().localScale = {0, 0, 0};
    tween::Scale(*screen, 1.f, 0);
}

void GameSelectionController::OnCreateAndJoinRoomSelected(const std::string& name) {
    if (name != "CreateRoom" && name != "JoinRoom") return;
    SetActive(challengeMode, false);
    GameObj::isJoining = false;
    if (name == "CreateRoom") {
        GameObj::screenName = "CreateRoomScreen";
        ShowCreateJoinRoomAnim(createRoomScreen);
        MovePicker(-100);
        ShowPlayersTitle(Child(createRoomScreen, "playerNumberTitle"));
        // A fresh draw ignores the saved code. The drawn code then goes to roomCode, the label and
        // the preferences, so all three agree.
        GameObj::roomCode = GetRoomCode(true);
        const std::string code = online::Matchmaking::Decimal(GameObj::roomCode);
        SetText(Child(createRoomScreen, "RoomCodeBox/RoomCodeText"), code);
        prefs::PlayerPrefs::SetString("LastCreatedRoomCode", code);
        return;
    }
    GameObj::screenName = "JoinRoomScreen";
    ShowCreateJoinRoomAnim(joinRoomScreen);
    const std::string saved = SavedRoomCode();
    // The saved code is only a starting value; CheckForJoinedRoomCode replaces it with what the
    // player types.
    if (!saved.empty()) GameObj::roomCode = std::stod(saved);
    const engine::GameObject* field = Child(joinRoomScreen, "InputField");
    const auto* input = field != nullptr ? field->GetComponent<ui::InputField>() : nullptr;
    // Characters are counted here, not bytes, and not whether they are digits. Eight letters also
    // bring up the play button; CheckForJoinedRoomCode refuses them later.
    const bool whole = input != nullptr && ui::utf8::CharacterCount(input->text()) == 8;
    SetActive(Child(joinRoomScreen, "playButton"), whole);
    SetActive(Child(joinRoomScreen, "entryObject"), whole);
    MovePicker(-150);
    ShowPlayersTitle(Child(joinRoomScreen, "playerNumberTitle"));
    SetActive(Child(joinRoomScreen, "previousRoomDetail"), !saved.empty());
    SetText(Child(joinRoomScreen, "previousRoomDetail/savedRoom/roomCode"), saved);
}

double GameSelectionController::GetRoomCode(bool fresh) {
    constexpr int kRedraws = 20;
    auto draw = [] { return static_cast<double>(engine::Random::Range(10000000, 99999999)); };
    const std::string saved = SavedRoomCode();
    // The empty test keeps std::stod away from an empty string. A double holds eight digits
    // exactly, so the conversion loses nothing.
    double code = fresh || saved.empty() ? draw() : std::stod(saved);
    auto listed = [](double c) {
        // Rooms are looked up by code and player count together, as in "12345678_2" for a table of
        // two.
        return !NetworkManager::checkForRoomExists(online::Matchmaking::Decimal(c) + "_" + std::to_string(GameObj::numOfPlayers));
    };
    // Bounded: a full list would otherwise hold the player here for ever.
    for (int redraw = 0; redraw < kRedraws && listed(code); ++redraw) code = draw();
    return code;
}

// The code is settled now and the join follows half a second later. HideCreateJoinRoomScreen
// cancels that call by the same name, so the two strings must stay equal.
void GameSelectionController::JoinLastSavedRoom() {
    GameObj::isJoining = false;
    GameObj::roomCode = GetRoomCode(false);
    Invoke("DelayJoinRoom", 0.5f);
}

void GameSelectionController::DelayJoinRoom() {
    // The controller is looked up when the delay ends, so one that has gone by then is skipped.
    if (ButtonController::_instance != nullptr) ButtonController::_instance->OnJoinOwnRoom();
}

void GameSelectionController::HideCreateJoinRoomScreen() {
    // A saved room still waiting to start is not started once the player has left the screen.
    CancelInvoke("DelayJoinRoom");
    GameObj::screenName = "ChallengeMode";
    SetActive(challengeMode, true);
    SetActive(createRoomScreen, false);
    SetActive(joinRoomScreen, false);
    MovePicker(-300);
}
