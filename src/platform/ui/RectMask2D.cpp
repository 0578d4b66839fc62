/*
 * Finds the visible area of an object by walking from it up to the root and narrowing the
 * rectangle at each active mask.
 */
#include "ui/RectMask2D.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace ui {

std::optional<engine::Rect> RectMask2D::ClipRectOf(const engine::GameObject& object) {
    std::optional<engine::Rect> clip;
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        const RectMask2D* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        engine::Rect r = o->transform().WorldRect();
        if (clip) {
            float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
            float x1 = std::min(clip->max().x, r.max().x), y1 = std::min(clip->max().y, r.max().y);
            // Masks spanning 0 to 10 and 20 to 30 would otherwise give a width of -10. Once zero,
            // the width stays zero through further ancestors.
            r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        clip = r;
    }
    return clip;
}

}  // namespace ui
