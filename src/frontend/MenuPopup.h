#pragma once
// The open and close of the menus' popups: the popup's inner part scales
// from 0 to 1 with the overshooting ease to open, and from 1 to 0 with the
// back-in ease to close. The owner keeps its tween flag and screen names.

#include <functional>

namespace engine {
class GameObject;
}

class MenuPopup {
public:
    static constexpr float kTweenTime = 0.25f;

    // Activates `root` at scale 1, puts `inner` at scale 0 at once and tweens
    // it to 1; `done` runs when the tween completes.
    static void Open(engine::GameObject& root, engine::GameObject& inner, float duration, std::function<void()> done);
    // Tweens `inner` to scale 0; `done` runs when the tween completes.
    static void Close(engine::GameObject& inner, float duration, std::function<void()> done);
    // Scale 0 at once, and inactive.
    static void Park(engine::GameObject& object);
};
