/*
 * Holds the on/off state and passes a change on in a fixed order: the graphic, then the group,
 * then the listeners.
 */
#include "ui/Toggle.h"

#include "ui/CloneRemap.h"
#include "ui/Graphic.h"
#include "ui/ToggleGroup.h"

namespace ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        ShowGraphic();
        return;
    }
    isOn_ = on;
    ShowGraphic();
    // isOn_ is already stored here, and the group calls the others with false, so they do not come
    // back to it.
    if (on && group_) group_->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (!group_) return;
    group_->Register(*this);
    if (isOn_) group_->NotifyToggleOn(*this);
}

void Toggle::OnEnable() { ShowGraphic(); }

Toggle::~Toggle() { SetGroup(nullptr); }

bool Toggle::OnPointerClick(const engine::PointerEvent&) {
    if (!IsInteractable()) return true;
    if (isOn_ && group_ && !group_->allowSwitchOff) return true;
    SetIsOn(!isOn_);
    return true;
}

// A copied toggle's group_ names a group that never registered it. Clearing it first makes
// SetGroup register the copy even when the group is unchanged.
void Toggle::RemapReferences(const engine::CloneMap& map) {
    RemapComponent(graphic, map);
    ToggleGroup* group = group_;
    group_ = nullptr;
    RemapComponent(group, map);
    SetGroup(group);
}

}  // namespace ui
