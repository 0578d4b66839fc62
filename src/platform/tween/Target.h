#pragma once
// What a tween animates: an object and the kind of its property. Kills and
// queries match both, so an object's transform tweens and its image's colour
// tweens are killed separately. The object is held weakly: a tween whose
// object was destroyed dies silently.

#include "engine/Object.h"

namespace tween {

enum class TargetKind { Transform, Image, CanvasGroup };

struct Target {
    engine::Weak<engine::Object> object;
    TargetKind kind = TargetKind::Transform;

    bool exists() const { return object.get() != nullptr; }
    bool Is(const engine::Object& o, TargetKind k) const { return kind == k && object.get() == &o; }
};

}  // namespace tween
