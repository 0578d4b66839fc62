#pragma once
// A control that raises onClick when it is pressed and released (on itself
// or its children) while it can be used.

#include "ui/Event.h"
#include "ui/Selectable.h"

namespace ui {

class Button : public Selectable {
public:
    Event<> onClick;

    bool OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace ui
