#pragma once
// The intro scene's account screens: the country and language lists and the
// guest login screen inside the login container, and the detailed profile.

namespace engine {
class GameObject;
}
class IntroController;
class UserProfile;

namespace scenes {

// The lists and their loaders inside `container` (the login container),
// given to both the container and the intro controller.
void BuildListScreens(engine::GameObject* container, IntroController& intro);
// The guest login screen inside `container`, out of view; its language
// button is the intro controller's.
void BuildGuestLogin(engine::GameObject* container, UserProfile& profile, IntroController& intro);
// The detailed profile popup over `canvas`, closed.
void BuildDetailProfile(engine::GameObject* canvas, UserProfile& profile);

}  // namespace scenes
