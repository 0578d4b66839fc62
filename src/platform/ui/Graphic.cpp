#include "ui/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"

namespace ui {

bool Graphic::ContainsPoint(engine::Vector2 canvasPoint) const {
    const engine::RectTransform& t = transform();
    engine::Affine m = t.WorldMatrix();
    // A rectangle scaled to nothing (a parked panel) covers no point.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    engine::Vector3 local = m.Inverse().Apply(engine::Vector3(canvasPoint));
    return t.rect().Contains(local.xy());
}

engine::Color Graphic::DrawnColor() const {
    return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(gameObject()));
}

}  // namespace ui
