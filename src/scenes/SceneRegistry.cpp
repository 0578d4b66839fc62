#include "scenes/SceneRegistry.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "scenes/LudoBoardScene.h"

namespace scenes {
namespace {
// Stands first until the loading scene exists.
void BuildBoot() { engine::GameObject::Create("Canvas"); }
}  // namespace

void RegisterAllScenes() {
    engine::World::RegisterScene(kFirstScene, BuildBoot);
    RegisterLudoBoardScene();
}

}  // namespace scenes
