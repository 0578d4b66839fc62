#include "match/state/EscapeEvent.h"

#include "frontend/ButtonController.h"
#include "input/Input.h"
#include "match/GameController.h"
#include "match/state/GameObj.h"
#include "sdk/AndroidBridge.h"

void EscapeEvent::Update() {
    // An open platform alert takes the back key, as the phone's dialog does.
    if (input::Input::GetKeyDown(input::KeyCode::Escape) && sdk::AndroidBridge::AlertShown())
        sdk::AndroidBridge::DismissAlert();
    else if (input::Input::GetKeyDown(input::KeyCode::Escape) && ButtonController::_instance)
        ButtonController::_instance->OnBackButtonClicked();
    if (input::Input::GetKey(input::KeyCode::Home) || input::Input::GetKey(input::KeyCode::Menu)) PauseOfflineMatch();
}

void EscapeEvent::OnApplicationPause(bool paused) {
    if (paused) PauseOfflineMatch();
}

// Only while the board itself is shown: the panel opens once per hold.
void EscapeEvent::PauseOfflineMatch() {
    if (GameObj::isOnline || GameObj::screenName != "LudoScreen" || GameController::_instance == nullptr) return;
    GameController::_instance->ShowPauseScreen();
}
