/*
 * Deactivates the game object it sits on when Start runs.
 */
#include "frontend/BGHudController.h"

#include "engine/GameObject.h"

void BGHudController::Start() { gameObject().SetActive(false); }
