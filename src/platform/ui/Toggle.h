#pragma once
// An on/off switch. A click flips it while it can be used. Setting the state
// from code raises onValueChanged as a click does when the state changes;
// SetIsOnWithoutNotify changes it silently. `graphic` (the check mark) is
// enabled exactly while the toggle is on. In a group, turning one toggle on
// turns the others off.

#include "ui/Event.h"
#include "ui/Selectable.h"

namespace ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Graphic* graphic = nullptr;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    Toggle() = default;
    Toggle(const Toggle&) = default;
    ~Toggle() override;

    void OnEnable() override;
    bool OnPointerClick(const engine::PointerEvent&) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    ToggleGroup* group_ = nullptr;
};

}  // namespace ui
