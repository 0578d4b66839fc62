#pragma once
// One coordinate of a vector by axis number (0 x, 1 y), for code that does
// the same along either axis.

#include "engine/Math.h"

namespace ui {

inline float& At(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float At(const engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace ui
