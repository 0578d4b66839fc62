#pragma once
// Children in a grid of equal cells, filled row by row from the top left;
// every child is sized to cellSize. The number of columns follows the
// constraint: as many as fit the inner width (Flexible), a fixed number of
// columns, or as many as a fixed number of rows needs. The whole grid is
// placed by childAlignment.

#include "ui/LayoutGroup.h"

namespace ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    engine::Vector2 PreferredSize() const override;

protected:
    void Arrange() override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    int Columns(int childCount) const;
    // The size of `columns` x `rows` cells with their spacing.
    engine::Vector2 BlockSize(int columns, int rows) const;
};

}  // namespace ui
