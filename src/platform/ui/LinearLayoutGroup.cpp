/*
 * Measures and places a line of children with one body of code for rows and columns, picking x or
 * y through At with the index `axis_` or its opposite. PreferredSize and Arrange both start from
 * ChildSize, so what the group asks for matches what it lays out before expansion.
 */
#include "ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/Axis.h"
#include "ui/LayoutUtility.h"

namespace ui {

engine::Vector2 LinearLayoutGroup::ChildSize(const engine::RectTransform& child) const {
    engine::Vector2 size = child.rect().size();
    engine::Vector2 preferred = LayoutUtility::PreferredSize(child.gameObject());
    if (childControlWidth) size.x = preferred.x;
    if (childControlHeight) size.y = preferred.y;
    return size;
}

engine::Vector2 LinearLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    int along = axis_, across = 1 - axis_;
    engine::Vector2 need;
    for (engine::RectTransform* child : children) {
        engine::Vector2 s = ChildSize(*child);
        At(need, along) += At(s, along);
        At(need, across) = std::max(At(need, across), At(s, across));
    }
    // The check for no children also keeps the unsigned `size() - 1` from wrapping round to a huge
    // count.
    if (!children.empty()) At(need, along) += spacing * static_cast<float>(children.size() - 1);
    return {need.x + padding.horizontal(), need.y + padding.vertical()};
}

void LinearLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    int along = axis_, across = 1 - axis_;
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    engine::Vector2 inner = InnerSize();

    std::vector<engine::Vector2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (engine::RectTransform* child : children) {
        sizes.push_back(ChildSize(*child));
        total += At(sizes.back(), along);
    }
    // Negative when the children overflow; they are then not shrunk, and a fraction of 0.5 lets
    // them stick out equally at both ends.
    float free = At(inner, along) - total;
    // With an inner length of 300, two children of 100 and spacing 20, `free` is 80 and each child
    // grows to 140. Clearing `free` then makes the line start right at the padding.
    if (control[along] && expand[along] && free > 0) {
        for (auto& s : sizes) At(s, along) += free / static_cast<float>(children.size());
        free = 0;
    }
    // Sets the size outright, so a child larger than the inner size shrinks to it.
    if (control[across] && expand[across])
        for (auto& s : sizes) At(s, across) = At(inner, across);

    // Fractions measured from the left and from the top.
    engine::Vector2 fraction{HorizontalFraction(childAlignment), VerticalFraction(childAlignment)};
    engine::Vector2 start{padding.left, padding.top};
    float cursor = At(start, along) + free * At(fraction, along);
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Vector2 offset;
        At(offset, along) = cursor;
        // Across the line each child is aligned by its own leftover space, not as part of a block.
        At(offset, across) = At(start, across) + (At(inner, across) - At(sizes[i], across)) * At(fraction, across);
        Place(*children[i], offset.x, offset.y, sizes[i]);
        cursor += At(sizes[i], along) + spacing;
    }
}

// A new field that affects Arrange must be added here, or changing it will not cause a new
// placement.
void LinearLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {spacing, float(childControlWidth), float(childControlHeight), float(childForceExpandWidth),
                           float(childForceExpandHeight)});
}

}  // namespace ui
