#pragma once
// The object whose transform a tween animates, named by the object or by its
// RectTransform (both stand for the same target).

#include "engine/GameObject.h"

namespace tween {

class TransformTarget {
public:
    TransformTarget(engine::GameObject& object) : object_(&object) {}
    TransformTarget(engine::RectTransform& transform) : object_(&transform.gameObject()) {}

    engine::GameObject& object() const { return *object_; }
    engine::RectTransform& transform() const { return object_->transform(); }

private:
    engine::GameObject* object_;
};

}  // namespace tween
