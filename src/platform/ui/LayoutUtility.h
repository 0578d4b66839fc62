#pragma once
// The size an object asks of a layout: a layout group's preferred size, else
// a text's, else its current size.

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

class LayoutUtility {
public:
    static engine::Vector2 PreferredSize(const engine::GameObject& object);
};

}  // namespace ui
