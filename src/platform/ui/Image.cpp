/*
 * Asks the animator at each call and stores nothing, so disabling it brings `sprite` back at once.
 */
#include "ui/Image.h"

#include "media/Animator.h"

namespace ui {

media::SpritePtr Image::ShownSprite() const {
    if (const auto* animator = GetComponent<media::Animator>(); animator && animator->isActiveAndEnabled())
        if (auto frame = animator->currentSprite()) return frame;
    return sprite;
}

}  // namespace ui
