#pragma once
// The placement of one object inside its parent's rectangle. Everything on
// screen is UI, so every object has one.
//
// Coordinates: canvas units, origin at the bottom left of the canvas, y up.
// A root object's parent rectangle is the whole canvas (World::canvasSize()).
// The object's rectangle has size (anchorMax - anchorMin) * parentSize +
// sizeDelta; its pivot sits at the anchor reference point (anchors
// interpolated by the pivot) plus anchoredPosition. Local position is the pivot
// relative to the parent's pivot; the world transform applies the parents'
// translation, z-rotation (degrees, counter-clockwise) and scale.

#include "engine/Math.h"

namespace engine {

class GameObject;

// A 2D affine transform (column-major 2x2 plus translation) with a z offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
};

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector3 localScale{1, 1, 1};
    float localZ = 0;          // z of the local position
    float localRotationZ = 0;  // degrees

    // Stretch to fill the parent, with offsets from its edges.
    void StretchToParent(Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0});
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    Vector2 ParentSize() const;
    // The rectangle in local coordinates (origin at the pivot).
    Rect rect() const;

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;  // world
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float eulerZ() const;  // world rotation, degrees

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }
    // Corners in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;

    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Takes the layout values of `other` (not its owner).
    void CopyLayoutFrom(const RectTransform& other) {
        GameObject* keep = owner_;
        *this = other;
        owner_ = keep;
    }

private:
    Vector2 AnchorReference() const;  // in the parent's local coordinates
    GameObject* owner_;
};

}  // namespace engine
