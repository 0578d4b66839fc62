#pragma once
// A corner's animated die: rolls when tapped or started by code, and hands the
// end of the roll to its face object.
//
// The roll stands in for an animation state machine with one boolean per
// shown colour: setting the colour starts that colour's roll, whose end event
// is `animationCompleted`; deactivating the object returns it to idle.

#include <string>

#include "engine/Behaviour.h"

namespace ui {
class Button;
}
class DiceController;

class AnimationController : public engine::Behaviour {
public:
    DiceController* diceController = nullptr;
    ui::Button* button = nullptr;
    // Set when a roll starts and cleared when the die is hidden (every turn
    // start hides it), so that one throw is rolled once.
    bool isClicked = false;
    float rollDuration = 0.5f;  // length of the roll animations
    std::string rollingColor;   // the colour whose roll plays, empty when idle

    void Awake() override;
    void OnDisable() override;

    void setGameController(DiceController* controller) { diceController = controller; }
    // A roll of the current seat's die; `isDummy` marks a bot's roll.
    void onDiceClicked(bool isDummy);
    void playDiceAnimation(bool isLocal);
    void animationCompleted();

private:
    void onButtonTapped();
    void Roll();
};
