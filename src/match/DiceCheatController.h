#pragma once
// The developer die's input field (on the field's own object; the scene
// binds the field's events to it): selecting the field empties it; leaving
// it sets the board's next throw (GameController::diceNum) to the typed whole
// number, and SetDiceValue does the same but ignores an empty text. A text
// that is no whole number leaves the throw as it was.

#include "engine/Behaviour.h"

class DiceCheatController : public engine::Behaviour {
public:
    void OnDiceCheatSelected();
    void OnDiceCheatDeselected();
    void SetDiceValue();
};
