#pragma once

namespace input {

// A point or offset in screen pixels.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace input
