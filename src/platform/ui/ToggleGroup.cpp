/*
 * Holds pointers to toggles it does not own, which join and leave through Toggle::SetGroup, and
 * turns the others off when one goes on.
 */
#include "ui/ToggleGroup.h"

#include <algorithm>

#include "ui/Toggle.h"

namespace ui {

ToggleGroup::~ToggleGroup() {
    // SetGroup(nullptr) erases from toggles_ through Unregister, so the loop walks a copy.
    auto members = toggles_;
    for (Toggle* t : members) t->SetGroup(nullptr);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    auto members = toggles_;
    for (Toggle* t : members)
        if (t != &toggle) t->SetIsOn(false);
}

}  // namespace ui
