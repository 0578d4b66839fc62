/*
 * Decides whether a group's children need placing again by comparing a flat list of floats, the
 * signature, with the one kept from the last placement. Layout drives this: on a difference it
 * runs the subclass's Arrange, which builds on LayoutChildren, InnerSize and Place.
 */
#include "ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/LayoutRebuilder.h"
#include "ui/LayoutUtility.h"

namespace ui {

void LayoutGroup::Awake() { engine::World::Current().Service<LayoutRebuilder>(); }

std::vector<engine::RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<engine::RectTransform*> out;
    for (engine::GameObject* child : gameObject().children())
        if (child->activeSelf() && !child->isDestroyPending()) out.push_back(&child->transform());
    return out;
}

engine::Vector2 LayoutGroup::InnerSize() const {
    engine::Vector2 size = transform().rect().size();
    return {size.x - padding.horizontal(), size.y - padding.vertical()};
}

void LayoutGroup::Place(engine::RectTransform& child, float left, float top, engine::Vector2 size) const {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The anchored position locates the pivot, and y grows upward, hence the negated top. A 100 x
    // 40 child with its pivot at (0.5, 0.5), placed at left 10, top 20, gets (60, -40).
    child.anchoredPosition = {left + child.pivot.x * size.x, -(top + (1 - child.pivot.y) * size.y)};
}

void LayoutGroup::Layout() {
    if (Signature() == lastSignature_) return;
    Arrange();
    // Taken again because Arrange may resize children, whose sizes are part of the signature;
    // keeping the earlier one would trigger another placement next time.
    lastSignature_ = Signature();
}

std::vector<float> LayoutGroup::Signature() const {
    engine::Vector2 size = transform().rect().size();
    std::vector<float> s{size.x, size.y, padding.left, padding.right, padding.top, padding.bottom,
                         static_cast<float>(childAlignment)};
    AppendSettings(s);
    for (engine::RectTransform* child : LayoutChildren()) {
        // The instance ID makes a swap of two equal-sized children count as a change.
        engine::Vector2 current = child->rect().size(), preferred = LayoutUtility::PreferredSize(child->gameObject());
        s.insert(s.end(), {static_cast<float>(child->gameObject().GetInstanceID()), current.x, current.y,
                           preferred.x, preferred.y, child->pivot.x, child->pivot.y});
    }
    return s;
}

}  // namespace ui
