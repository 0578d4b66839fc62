#pragma once
// A sprite, or a plain rectangle of `color` when there is no sprite. The
// sprite is tinted by `color` (alpha included). A Filled image shows only
// `fillAmount` (0..1) of itself, cut by `fillMethod` from `fillOrigin`.
// Tweens write `color` and `fillAmount` directly.

#include "media/Sprite.h"
#include "ui/Graphic.h"

namespace ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    media::SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the shown part starts: Horizontal 0 left, 1 right; Vertical
    // 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;    // Radial360
    float fillAmount = 1;         // read clamped to 0..1
    bool preserveAspect = false;  // fit the sprite inside the rectangle, keeping its shape

    float clampedFillAmount() const { return engine::math::Clamp01(fillAmount); }
};

}  // namespace ui
