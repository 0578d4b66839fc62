/*
 * Computes where an object's rectangle lies, from its anchors, pivot, size and scale and those of
 * its ancestors. No result is cached: rect() asks the parent for its size, which climbs to the
 * canvas, and WorldMatrix() multiplies the local matrices up to the root. A change to any ancestor
 * therefore shows in the next call, at a cost that grows with depth. The setters work backwards
 * from the wanted result to the stored anchor-relative fields.
 */
#include "engine/RectTransform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// The product applies o first, then this matrix, so a parent's matrix belongs on the left.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    Affine r;
    if (std::fabs(det) < 1e-12f) {  // a zero scale collapses everything onto the origin
        r.a = r.b = r.c = r.d = 0;
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the already inverted 2x2 part, so that applying the inverse to (tx, ty) gives the
    // origin.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Vector2 RectTransform::ParentSize() const {
    if (GameObject* p = owner_->parent()) return p->transform().rect().size();
    return World::Current().canvasSize();
}

// With anchors 0 to 1 across a parent 400 wide and sizeDelta.x = -20, the width is 380; a pivot of
// 0.5 puts the left edge at -190.
Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    float w = (anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    Vector2 ps = ParentSize();
    Vector2 parentMin{0, 0};  // the canvas has its origin at the bottom left
    // A parent's local origin is its pivot, so its minimum corner is usually not (0, 0): 400 wide
    // with pivot 0.5, it starts at -200, and a centred anchor then lands on 0.
    if (GameObject* p = owner_->parent()) parentMin = p->transform().rect().min();
    Vector2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return parentMin + anchor.Scale(ps);
}

void RectTransform::StretchToParent(Vector2 offMin, Vector2 offMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = offMax - offMin;
    // Chosen so that offsetMin() and offsetMax() return the arguments. Offsets 10 and -20 with
    // pivot 0.5 give sizeDelta -30 and anchoredPosition -5; offsetMin() is then -5 + 15 = 10.
    anchoredPosition = offMin + sizeDelta.Scale(pivot);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta.Scale(pivot); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta.Scale(Vector2{1, 1} - pivot); }

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // The reference depends on the anchors, the pivot and the parent's size, so set those first;
    // changing them later moves the object.
    anchoredPosition = Vector2{p.x, p.y} - AnchorReference();
    localZ = p.z;
}

// Scales first, then rotates, then translates to the local position.
Affine RectTransform::LocalMatrix() const {
    float rad = localRotationZ * math::Pi / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Vector3 lp = localPosition();
    Affine m;
    m.a = cs * localScale.x;
    m.b = sn * localScale.x;
    m.c = -sn * localScale.y;
    m.d = cs * localScale.y;
    m.tx = lp.x;
    m.ty = lp.y;
    m.tz = lp.z;
    return m;
}

Affine RectTransform::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (GameObject* p = owner_->parent(); p; p = p->parent()) m = p->transform().LocalMatrix() * m;
    return m;
}

Vector3 RectTransform::position() const {
    Affine m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void RectTransform::SetPosition(Vector3 world) {
    // The parent's full inverse turns the world point into parent coordinates, which is what a
    // local position is measured in.
    if (GameObject* p = owner_->parent())
        SetLocalPosition(p->transform().WorldMatrix().Inverse().Apply(world));
    else
        SetLocalPosition(world);
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
// parent it differs from what WorldMatrix() does.
Vector3 RectTransform::lossyScale() const {
    Vector3 s = localScale;
    for (GameObject* p = owner_->parent(); p; p = p->parent()) {
        s.x *= p->transform().localScale.x;
        s.y *= p->transform().localScale.y;
        s.z *= p->transform().localScale.z;
    }
    return s;
}

float RectTransform::eulerZ() const {
    float z = localRotationZ;
    for (GameObject* p = owner_->parent(); p; p = p->parent()) z += p->transform().localRotationZ;
    return z;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Affine m = WorldMatrix();
    out[0] = m.Apply({r.x, r.y, 0});
    out[1] = m.Apply({r.x, r.y + r.height, 0});
    out[2] = m.Apply({r.x + r.width, r.y + r.height, 0});
    out[3] = m.Apply({r.x + r.width, r.y, 0});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Rotation or a negative scale can make any corner the outermost one, so all four are
    // compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Solves the size formula of rect() for sizeDelta: a width of 300 with anchors 0 to 1 in a parent
// 400 wide needs -100. The pivot stays in place.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Vector2 ps = ParentSize();
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * ps.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * ps.y;
}

}  // namespace engine
