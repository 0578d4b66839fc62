#pragma once
// The base of the controls (Button, Toggle, InputField): whether it can be
// used, and the selection calls of the event system. A press on a control
// that can be used makes it the event system's selected object.
//
// A control handles (consumes) the presses, releases and clicks that reach
// it even when it cannot be used, so they do not fall through to a parent.

#include "engine/Component.h"

namespace ui {

class Selectable : public engine::Component {
public:
    bool interactable = true;

    // Live, `interactable`, and allowed by its canvas groups.
    bool IsInteractable() const;

    // Made the event system's selected object, or no longer it.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;
    bool OnPointerDown(const engine::PointerEvent&) override { return true; }
    bool OnPointerUp(const engine::PointerEvent&) override { return true; }
};

}  // namespace ui
