/*
 * Checks where the layout groups and the size fitter put and size rectangles. A test builds a
 * panel, adds a group, runs a frame so that the layout takes effect, then compares the children's
 * places measured from the panel's top left corner. Settings changed later need another frame
 * before the result is read. The expected numbers are written as sums of padding, sizes and
 * spacing.
 */
#include <vector>

#include "UiFixture.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::Vector2;

namespace {

class LayoutTest : public UiFixture {
protected:
    // A 400 x 600 panel at the canvas centre with children of the given sizes.
    GameObject* Panel(const std::vector<Vector2>& sizes) {
        GameObject* panel = Box("Panel", nullptr, {0, 0}, {400, 600});
        // The children all start at the panel's centre, on top of one another, so their final
        // places come from the group under test.
        for (std::size_t i = 0; i < sizes.size(); ++i) Box("Row" + std::to_string(i), panel, {0, 0}, sizes[i]);
        return panel;
    }
    // Each child's rectangle relative to the panel's top left corner, y down:
    // {left, top, width, height}.
    static std::vector<engine::Rect> Placed(GameObject& panel) {
        engine::Rect p = panel.transform().WorldRect();
        std::vector<engine::Rect> out;
        for (GameObject* c : panel.children()) {
            engine::Rect r = c->transform().WorldRect();
            // World y grows upwards, so the distance down from the top is the panel's upper edge
            // minus the child's upper edge.
            out.push_back({r.x - p.x, p.max().y - r.max().y, r.width, r.height});
        }
        return out;
    }
};

using Rects = std::vector<engine::Rect>;

TEST_F(LayoutTest, VerticalStacksActiveChildrenFromTheTop) {
    GameObject* panel = Panel({{100, 50}, {200, 80}, {300, 40}});
    auto* group = panel->AddComponent<ui::VerticalLayoutGroup>();
    // In the order left, right, top, bottom: the first row lands at x 10 and y 30.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    panel->GetChild(1)->SetActive(false);
    Step();
    EXPECT_EQ(Placed(*panel)[0], (engine::Rect{10, 30, 100, 50}));
    // The inactive row takes neither height nor spacing, so this one starts at 30 + 50 + 5 = 85.
    // It keeps its index 2, because inactive children stay in the list.
    EXPECT_EQ(Placed(*panel)[2], (engine::Rect{10, 85, 300, 40}));
    // The width is the widest active row plus the side padding, 300 + 10 + 20.
    EXPECT_EQ(group->PreferredSize(), Vector2(330, 30 + 50 + 5 + 40 + 40));

    // Alignment moves the whole column; control and expand size the rows.
    group->childAlignment = ui::TextAnchor::LowerCenter;
    Step();
    // inner 370 x 530; column height 95; free 435
    EXPECT_EQ(Placed(*panel)[0], (engine::Rect{10 + 135, 30 + 435, 100, 50}));
    // Control lets the group set the row sizes and expand hands out the free space, so the rows
    // fill the inner width of 370.
    group->childControlWidth = group->childForceExpandWidth = true;
    group->childControlHeight = group->childForceExpandHeight = true;
    Step();
    // free 530 - 5 - 90 = 435 shared by two rows
    EXPECT_EQ(Placed(*panel)[0], (engine::Rect{10, 30, 370, 50 + 217.5f}));
    EXPECT_EQ(Placed(*panel)[2], (engine::Rect{10, 30 + 267.5f + 5, 370, 40 + 217.5f}));
}

TEST_F(LayoutTest, HorizontalRowMiddleAligned) {
    GameObject* panel = Panel({{100, 50}, {50, 100}});
    auto* group = panel->AddComponent<ui::HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = ui::TextAnchor::MiddleRight;
    Step();
    // The row is 100 + 10 + 50 = 160 wide, so right alignment starts it at 400 - 160 = 240.
    // Vertically each child is centred by itself: (600 - 50) / 2 = 275 and (600 - 100) / 2 = 250.
    EXPECT_EQ(Placed(*panel), (Rects{{240, 275, 100, 50}, {350, 250, 50, 100}}));
}

TEST_F(LayoutTest, GridFillsRowsByTheConstraint) {
    // The 1 x 1 sizes are there to be overruled: a grid gives its children the cell size.
    GameObject* panel = Panel({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto* grid = panel->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {100, 60};
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 5, 5};
    Step();  // flexible: (390 + 10) / 110 -> 3 columns
    EXPECT_EQ(Placed(*panel), (Rects{{5, 5, 100, 60}, {115, 5, 100, 60}, {225, 5, 100, 60},
                                     {5, 85, 100, 60}, {115, 85, 100, 60}}));
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    Step();  // 2 columns, 210 wide, centred in 390
    // The fifth cell opens the third row: x is 5 + (390 - 210) / 2 = 95 and y is 5 + 2 * (60 + 20)
    // = 165.
    EXPECT_EQ(Placed(*panel)[4], (engine::Rect{95, 165, 100, 60}));
    EXPECT_EQ(grid->PreferredSize(), Vector2(220, 10 + 3 * 60 + 2 * 20));
}

TEST_F(LayoutTest, LaysOutOnlyWhenSomethingChanged) {
    GameObject* panel = Panel({{100, 50}, {100, 50}});
    panel->AddComponent<ui::VerticalLayoutGroup>();
    Step();
    GameObject* row = panel->GetChild(1);
    row->transform().anchoredPosition = {77, -300};  // as a tween would
    Step();
    // A moved child does not cause a new layout, so an animation can shift a row without the group
    // pulling it back.
    EXPECT_EQ(row->transform().anchoredPosition, Vector2(77, -300));
    // A new child does cause one, and it places all the rows again: the shifted row returns to y
    // 50.
    Box("Added", panel, {0, 0}, {100, 50});
    Step();
    EXPECT_EQ(Placed(*panel)[1], (engine::Rect{0, 50, 100, 50}));
    EXPECT_EQ(Placed(*panel)[2], (engine::Rect{0, 100, 100, 50}));
}

TEST_F(LayoutTest, FitterSizesATextAndAListToTheirContent) {
    GameObject* coins = Box("coins", nullptr, {0, 0}, {10, 10});
    auto* text = coins->AddComponent<ui::Text>();
    text->fontSize = 40;
    text->text = "12,500";
    coins->AddComponent<ui::ContentSizeFitter>()->horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    Step();
    // Without a measurer the width is estimated at 0.55 of the font size per character, here 132
    // for six. The height stays 10 because the vertical fit was not set.
    EXPECT_FLOAT_EQ(coins->transform().rect().width, 0.55f * 40 * 6);
    EXPECT_FLOAT_EQ(coins->transform().rect().height, 10);

    ui::Text::SetMeasurer([](std::string_view s, const std::string&, int size) {
        return Vector2(static_cast<float>(s.size() * size), static_cast<float>(size));
    });
    text->text = std::string("7");
    Step();
    EXPECT_FLOAT_EQ(coins->transform().rect().width, 40);
    // The measurer is shared by all texts, so it has to be taken out again: the heights of 23 and
    // 46 below come from the estimate, and later tests would also see it.
    ui::Text::SetMeasurer(nullptr);

    // A list whose content grows with its rows, rows fitting their texts.
    GameObject* list = Panel({});
    auto* column = list->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 10;
    list->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    for (const std::string line : {"one", "two\nlines"}) {
        GameObject* row = Box(line, list, {0, 0}, {100, 1});
        auto* t = row->AddComponent<ui::Text>();
        t->text = line;
        t->fontSize = 20;
        row->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    }
    // One frame has to settle both levels: the rows grow from height 1 to fit their texts, and the
    // list then fits the grown rows, 79 in all.
    Step();
    EXPECT_FLOAT_EQ(list->transform().rect().height, 23 + 10 + 46);
    EXPECT_EQ(Placed(*list)[1], (engine::Rect{0, 33, 100, 46}));
}

}  // namespace
