#include "match/PlayerController.h"

#include "engine/GameObject.h"
#include "match/GameController.h"

// A press on the token's image or pointer reaches the token.
bool PlayerController::OnPointerClick(const engine::PointerEvent&) {
    if (gameController == nullptr) return false;
    gameController->ResetToOldIndexAndScale();
    gameController->onPlayerClicked(&gameObject());
    return true;
}
