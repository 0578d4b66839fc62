#pragma once
// Something drawn in an object's rectangle: the base of Image and Text. A
// live graphic with `raycastTarget` receives pointer presses over its
// rectangle (GraphicRaycaster.h), whatever its alpha: a transparent
// full-screen image is a blocker.

#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class Graphic : public engine::Component {
public:
    engine::Color color = engine::Color::White();
    bool raycastTarget = true;

    // Whether `canvasPoint` lies in this object's rectangle (rotation and
    // scale included).
    bool ContainsPoint(engine::Vector2 canvasPoint) const;
    // The colour as drawn: its alpha times the canvas groups' (CanvasGroup.h).
    engine::Color DrawnColor() const;
};

}  // namespace ui
