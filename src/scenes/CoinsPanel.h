#pragma once
// The coins panel "MoreCoinsScreen" of the intro and the selection scene:
// its card with the video and install rows under "Frame/BuyOptions", the
// social invite below them and the back button; and the reward popup whose
// "Panel" shows the coins a video paid and the next video's reward.

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace scenes {

class CoinsPanel {
public:
    static engine::GameObject* Build(engine::GameObject* parent);
    // `close` is the popup's OK button.
    static engine::GameObject* BuildRewardPopup(engine::GameObject* parent, const std::string& name,
                                                std::function<void()> close);
};

}  // namespace scenes
