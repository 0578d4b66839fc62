#pragma once
// Clips its subtree to its own rectangle: the renderer draws no part of a
// descendant outside it, and presses outside it do not reach the descendants
// (a scroll view's rows that have scrolled out of the viewport).

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

class RectMask2D : public engine::Component {
public:
    // The intersection of the world rectangles of the live masks on `object`
    // and its parents; none when no mask applies (an empty rectangle when
    // they do not overlap).
    static std::optional<engine::Rect> ClipRectOf(const engine::GameObject& object);
};

}  // namespace ui
