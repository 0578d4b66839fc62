/*
 * Takes a throw from the tap or from code to the end of its roll. Offline, onDiceClicked rolls at
 * once; online it only sends the throw, and playDiceAnimation does the rolling. Roll starts the
 * current seat's animation, whose end is passed on to the DiceController. `isClicked` blocks
 * further throws until OnDisable clears it, so the object has to be deactivated between turns.
 */
#include "match/AnimationController.h"

#include "engine/GameObject.h"
#include "match/DiceController.h"
#include "match/GameController.h"
#include "match/state/AudioController.h"
#include "match/state/GameObj.h"
#include "media/Animator.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "ui/Button.h"

void AnimationController::Awake() {
    // The name has to match the roll's end event, or the end of the roll would not arrive here.
    Method("animationCompleted", [this] { animationCompleted(); });
    animator = GetComponent<media::Animator>();
    if (button != nullptr) button->onClick.AddListener([this] { onButtonTapped(); });
}

// Hidden at every turn start: back to idle, ready for the next throw.
void AnimationController::OnDisable() { isClicked = false; }

void AnimationController::onButtonTapped() {
    // A computer seat rolls its own die.
    GameController* gc = diceController != nullptr ? diceController->gameController : nullptr;
    // Applies to taps only: onDiceClicked has no such check, so code can still roll for these
    // seats.
    if (gc != nullptr && gc->isComputer && gc->currentTurn != 0) return;
    onDiceClicked(false);
}

void AnimationController::onDiceClicked(bool isDummy) {
    if (isClicked) return;
    if (GameObj::isOnline) {
        SendThrow(isDummy);
        return;
    }
    isClicked = true;
    Roll();
}

// Online the throw travels first; the die rolls on every device when it comes back.
void AnimationController::SendThrow(bool isDummy) {
    GameController* gc = diceController != nullptr ? diceController->gameController : nullptr;
    MultiplayerController* mc = MultiplayerController::_instance;
    // A throw is sent only while the turn awaits one, so a late tap does not send another.
    if (gc == nullptr || mc == nullptr || gc->turnStage() != rules::TurnStage::AwaitingThrow) return;
    const int seat = gc->currentTurn;
    const bool botSeat = seat >= 0 && seat < 4 && mc->isDummy[seat];
    // A bot's throw needs a bot seat and the master client, so the devices do not each send it. A
    // player's throw needs this device's turn at seat 0.
    if (isDummy ? !(botSeat && online::RoomsClient().IsMasterClient()) : !(GameObj::isLocal && seat == 0)) return;
    // Set only after every check has passed, so a refused attempt leaves the die ready.
    isClicked = true;
    if (isDummy)
        mc->MakeDummyTurn(false, gc->diceNum, 0, true, false, false);
    else
        mc->MakeTurn(false, gc->diceNum, 0, true, false, false);
}

// Does not look at `isClicked`: on the sending device it is already set, and a check would swallow
// the returning throw.
void AnimationController::playDiceAnimation(bool) { Roll(); }

void AnimationController::Roll() {
    GameController* gc = diceController != nullptr ? diceController->gameController : nullptr;
    // Without a valid seat there is no colour to play, so neither sound nor animation starts.
    if (gc == nullptr || gc->currentTurn < 0 || gc->currentTurn >= static_cast<int>(gc->playColor.size())) return;
    if (AudioController::_instance != nullptr) AudioController::_instance->PlayDiceSound();
    if (animator != nullptr) animator->SetBool(gc->playColor[gc->currentTurn], true);
}

void AnimationController::animationCompleted() {
    if (diceController != nullptr) diceController->animationCompleted();
}
