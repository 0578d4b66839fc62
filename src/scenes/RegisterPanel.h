#pragma once
// The intro scene's login container with its register panel.

namespace engine {
class GameObject;
}
class IntroController;
class UserProfile;

namespace scenes {

// Builds the container out of view, with its LoginLocalisation and the
// scene's RegisterUserScreen, which opens it when the player must register,
// the guest login screen and the country and language lists.
void BuildRegisterPanel(engine::GameObject* canvas, UserProfile& profile, IntroController& intro);

}  // namespace scenes
