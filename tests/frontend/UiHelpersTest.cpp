/*
 * Checks three small interface helpers on objects built by hand, with no scene loaded: the sizing
 * of a scroll list, the fade of a pressed button and a backdrop that hides itself. Each test
 * creates its own HeadlessHost before its objects, and time passes only when the host runs frames.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "frontend/BGHudController.h"
#include "frontend/ButtonEvents.h"
#include "frontend/ScrollExpander.h"
#include "host/HeadlessHost.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/GridLayoutGroup.h"
#include "ui/VerticalLayoutGroup.h"

namespace {

// Numbering starts at Row0 on each call, and the rows are added to whatever content already holds.
engine::GameObject* Rows(engine::GameObject* content, int count, float height) {
    for (int i = 0; i < count; ++i) {
        auto* row = engine::GameObject::Create("Row" + std::to_string(i), content);
        row->transform().sizeDelta = {300, height};
    }
    return content;
}

TEST(ScrollExpander, FitsAVerticalListKeepingItsTopEdge) {
    host::HeadlessHost host;
    auto* content = engine::GameObject::Create("Content");
    content->transform().sizeDelta = {300, 100};
    auto* layout = content->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 5;
    layout->padding.top = 10;
    layout->padding.bottom = 10;
    auto* expander = content->AddComponent<ScrollExpander>();
    EXPECT_EQ(ScrollExpander::_obj, expander);

    expander->Resize();
    EXPECT_EQ(content->transform().sizeDelta.y, 100) << "no rows: unchanged";

    Rows(content, 10, 70);
    expander->Resize();
    EXPECT_FLOAT_EQ(expander->initialHeight, 100);
    // Spacing is counted once per row, not once per gap: 10 x (70 + 5) + 10 + 10 = 770.
    EXPECT_FLOAT_EQ(content->transform().rect().height, 770);
    // The list grew by 670 about its middle, so it has to move down by half of that, to -335, for
    // the top edge to stay put.
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition.y, (100 - 770) / 2.0f);
}

TEST(ScrollExpander, FitsAGridOneRowPerChild) {
    host::HeadlessHost host;
    auto* content = engine::GameObject::Create("Content");
    content->transform().sizeDelta = {300, 120};
    content->transform().anchoredPosition = {7, 7};
    auto* grid = content->AddComponent<ui::GridLayoutGroup>();
    grid->spacing = {0, 4};
    grid->padding.top = 6;
    auto* expander = content->AddComponent<ScrollExpander>();
    expander->ResizeGrid();
    EXPECT_FLOAT_EQ(content->transform().rect().height, 120) << "no children: the height stays";
    // The position goes from (7, 7) to the origin even when there is nothing to fit.
    EXPECT_EQ(content->transform().anchoredPosition, engine::Vector2(0, 0));
    Rows(content, 3, 50);
    expander->ResizeGrid();
    // Each row takes 50 plus 4 of spacing, and the top padding adds 6: 168 in all.
    EXPECT_FLOAT_EQ(content->transform().rect().height, 3 * 54 + 6);
}

TEST(UiHelpers, PressFadeAndHiddenBackdrop) {
    host::HeadlessHost host;
    auto* button = engine::GameObject::Create("Button");
    auto* group = button->AddComponent<ui::CanvasGroup>();
    auto* events = button->AddComponent<TessalyMedia::KR::ButtonEvents>();
    ui::EventSystem::current().SetSelectedGameObject(button);
    events->OnPointerDown();
    host.RunFor(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    events->OnPointerUp();
    host.RunFor(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    auto* backdrop = engine::GameObject::Create("Backdrop");
    backdrop->AddComponent<BGHudController>();
    EXPECT_TRUE(backdrop->activeSelf());
    // Adding the component leaves the backdrop active; the first frame is what hides it.
    host.Step();
    EXPECT_FALSE(backdrop->activeSelf());
}

}  // namespace
