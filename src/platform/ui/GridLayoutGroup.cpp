/*
 * PreferredSize and Arrange both go through Columns and BlockSize, so the size asked for and the
 * cells placed agree. Flexible columns follow the present inner width, so the preferred height
 * holds for that width only.
 */
#include "ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace ui {

int GridLayoutGroup::Columns(int childCount) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return count;
        // Rounds up: 7 children in 2 rows need 8 / 2 = 4 columns. Filling stays row by row, so 5
        // children with 4 rows asked get 2 columns and use 3 rows.
        case Constraint::FixedRowCount: return std::max(1, (childCount + count - 1) / count);
        case Constraint::Flexible: break;
    }
    float step = cellSize.x + spacing.x;
    // The last column has no gap after it, so one gap is added first: width 320, cells of 100 and
    // gaps of 10 give 330 / 110 = 3. The small addend keeps 2.99999 from flooring to 2.
    int fit = step > 0 ? static_cast<int>(std::floor((InnerSize().x + spacing.x) / step + 1e-4f)) : childCount;
    return std::clamp(fit, 1, std::max(1, childCount));
}

engine::Vector2 GridLayoutGroup::BlockSize(int columns, int rows) const {
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.f; };
    return {extent(columns, cellSize.x, spacing.x), extent(rows, cellSize.y, spacing.y)};
}

engine::Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int columns = Columns(n);
    // Columns returns at least 1, so the division holds with no children. The min keeps 3 children
    // in 5 columns to a block 3 wide.
    engine::Vector2 block = BlockSize(std::min(columns, n), (n + columns - 1) / columns);
    return {block.x + padding.horizontal(), block.y + padding.vertical()};
}

void GridLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = Columns(n);
    engine::Vector2 block = BlockSize(std::min(columns, n), (n + columns - 1) / columns);
    engine::Vector2 inner = InnerSize();
    float left = padding.left + (inner.x - block.x) * HorizontalFraction(childAlignment);
    float top = padding.top + (inner.y - block.y) * VerticalFraction(childAlignment);
    for (int i = 0; i < n; ++i) {
        int column = i % columns, row = i / columns;
        Place(*children[static_cast<std::size_t>(i)], left + column * (cellSize.x + spacing.x),
              top + row * (cellSize.y + spacing.y), cellSize);
    }
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

}  // namespace ui
