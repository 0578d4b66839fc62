#pragma once
// A sprite, or a plain rectangle of `color` when there is no sprite. The
// sprite is tinted by `color` (alpha included).
//
// Types: Simple stretches the whole sprite over the rectangle. Sliced keeps
// the sprite's border (Sprite.h) at its size in canvas units, one texture
// pixel a unit, and stretches the edges between and the centre; a rectangle
// narrower or lower than the two borders shrinks them alike. Filled shows
// only `fillAmount` (0..1) of itself, cut by `fillMethod` from `fillOrigin`.
// Tweens write `color` and `fillAmount` directly.
//
// An image without a sprite is a fault unless its builder said it is meant
// as a plain colour (`solidColor`); the renderer logs such an image once.

#include "media/Sprite.h"
#include "ui/Graphic.h"

namespace ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    media::SpritePtr sprite;
    Type type = Type::Simple;
    bool solidColor = false;  // drawn as a plain colour on purpose
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the shown part starts: Horizontal 0 left, 1 right; Vertical
    // 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;    // Radial360
    float fillAmount = 1;         // read clamped to 0..1
    bool preserveAspect = false;  // fit the sprite inside the rectangle, keeping its shape

    float clampedFillAmount() const { return engine::math::Clamp01(fillAmount); }
    // The sprite drawn now: the current frame of a live Animator on the same
    // object when its clip has frames, else `sprite`.
    media::SpritePtr ShownSprite() const;
    bool MissingSprite() const { return !solidColor && !ShownSprite(); }
};

}  // namespace ui
