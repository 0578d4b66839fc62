#pragma once
// Finds what a press at a canvas point lands on: the topmost graphic (the
// last drawn: roots by Canvas order, then depth first in sibling order, a
// child over its parent) that is live, a raycast target, allowed by its
// canvas groups (blocksRaycasts), inside its masks and whose rectangle holds
// the point. Inactive objects and disabled graphics are passed over; graphics
// below the one found never see the press.

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

class Graphic;

class GraphicRaycaster {
public:
    static Graphic* Raycast(engine::Vector2 canvasPoint);

private:
    static Graphic* RaycastSubtree(const engine::GameObject& object, engine::Vector2 canvasPoint);
    static bool Hits(const Graphic& graphic, engine::Vector2 canvasPoint);
};

}  // namespace ui
