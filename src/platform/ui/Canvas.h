#pragma once
// Marks a root object as a canvas with a sorting order: roots are drawn (and
// hit by presses) in ascending sortingOrder, roots of equal order (and roots
// without a Canvas, which count as 0) in their root order, so a persistent
// overlay with a higher order stays on top of every scene. Only a Canvas on a
// root object counts.

#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

class Canvas : public engine::Component {
public:
    int sortingOrder = 0;

    // Every root of the World, first drawn first.
    static std::vector<engine::GameObject*> RootsInDrawOrder();
};

}  // namespace ui
