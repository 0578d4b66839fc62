#pragma once
// The base of the layout groups: places the active children of its object
// inside its rectangle less `padding`. Children are placed from the top left
// (their anchors are set to the parent's top left corner). The layout pass
// (LayoutRebuilder.h) runs once per frame, at the end of the frame, and a
// group places its children only when something it depends on changed (its
// size or settings, the children, their sizes), so a tween that moves a
// child is not undone every frame.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/TextAnchor.h"

namespace engine {
class RectTransform;
}

namespace ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public engine::Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Awake() override;

    // What the group needs to hold its children.
    virtual engine::Vector2 PreferredSize() const = 0;
    // Places the children if anything changed since the last time.
    void Layout();

protected:
    // The active children, in sibling order.
    std::vector<engine::RectTransform*> LayoutChildren() const;
    engine::Vector2 InnerSize() const;
    // Puts `child` at `left`, `top` from this rectangle's top left corner.
    void Place(engine::RectTransform& child, float left, float top, engine::Vector2 size) const;
    virtual void Arrange() = 0;
    // The settings of the subclass that the placement depends on.
    virtual void AppendSettings(std::vector<float>& out) const = 0;

private:
    std::vector<float> Signature() const;
    std::vector<float> lastSignature_;
};

}  // namespace ui
