#pragma once
// The intro's daily-reward popup ("DailyRewards") and, above it, the coin
// layer whose coins fly to the balance after a collect.

namespace engine {
class GameObject;
}
class IntroController;

namespace scenes {

class DailyRewardPopup {
public:
    // Builds both under `canvas`, inactive, and hands them to `intro`.
    static void Build(engine::GameObject* canvas, IntroController& intro);
};

}  // namespace scenes
