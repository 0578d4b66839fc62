#pragma once
// The intro's settings popup "SettingScreen": the six switches under
// "OptionGroup", the back button and the link buttons, parked off screen.

namespace engine {
class GameObject;
}
class IntroController;

namespace scenes {

class SettingPopup {
public:
    static engine::GameObject* Build(engine::GameObject* canvas, IntroController& intro);
};

}  // namespace scenes
