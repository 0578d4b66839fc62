#pragma once
// The intro scene's login container with its register panel.

namespace engine {
class GameObject;
}

namespace scenes {

// Builds the container out of view, with its LoginLocalisation and the
// scene's RegisterUserScreen, which opens it when the player must register.
void BuildRegisterPanel(engine::GameObject* canvas);

}  // namespace scenes
