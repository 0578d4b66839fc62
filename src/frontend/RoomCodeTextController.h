#pragma once
// The join-room screen's code field: the join button and its text show only
// while the typed code has exactly eight characters.

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
namespace ui {
class InputField;
}

class RoomCodeTextController : public engine::Behaviour {
public:
    static constexpr int kCodeLength = 8;

    engine::GameObject* _joinRoomButton = nullptr;
    engine::GameObject* _joinRoomEntryText = nullptr;

    // Bound to the code field's change of text.
    void CheckLength(const ui::InputField& _inputText);
};
