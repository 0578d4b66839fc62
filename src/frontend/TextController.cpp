/*
 * Connects the name fields with the stored player entries and the selection screen. Selecting a
 * field and ending its edit both go through Selected(), which finds the field and its seat from
 * the event system, and both do nothing without a selection controller. The stored name is left
 * alone on selection and is written or restored only in setTextValue.
 */
#include "frontend/TextController.h"

#include <optional>

#include "engine/GameObject.h"
#include "frontend/GameSelectionController.h"
#include "frontend/ButtonController.h"
#include "match/state/GameObj.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"

namespace {
constexpr std::size_t kPrefixLength = 9;  // "txtPlayer"

// Both pointers are set whenever Selected() returns a value.
struct SelectedField {
    engine::GameObject* object = nullptr;
    ui::InputField* field = nullptr;
    int seat = 0;  // 1..4
};

// The selected name field, when it names a seat of playerData.
std::optional<SelectedField> Selected() {
    engine::GameObject* object = ui::EventSystem::current().currentSelectedGameObject();
    if (object == nullptr) return std::nullopt;
    auto* field = object->GetComponent<ui::InputField>();
    const auto seat = ButtonController::PressedNumber(kPrefixLength);
    // The range check lets callers index `playerData` with seat - 1: seat 1 is entry 0, and seat 0
    // is refused.
    if (field == nullptr || !seat || *seat < 1 || *seat > static_cast<int>(GameObj::playerData.size()))
        return std::nullopt;
    return SelectedField{object, field, *seat};
}
}  // namespace

void TextController::OnInputFieldSelected() {
    GameSelectionController* selection = GameSelectionController::_instance;
    const auto selected = Selected();
    if (selection == nullptr || !selected) return;
    selection->ShowLocalSelectionRing(selected->object->transform().anchoredPosition.y);
    const std::string& text = selected->field->text();
    // Only an untouched default name is cleared for typing; a chosen name stays to be edited. The
    // entry keeps the default, so leaving the field empty can bring it back.
    if (text == "Player 1" || text == "Player 2" || text == "Player 3" || text == "Player 4")
        selected->field->SetText("");
    selection->selectedPlayer = selected->seat;
    selection->SetColorForPlayers();
}

// Does not ask for the selected field, which may already be another one; storing the name is left
// to setTextValue.
void TextController::OnInputFieldDeselected() {
    if (GameSelectionController::_instance != nullptr) GameSelectionController::_instance->SetColorForPlayers();
}

void TextController::setTextValue() {
    GameSelectionController* selection = GameSelectionController::_instance;
    const auto selected = Selected();
    if (selection == nullptr || !selected) return;
    if (GameObj::numOfPlayers == 4) selection->HideLocalSelectionRing();
    GameObj::player& entry = GameObj::playerData[selected->seat - 1];
    // The restored name is set without a notification, as it is not an edit by the player.
    if (selected->field->text().empty())
        selected->field->SetTextWithoutNotify(entry.Name);
    else
        entry.Name = selected->field->text();
}
