/*
 * Scrolls a clipped column by touch, wheel and code, and checks the content's offset and which
 * rows were clicked. The offset runs from 0 at the top to 600 at the bottom, the content's 1000
 * less the viewport's 400, while the normalized position runs the other way, from 1 to 0. The rows
 * are buttons that add their index to a shared list, so a test can tell a drag from a tap and a
 * visible row from a clipped one.
 */
#include "ui/ScrollRect.h"

#include <vector>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// A 400 x 400 viewport at the canvas centre holding a 400 x 1000 column of
// ten rows, top aligned.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        GameObject* view = Box("ScrollView", nullptr, {0, 0}, {400, 400});
        view->AddComponent<ui::Image>();
        GameObject* viewport = Box("Viewport", view);
        viewport->transform().StretchToParent();
        viewport->AddComponent<ui::RectMask2D>();
        GameObject* content = Box("Content", viewport, {0, 0}, {400, 1000});
        // Anchor and pivot both sit at the top edge, so an offset of 0 is top aligned and a
        // positive one moves the content up.
        content->transform().anchorMin = content->transform().anchorMax = {0.5f, 1};
        content->transform().pivot = {0.5f, 1};
        for (int i = 0; i < 10; ++i) {
            // Row centres are measured down from the content's top: row 0 at -50, row 9 at -950.
            GameObject* row = Box("Row" + std::to_string(i), content, {0, -50.f - 100 * i}, {400, 100});
            row->transform().anchorMin = row->transform().anchorMax = {0.5f, 1};
            row->AddComponent<ui::Image>();
            row->AddComponent<ui::Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = view->AddComponent<ui::ScrollRect>();
        scroll->content = &content->transform();
        scroll->viewport = &viewport->transform();
        scroll->horizontal = false;
    }
    float ContentY() const { return scroll->content->anchoredPosition.y; }
    // Spreads the movement over four frames between touch and release, as a finger would, and runs
    // one more frame so that the release has taken effect before anything is checked.
    void Drag(Vector2 from, Vector2 to) {
        Step([&] { input.TouchBegin(0, from); });
        for (int i = 1; i <= 4; ++i) Step([&] { input.TouchMove(0, engine::math::Lerp(from, to, i / 4.f)); });
        Step([&] { input.TouchEnd(0, to); });
        Step();
    }
    ui::ScrollRect* scroll;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, DragScrollsWithinTheEndsAndDoesNotClick) {
    Vector2 center{540, 960};
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // The finger also moves 50 sideways, to show that the disabled axis ignores it.
    Drag(center, center + Vector2{50, 150});
    EXPECT_FLOAT_EQ(ContentY(), 150);
    EXPECT_EQ(scroll->content->anchoredPosition.x, 0) << "the horizontal axis is off";
    EXPECT_TRUE(clicked.empty());

    Drag(center, center + Vector2{0, 2000});
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    Drag(center, center - Vector2{0, 2000});
    EXPECT_FLOAT_EQ(ContentY(), 0);

    // A short wobble is still a tap.
    Drag(center + Vector2{0, 30}, center + Vector2{0, 35});
    // At offset 0 the viewport's top is at screen y 1160, so the touch at 990 is 170 below it,
    // inside row 1. The five units of movement do not cancel the click.
    EXPECT_EQ(clicked, (std::vector<int>{1}));
}

TEST_F(ScrollRectTest, WheelAndNormalizedPositionAreClamped) {
    Step([&] {
        input.MouseMove({540, 960});
        input.Scroll({0, -3});  // wheel down: further down the list
    });
    // Three wheel steps move the content 120 units, 40 for each.
    EXPECT_FLOAT_EQ(ContentY(), 120);
    Step([&] { input.Scroll({0, 100}); });
    EXPECT_FLOAT_EQ(ContentY(), 0);

    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half way is (1 - 0.5) * 600 = 300. Setting the position takes effect at once, without a
    // frame.
    EXPECT_FLOAT_EQ(ContentY(), 300);
    scroll->SetVerticalNormalizedPosition(-2);
    EXPECT_FLOAT_EQ(ContentY(), 600);

    // Rows that scrolled out of the viewport cannot be pressed.
    Tap(*GameObject::FindInScenes("ScrollView/Viewport/Content/Row9"));
    EXPECT_EQ(clicked, (std::vector<int>{9}));
    // Back at the top, row 9's centre is 950 below the viewport's upper edge. That point is still
    // on the screen, so it is the clipping that has to keep the tap from the button.
    scroll->SetVerticalNormalizedPosition(1);
    Tap(*GameObject::FindInScenes("ScrollView/Viewport/Content/Row9"));
    EXPECT_EQ(clicked, (std::vector<int>{9}));
}

TEST_F(ScrollRectTest, ContentBackInBoundsAtRestAndShortContentAtItsPivotSide) {
    // Written straight to the transform, past the clamping setters, so the next frame has to bring
    // it back to 600.
    scroll->content->anchoredPosition = {0, 900};
    Step();
    EXPECT_FLOAT_EQ(ContentY(), 600);
    scroll->content->sizeDelta = {400, 300};  // shorter than the viewport: stays at the top
    Step();
    EXPECT_FLOAT_EQ(ContentY(), 0);
    scroll->movementType = ui::ScrollRect::MovementType::Unrestricted;
    scroll->content->anchoredPosition = {0, 900};
    Step();
    // Unrestricted movement turns the correction off, so the same offset of 900 now stays.
    EXPECT_FLOAT_EQ(ContentY(), 900);
}

TEST_F(ScrollRectTest, CopyScrollsItsOwnContent) {
    GameObject* copy = engine::Instantiate(scroll->gameObject());
    auto* copied = copy->GetComponent<ui::ScrollRect>();
    // The references to content and viewport must point into the copy; otherwise scrolling the
    // copy would move the original, whose offset is checked to stay 0.
    EXPECT_EQ(copied->content, &copy->Find("Viewport/Content")->transform());
    EXPECT_EQ(copied->viewport, &copy->Find("Viewport")->transform());
    copied->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FLOAT_EQ(copied->content->anchoredPosition.y, 600);
}

}  // namespace
