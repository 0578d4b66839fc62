#pragma once
// A corner's animated die: rolls when tapped or started by code, and hands the
// end of the roll to its face object.
//
// The object's animator has one boolean per shown colour: setting the colour
// plays that colour's roll, whose end event is `animationCompleted`;
// deactivating the object returns the animator to idle.

#include <string>

#include "engine/Behaviour.h"

namespace media {
class Animator;
}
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
    media::Animator* animator = nullptr;

    void Awake() override;
    void OnDisable() override;

    void setGameController(DiceController* controller) { diceController = controller; }
    // A roll of the current seat's die; `isDummy` marks a bot's roll. Online
    // it sends the throw of this device's seat, or on the master a bot's.
    void onDiceClicked(bool isDummy);
    void playDiceAnimation(bool isLocal);
    void animationCompleted();

private:
    void onButtonTapped();
    void SendThrow(bool isDummy);
    void Roll();
};
