/*
 * Swaps a corner between two objects, its own face and the animated die in animController. Start
 * hides both, setIdleAnimation shows the animated die, and animationCompleted swaps back to the
 * face and then passes control to the game controller's onDiceClicked. The sprites follow the
 * controller's currentTurn and playColor.
 */
#include "match/DiceController.h"

#include "engine/GameObject.h"
#include "match/AnimationController.h"
#include "match/GameController.h"
#include "ui/Image.h"

void DiceController::Start() {
    diceSprite = GetComponent<ui::Image>();
    if (animController != nullptr) {
        if (auto* roll = animController->GetComponent<AnimationController>()) roll->setGameController(this);
        animController->SetActive(false);
    }
    gameObject().SetActive(false);
}

void DiceController::setIdleAnimation() {
    gameObject().SetActive(false);
    if (animController == nullptr) return;
    // Until it rolls, the die shows a still six of the seat's colour.
    if (auto* still = animController->GetComponent<ui::Image>()) still->sprite = getDiceSprite(5);
    animController->SetActive(true);
}

void DiceController::setDiceFace() {
    if (diceSprite != nullptr && gameController != nullptr) diceSprite->sprite = getDiceSprite(gameController->diceNum - 1);
}

// Takes a zero-based face, so setDiceFace asks for a throw of 6 as 5. A missing controller, a face
// outside 0 to 5, a seat without a playColor entry or another colour name gives an empty sprite.
media::SpritePtr DiceController::getDiceSprite(int value) const {
    if (gameController == nullptr || value < 0 || value > 5) return {};
    const int seat = gameController->currentTurn;
    if (seat < 0 || seat >= static_cast<int>(gameController->playColor.size())) return {};
    const std::string& shown = gameController->playColor[seat];
    if (shown == "BLUE") return blueDiceImages[value];
    if (shown == "RED") return redDiceImages[value];
    if (shown == "GREEN") return greenDiceImages[value];
    if (shown == "YELLOW") return yellowDiceImages[value];
    return {};
}

void DiceController::animationCompleted() {
    if (animController != nullptr) animController->SetActive(false);
    gameObject().SetActive(true);
    if (gameController != nullptr) gameController->onDiceClicked();
}
