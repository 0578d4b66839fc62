/*
 * Runs each scene's own registration function, so a further scene needs its call added here.
 */
#include "scenes/SceneRegistry.h"

#include "scenes/LudoBoardScene.h"
#include "scenes/MenuScenes.h"

namespace scenes {

void RegisterAllScenes() {
    RegisterLoadingScene();
    RegisterIntroScene();
    RegisterGameSelectionScene();
    RegisterInfoScene();
    RegisterLudoBoardScene();
}

}  // namespace scenes
