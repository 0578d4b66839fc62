/*
 * Passes the settings switches on to the intro or to the stored preferences. Sound and music go to
 * the intro alone, while fast move, chat, smileys and vibration go through StoreByScene, which
 * acts by the active scene. On the board it writes the key and then tells the part of the game
 * concerned; on the intro it calls the popup's own step. The all-sound switch writes its two keys
 * directly, whatever the scene.
 */
#include "engine/World.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "match/GameController.h"
#include "online/MultiplayerController.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Toggle.h"

using prefs::PlayerPrefs;

namespace {

IntroController* Intro() { return IntroController::_instance; }
MultiplayerController* Online() { return MultiplayerController::_instance; }

// A switch that exists on the intro's popup and on the board: on the board
// its key (0 = on, fast move 1 = on) and then what follows from it at once;
// on the intro the popup's own step; in any other scene nothing.
void StoreByScene(const char* key, int stored, void (IntroController::*onIntro)(bool), bool on, void (*onBoard)()) {
    const std::string& scene = engine::World::Current().activeSceneName();
    if (scene == "LudoBoard") {
        // The key is written before onBoard runs. That function receives no argument, so the
        // stored value is where it can find the new state.
        PlayerPrefs::SetInt(key, stored);
        // Null is allowed for a switch from which nothing follows at once, as with vibration.
        if (onBoard != nullptr) onBoard();
    } else if (scene == "IntroScreen" && Intro() != nullptr) {
        (Intro()->*onIntro)(on);
    }
}

// These three are plain functions so that they fit StoreByScene's onBoard pointer. Each tests its
// own instance, which may be null.
void TellBoardFastMove() {
    if (GameController::_instance != nullptr) GameController::_instance->FastMoveChanged();
}
void ChatFollows() {
    if (Online()) Online()->ChatBtnVisibility();
}
void SmileysFollow() {
    if (Online()) Online()->SmileysBtnVisibility();
}

const char* Event(bool on, const char* enabled, const char* disabled) { return on ? enabled : disabled; }

}  // namespace

void ButtonController::OnSettingButtonClicked() {
    if (isMultiTouch()) return;
    if (Intro()) Intro()->ShowSettingScreen();
}

void ButtonController::OnSettingBackButtonClicked() {
    if (isMultiTouch()) return;
    if (Intro()) Intro()->HideSettingScreen();
}

void ButtonController::OnSoundClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch()) return;
    if (Intro()) Intro()->OnSound(_toggle.isOn());
}

void ButtonController::OnMusicClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch()) return;
    if (Intro()) Intro()->OnMusic(_toggle.isOn());
}

void ButtonController::OnFastMoveClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch()) return;
    const bool on = _toggle.isOn();
    // Read before StoreByScene overwrites it, because the events below are meant for real changes
    // only. Switching on with 0 stored logs "Enabled"; switching on with 1 stored logs nothing.
    const int stored = PlayerPrefs::GetInt("IsFastMove");
    if (on && stored == 0) LogEvent("Fast Move - Enabled");
    if (!on && stored == 1) LogEvent("Fast Move - Disabled");
    // This key is stored straight, on as 1, whereas the switches below store on as 0. Keep that in
    // mind when copying a handler.
    StoreByScene("IsFastMove", on ? 1 : 0, &IntroController::OnFastMove, on, TellBoardFastMove);
}

void ButtonController::OnGameChatClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch()) return;
    const bool on = _toggle.isOn();
    LogEvent(Event(on, "Game Chat - Enabled", "Game Chat - Disabled"));
    // On stores 0 and off stores 1. The plain `on` goes along as well, because the intro's step
    // takes the switch's state and not the stored number.
    StoreByScene("IsGameChat", on ? 0 : 1, &IntroController::OnGameChat, on, ChatFollows);
}

void ButtonController::OnSmileysClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch()) return;
    const bool on = _toggle.isOn();
    LogEvent(Event(on, "Smileys/Emojis - Enabled", "Smileys/Emojis - Disabled"));
    StoreByScene("IsSmileys", on ? 0 : 1, &IntroController::OnSmileys, on, SmileysFollow);
}

void ButtonController::OnVibrationClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch()) return;
    const bool on = _toggle.isOn();
    LogEvent(Event(on, "Vibration - Enabled", "Vibration - Disabled"));
    StoreByScene("IsVibration", on ? 0 : 1, &IntroController::OnVibration, on, nullptr);
}

void ButtonController::OnAllSoundClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch()) return;
    // One value serves both keys, so sound and music end up equal whatever they were before: off
    // stores 1 in each.
    const int stored = _toggle.isOn() ? 0 : 1;
    PlayerPrefs::SetInt("IsSound", stored);
    PlayerPrefs::SetInt("IsMusic", stored);
}
