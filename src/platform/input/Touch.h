#pragma once

#include "engine/Math.h"

namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; position in screen pixels, origin bottom-left,
// y up.
struct Touch {
    int fingerId = 0;
    engine::Vector2 position;
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace input
