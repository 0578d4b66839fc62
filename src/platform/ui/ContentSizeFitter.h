#pragma once
// Sizes its object to what the object asks of a layout (LayoutUtility.h):
// a text to its string's measured size, a list to its rows. Runs in the
// layout pass (LayoutRebuilder.h), after the fitters below it, so that the
// size is current from the next frame on.

#include "engine/Component.h"

namespace ui {

class ContentSizeFitter : public engine::Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Awake() override;
    void Fit();
};

}  // namespace ui
