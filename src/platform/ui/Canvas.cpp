/*
 * Sorts a copy of the World's roots by canvas order, leaving the World's own list untouched.
 */
#include "ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace ui {

namespace {
int SortingOrderOf(const engine::GameObject& root) {
    const Canvas* canvas = root.GetComponent<Canvas>();
    // A disabled Canvas counts as 0, like a missing one.
    return canvas && canvas->enabled() ? canvas->sortingOrder : 0;
}
}  // namespace

std::vector<engine::GameObject*> Canvas::RootsInDrawOrder() {
    std::vector<engine::GameObject*> roots = engine::World::Current().roots();
    // Must be stable to keep root order among equals: orders 5, none, 0 become none, 0, 5.
    std::stable_sort(roots.begin(), roots.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
        return SortingOrderOf(*a) < SortingOrderOf(*b);
    });
    return roots;
}

}  // namespace ui
