#pragma once
// The intro's invite-and-earn screen ("InviteEarnScreen") with the offer and
// its buttons, and over it the referral-count, referral-code and blocked
// panels, which the intro parks on its first frame.

namespace engine {
class GameObject;
}
class IntroController;

namespace scenes {

class InviteEarnPanels {
public:
    // Builds it under `canvas` and hands it to `intro`.
    static void Build(engine::GameObject* canvas, IntroController& intro);
};

}  // namespace scenes
