#pragma once
// The one place where screen pixels (input, origin bottom left) meet canvas
// units (layout, World::canvasSize()): each axis is scaled by canvas size /
// screen size. The screen is app::Screen when the host installed an
// application context, else taken to be the canvas itself. A host that
// draws the canvas differently (letterboxed, say) must change it here.

#include "engine/Math.h"

namespace ui {

class ScreenMapping {
public:
    static engine::Vector2 ScreenSize();
    static engine::Vector2 ScreenToCanvas(engine::Vector2 screenPoint);
    static engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint);
};

}  // namespace ui
