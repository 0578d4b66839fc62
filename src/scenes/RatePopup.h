#pragma once
// The request to rate the game, as the intro and the board show it: a popup
// "Frame" with five stars in "starAnimation" / "starContainer" (which the
// opening grows from no width) and the RATE NOW, LATER and NEVER buttons.

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace scenes {

class RatePopup {
public:
    // `rateNow` is the rate button's handler, which differs by scene.
    static engine::GameObject* Build(const std::string& name, engine::GameObject* parent,
                                     std::function<void()> rateNow);
};

}  // namespace scenes
