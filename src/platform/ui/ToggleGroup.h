#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff the toggle that
// is on cannot be turned off by a click (code can still turn it off).

#include <vector>

#include "engine/Component.h"

namespace ui {

class Toggle;

class ToggleGroup : public engine::Component {
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A copy starts without toggles: copied toggles join it themselves.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}
    ~ToggleGroup() override;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    bool AnyTogglesOn() const;

    // Used by Toggle.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // `toggle` was turned on: turn the others off (raising their events).
    void NotifyToggleOn(Toggle& toggle);

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace ui
