/*
 * Walks the draw order backwards and stops at the first graphic that passes Hits. A graphic that
 * fails any test does not block the press: the search goes on beneath it.
 */
#include "ui/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectMask2D.h"

namespace ui {

Graphic* GraphicRaycaster::Raycast(engine::Vector2 canvasPoint) {
    auto roots = Canvas::RootsInDrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Graphic* hit = RaycastSubtree(**it, canvasPoint)) return hit;
    return nullptr;
}

Graphic* GraphicRaycaster::RaycastSubtree(const engine::GameObject& object, engine::Vector2 canvasPoint) {
    // Ends the search for the whole subtree, not just this object.
    if (!object.activeInHierarchy()) return nullptr;
    for (int i = object.childCount() - 1; i >= 0; --i)
        if (Graphic* hit = RaycastSubtree(*object.GetChild(i), canvasPoint)) return hit;
    auto graphics = object.GetComponents<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if (Hits(**it, canvasPoint)) return *it;
    return nullptr;
}

bool GraphicRaycaster::Hits(const Graphic& graphic, engine::Vector2 canvasPoint) {
    if (!graphic.isActiveAndEnabled() || !graphic.raycastTarget) return false;
    if (!graphic.ContainsPoint(canvasPoint)) return false;
    // Empty clip rectangles are refused by size, so the result does not hang on how Contains
    // treats edges.
    if (auto clip = RectMask2D::ClipRectOf(graphic.gameObject()))
        if (clip->width <= 0 || clip->height <= 0 || !clip->Contains(canvasPoint)) return false;
    return CanvasGroup::AllowsRaycasts(graphic.gameObject());
}

}  // namespace ui
