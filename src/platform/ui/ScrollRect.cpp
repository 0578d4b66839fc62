/*
 * Scrolls by shifting the content's anchored position. Drags and the wheel go through MoveContent,
 * which shifts and then clamps, while the normalized setters go through SetAxis, which computes
 * the target directly. Both measure world rectangles afresh through GetBounds, so layout changes
 * are picked up without cached sizes.
 */
#include "ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "ui/Axis.h"
#include "ui/CloneRemap.h"

namespace ui {

namespace {

// Moves `content` by a canvas-space delta.
void Translate(engine::RectTransform& content, engine::Vector2 canvasDelta) {
    engine::GameObject* parent = content.gameObject().parent();
    // The anchored position is in the parent's space: under a parent scaled by 2, a canvas delta
    // of 10 becomes 5.
    engine::Vector2 local =
        parent ? parent->transform().WorldMatrix().Inverse().ApplyVector(canvasDelta) : canvasDelta;
    content.anchoredPosition = content.anchoredPosition + local;
}
}  // namespace

bool ScrollRect::GetBounds(Bounds& out) const {
    if (!content) return false;
    const engine::RectTransform& view = viewport ? *viewport : transform();
    out.view = view.WorldRect();
    out.content = content->WorldRect();
    out.pivot = content->pivot;
    return true;
}

engine::Vector2 ScrollRect::normalizedPosition() const {
    Bounds b;
    engine::Vector2 n;
    if (!GetBounds(b)) return n;
    for (int axis = 0; axis < 2; ++axis) {
        float range = At(b.content.size(), axis) - At(b.view.size(), axis);
        // A view from 0 to 100 over content from -50 to 250 has a range of 200 and gives 50 / 200
        // = 0.25.
        if (range > 0) At(n, axis) = (At(b.view.min(), axis) - At(b.content.min(), axis)) / range;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(engine::Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }

// Moves the axis even if `horizontal` or `vertical` turns it off for dragging. Content that fits
// the view is left where it is.
void ScrollRect::SetAxis(int axis, float position) {
    Bounds b;
    if (!GetBounds(b)) return;
    float range = At(b.content.size(), axis) - At(b.view.size(), axis);
    if (range <= 0) return;
    if (movementType == MovementType::Clamped) position = engine::math::Clamp01(position);
    // The inverse of normalizedPosition: 0.25 of a range of 200 puts the content's lower edge 50
    // below the view's.
    float target = At(b.view.min(), axis) - position * range;
    engine::Vector2 delta;
    At(delta, axis) = target - At(b.content.min(), axis);
    Translate(*content, delta);
}

void ScrollRect::OnBeginDrag(engine::Vector2 canvasPoint) {
    dragging_ = true;
    lastDragPoint_ = canvasPoint;
}

void ScrollRect::OnDrag(engine::Vector2 canvasPoint) {
    // A drag without a begin starts here with a zero delta, instead of jumping from an old point.
    if (!dragging_) OnBeginDrag(canvasPoint);
    MoveContent(canvasPoint - lastDragPoint_);
    // Advances even when the clamp held the content back, so reversing the drag moves it at once.
    lastDragPoint_ = canvasPoint;
}

void ScrollRect::OnEndDrag() { dragging_ = false; }

void ScrollRect::OnScroll(engine::Vector2 wheelDelta) {
    // Wheel up shows what is above: the content moves down. A view that only
    // scrolls sideways takes the vertical wheel too.
    engine::Vector2 delta{wheelDelta.x, -wheelDelta.y};
    if (horizontal && !vertical && delta.x == 0) delta.x = wheelDelta.y;
    MoveContent(delta * scrollSensitivity);
}

void ScrollRect::Update() {
    // A zero delta runs only the clamp, which catches content or a viewport resized since the last
    // frame.
    if (!dragging_) MoveContent({0, 0});
}

void ScrollRect::MoveContent(engine::Vector2 canvasDelta) {
    if (!content) return;
    if (!horizontal) canvasDelta.x = 0;
    if (!vertical) canvasDelta.y = 0;
    if (canvasDelta.x != 0 || canvasDelta.y != 0) Translate(*content, canvasDelta);
    Bounds b;
    // The bounds are read after the move, so the correction starts from where the content now is.
    if (movementType != MovementType::Clamped || !GetBounds(b)) return;
    engine::Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float v0 = At(b.view.min(), axis), v1 = At(b.view.max(), axis);
        float c0 = At(b.content.min(), axis), c1 = At(b.content.max(), axis);
        // Positive when the content is smaller than the view. With a view from 0 to 100, content
        // 40 high and a pivot of 1, the excess is 60 and the content's lower edge goes to 60, its
        // top to 100. Otherwise the branches close a gap at the lower or the upper end.
        float excess = (v1 - v0) - (c1 - c0);
        if (excess > 0)
            At(offset, axis) = v0 + excess * At(b.pivot, axis) - c0;
        else if (c0 > v0)
            At(offset, axis) = v0 - c0;
        else if (c1 < v1)
            At(offset, axis) = v1 - c1;
    }
    if (offset.x != 0 || offset.y != 0) Translate(*content, offset);
}

void ScrollRect::RemapReferences(const engine::CloneMap& map) {
    RemapTransform(content, map);
    RemapTransform(viewport, map);
}

}  // namespace ui
