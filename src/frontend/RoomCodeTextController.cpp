/*
 * Switches both join objects together at each check, counting characters rather than bytes, so a
 * multi-byte letter counts once.
 */
#include "frontend/RoomCodeTextController.h"

#include "engine/GameObject.h"
#include "ui/InputField.h"
#include "ui/Utf8.h"

void RoomCodeTextController::CheckLength(const ui::InputField& _inputText) {
    const bool complete = ui::utf8::CharacterCount(_inputText.text()) == static_cast<std::size_t>(kCodeLength);
    for (engine::GameObject* shown : {_joinRoomButton, _joinRoomEntryText})
        if (shown != nullptr) shown->SetActive(complete);
}
