#pragma once
// The intro's app-install offer screens: "AppInstallScreen" with the grid of
// offered apps ("AppListScreen/AppList") and its row template, and the
// progress panel "AppInstallProgressScreen" with the icons of the apps being
// installed. Both start closed.

class IntroController;

namespace engine {
class GameObject;
}

namespace scenes {

void BuildAppInstallScreens(engine::GameObject* canvas, IntroController& intro);

}  // namespace scenes
