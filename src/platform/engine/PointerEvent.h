#pragma once
// What a pointer handler learns of a press, release or click.

#include <string>

#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    int pointerId = 0;        // finger id; the mouse is finger 0
    Vector2 position;         // screen pixels, origin bottom left
    Vector2 pressPosition;    // where the press began
    GameObject* pressed = nullptr;  // the object that received the press
    int clickCount = 1;
};

}  // namespace engine
