/*
 * Gives access to the owner's transform and lets the World update liveness when the enabled flag
 * really changes.
 */
#include "engine/Component.h"

#include "engine/World.h"

namespace engine {

RectTransform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) World::Current().RefreshLive(*this);
}

}  // namespace engine
