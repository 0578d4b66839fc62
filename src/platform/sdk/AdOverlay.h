#pragma once
// What the ad-network stand-ins put on screen: a full-screen panel marked as
// a test ad with a close button, and banner strips (top or centre), on a
// persistent root above every scene's. The look is this platform's own.

#include <functional>
#include <map>
#include <string>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace sdk {

enum class StripPlace { Top, Centre };

class AdOverlay {
public:
    ~AdOverlay();

    void ShowPanel(const std::string& title, const std::string& body, std::function<void()> onClose);
    void SetPanelBody(const std::string& body);
    void HidePanel();
    bool panelShown() const { return static_cast<bool>(panel_); }

    void ShowStrip(const std::string& key, StripPlace place, const std::string& label);
    void HideStrip(const std::string& key);
    bool stripShown(const std::string& key) const;

    static constexpr int kSortingOrder = 900;

private:
    engine::GameObject* Root();

    engine::Weak<engine::GameObject> root_;
    engine::Weak<engine::GameObject> panel_;
    std::map<std::string, engine::Weak<engine::GameObject>> strips_;
};

}  // namespace sdk
