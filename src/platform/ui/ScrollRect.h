#pragma once
// A scroll view: `content` (usually a child of `viewport`) moves inside the
// viewport by finger drags (EventSystem.h) and the mouse wheel, along the
// enabled axes. Clamped (the default) keeps the content covering the
// viewport: it never scrolls past its ends, and content smaller than the
// viewport rests at the side its pivot names (a top pivot: at the top). The
// clamp also holds at rest, each frame. Put a RectMask2D on the viewport to
// clip the rows.
//
// Normalized position: 0 shows the bottom (left) end, 1 the top (right) end.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class RectTransform;
}

namespace ui {

class ScrollRect : public engine::Component {
public:
    enum class MovementType { Unrestricted, Clamped };

    engine::RectTransform* content = nullptr;
    engine::RectTransform* viewport = nullptr;  // null: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 40;  // canvas units per wheel step

    engine::Vector2 normalizedPosition() const;
    void SetNormalizedPosition(engine::Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // From the event system, in canvas units.
    void OnBeginDrag(engine::Vector2 canvasPoint);
    void OnDrag(engine::Vector2 canvasPoint);
    void OnEndDrag();
    void OnScroll(engine::Vector2 wheelDelta);

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    struct Bounds {
        engine::Rect view, content;
        engine::Vector2 pivot;  // content's
    };
    bool GetBounds(Bounds& out) const;
    // Moves the content by `canvasDelta` on the enabled axes, then clamps.
    void MoveContent(engine::Vector2 canvasDelta);
    void SetAxis(int axis, float position);

    engine::Vector2 lastDragPoint_;
    bool dragging_ = false;
};

}  // namespace ui
