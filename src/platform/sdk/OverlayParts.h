#pragma once
// What the stand-ins' own panels are made of: a persistent full-screen root
// above every scene's roots, and boxes of a plain colour.

#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace sdk {

class OverlayParts {
public:
    // Kept across scene loads, drawn in `sortingOrder` (ui::Canvas).
    static engine::GameObject* Root(const std::string& name, int sortingOrder);
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Color colour);
};

}  // namespace sdk
