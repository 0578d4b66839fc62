#include "match/DiceCheatController.h"

#include "frontend/TextNumber.h"
#include "match/GameController.h"
#include "ui/InputField.h"

void DiceCheatController::OnDiceCheatSelected() {
    if (auto* field = GetComponent<ui::InputField>()) field->SetText("");
}

void DiceCheatController::OnDiceCheatDeselected() { SetDiceValue(); }

// An empty text is no whole number, so it is ignored as any other.
void DiceCheatController::SetDiceValue() {
    const auto* field = GetComponent<ui::InputField>();
    if (field == nullptr || GameController::_instance == nullptr) return;
    if (const auto value = TextNumber::Parse(field->text())) GameController::_instance->diceNum = *value;
}
