#pragma once
// Children in one row (HorizontalLayoutGroup) or column (VerticalLayoutGroup),
// `spacing` apart, the whole line placed by childAlignment. A child keeps its
// own size unless the group controls that axis (childControlWidth/Height:
// the child gets its preferred size, LayoutUtility.h); a controlled axis with
// force-expand grows the children to share the free space (along the line) or
// to the full inner size (across it).

#include "ui/LayoutGroup.h"

namespace ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    engine::Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    void Arrange() override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    // The size each child gets before any expansion.
    engine::Vector2 ChildSize(const engine::RectTransform& child) const;
    int axis_;  // 0: a row, 1: a column
};

}  // namespace ui
