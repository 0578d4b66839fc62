#include "match/AnimationController.h"

#include "engine/GameObject.h"
#include "match/DiceController.h"
#include "match/GameController.h"
#include "match/state/AudioController.h"
#include "media/Animator.h"
#include "ui/Button.h"

void AnimationController::Awake() {
    Method("animationCompleted", [this] { animationCompleted(); });
    animator = GetComponent<media::Animator>();
    if (button != nullptr) button->onClick.AddListener([this] { onButtonTapped(); });
}

// Hidden at every turn start: back to idle, ready for the next throw.
void AnimationController::OnDisable() { isClicked = false; }

void AnimationController::onButtonTapped() {
    // A computer seat rolls its own die.
    GameController* gc = diceController != nullptr ? diceController->gameController : nullptr;
    if (gc != nullptr && gc->isComputer && gc->currentTurn != 0) return;
    onDiceClicked(false);
}

void AnimationController::onDiceClicked(bool) {
    if (isClicked) return;
    isClicked = true;
    Roll();
}

void AnimationController::playDiceAnimation(bool) { Roll(); }

void AnimationController::Roll() {
    GameController* gc = diceController != nullptr ? diceController->gameController : nullptr;
    if (gc == nullptr || gc->currentTurn < 0 || gc->currentTurn >= static_cast<int>(gc->playColor.size())) return;
    if (AudioController::_instance != nullptr) AudioController::_instance->PlayDiceSound();
    if (animator != nullptr) animator->SetBool(gc->playColor[gc->currentTurn], true);
}

void AnimationController::animationCompleted() {
    if (diceController != nullptr) diceController->animationCompleted();
}
