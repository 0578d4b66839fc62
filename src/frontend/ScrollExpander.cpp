#include "frontend/ScrollExpander.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "ui/GridLayoutGroup.h"
#include "ui/VerticalLayoutGroup.h"

namespace {
float FirstChildHeight(const engine::GameObject& content) {
    return content.GetChild(0)->transform().rect().height;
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
    float height = (layout->spacing + FirstChildHeight(content)) * static_cast<float>(content.childCount()) +
                   layout->padding.top + layout->padding.bottom;
    rect.sizeDelta = {rect.sizeDelta.x, rect.sizeDelta.y + height - initialHeight};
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
    float height = initialHeight;
    if (content.childCount() > 0)
        height = (layout->spacing.y + FirstChildHeight(content)) * static_cast<float>(content.childCount()) +
                 layout->padding.top + layout->padding.bottom;
    rect.sizeDelta = {rect.sizeDelta.x, rect.sizeDelta.y + height - initialHeight};
    rect.anchoredPosition = {0, 0};
}
