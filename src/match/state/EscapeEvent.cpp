#include "match/state/EscapeEvent.h"

#include "frontend/ButtonController.h"
#include "input/Input.h"

void EscapeEvent::Update() {
    if (input::Input::GetKeyDown(input::KeyCode::Escape) && ButtonController::_instance)
        ButtonController::_instance->OnBackButtonClicked();
}
