#pragma once
// What the Android bridge's alert puts on screen: a dimmed backdrop and a
// card with the title, the message and its buttons in the phone's order
// (neutral on the left, negative, positive on the right), on a persistent
// root above every scene and the ad panels. One per World.

#include <functional>
#include <string>

#include "engine/Object.h"
#include "sdk/AndroidBridge.h"

namespace engine {
class GameObject;
}

namespace sdk {

class AlertPopup {
public:
    static constexpr int kSortingOrder = 950;

    AlertPopup() = default;
    ~AlertPopup();
    AlertPopup(const AlertPopup&) = delete;
    AlertPopup& operator=(const AlertPopup&) = delete;

    void Show(const std::string& title, const std::string& message, const AlertButtons& buttons,
              std::function<void(const AlertAnswer&)> answer);
    bool shown() const { return static_cast<bool>(panel_); }
    // Closes the alert and delivers `answer`; nothing when none is open.
    void Answer(const AlertAnswer& answer);

private:
    engine::GameObject* Root();

    engine::Weak<engine::GameObject> root_;
    engine::Weak<engine::GameObject> panel_;
    std::function<void(const AlertAnswer&)> answer_;
};

}  // namespace sdk
