/*
 * Resizes a list's content by multiplying the first child's height by the child count. Both
 * methods add the difference between wanted and present height to `sizeDelta`, which holds for
 * stretched anchors too. They run only when called, so call them after the rows are in place.
 */
#include "frontend/ScrollExpander.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "ui/GridLayoutGroup.h"
#include "ui/VerticalLayoutGroup.h"

namespace {
// Every row as tall as the first, `spacing` after each, within the insets.
float RowsHeight(const engine::GameObject& content, float spacing, const ui::RectOffset& padding) {
    // Needs at least one child; both callers check the count first.
    const float row = content.GetChild(0)->transform().rect().height;
    // Five rows of 100 with spacing 10 and insets of 20 each give 110 * 5 + 40 = 590.
    return (spacing + row) * static_cast<float>(content.childCount()) + padding.top + padding.bottom;
}
}  // namespace

void ScrollExpander::Resize() {
    auto* layout = GetComponent<ui::VerticalLayoutGroup>();
    engine::GameObject& content = gameObject();
    if (!layout) {
        engine::LogWarning("ScrollExpander on ", content.name(), " without a vertical layout group");
        return;
    }
    if (content.childCount() == 0) return;
    engine::RectTransform& rect = transform();
    initialHeight = rect.rect().height;
    const float height = RowsHeight(content, layout->spacing, layout->padding);
    rect.sizeDelta = {rect.sizeDelta.x, rect.sizeDelta.y + height - initialHeight};
    // A middle pivot grows both ways: from 400 to 590 the top would rise by 95, so y becomes -95.
    rect.anchoredPosition = {0, (initialHeight - height) / 2};
}

void ScrollExpander::ResizeGrid() {
    auto* layout = GetComponent<ui::GridLayoutGroup>();
    engine::GameObject& content = gameObject();
    if (!layout) {
        engine::LogWarning("ScrollExpander on ", content.name(), " without a grid layout group");
        return;
    }
    engine::RectTransform& rect = transform();
    initialHeight = rect.rect().height;
    // An empty grid keeps its height, but its position is still reset below.
    const float height =
        content.childCount() > 0 ? RowsHeight(content, layout->spacing.y, layout->padding) : initialHeight;
    rect.sizeDelta = {rect.sizeDelta.x, rect.sizeDelta.y + height - initialHeight};
    rect.anchoredPosition = {0, 0};
}
