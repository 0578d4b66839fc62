/*
 * Runs immediate-mode GUI components through whole world frames and checks the command list that
 * each pass leaves behind. OnGUI issues boxes, labels and groups on a GuiContext, and the tests
 * then read the resulting commands through List() after world.Frame(). A command's rect is in
 * canvas coordinates with the offsets of its enclosing groups already added, while the cut made by
 * those groups is kept apart in clip. That is why a rect can reach outside its clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "media/GuiSystem.h"
#include "media/ImmediateGui.h"

using namespace engine;
using media::GuiCommand;
using media::GuiCommandKind;

namespace {
// A progress bar drawn as boxes: the empty bar, and the full bar clipped to
// the filled fraction.
class Bar : public media::ImmediateGui {
public:
    float barDisplay = 0;
    std::shared_ptr<const media::Texture> emptyTex = std::make_shared<media::Texture>(2, 2);
    std::shared_ptr<const media::Texture> fullTex = std::make_shared<media::Texture>(2, 2);
    // Grows by 0.05 per second, so 10 s give 0.5 and 20 s give 1. The cap keeps the inner group
    // from growing wider than the bar.
    void Update() override { barDisplay = std::min(1.f, Time::time() * 0.05f); }
    void OnGUI(media::GuiContext& gui) override {
        gui.BeginGroup({20, 40, 60, 20});
        gui.Box({0, 0, 60, 20}, emptyTex);
        // The group clips and does not scale: the full texture is still laid out 60 wide, and at
        // barDisplay 0.5 only its left 30 units show.
        gui.BeginGroup({0, 0, 60 * barDisplay, 20});
        gui.Box({0, 0, 60, 20}, fullTex);
        gui.EndGroup();
        gui.EndGroup();
    }
};

// Draws what a test tells it to.
class Scripted : public media::ImmediateGui {
public:
    std::function<void(media::GuiContext&)> draw;
    void OnGUI(media::GuiContext& gui) override {
        // Calling an empty std::function throws, so a component without a script draws nothing.
        if (draw) draw(gui);
    }
};

// A span owns nothing, so ask for the list again after each frame.
std::span<const GuiCommand> List() { return media::GuiSystem::Current().commands(); }
}  // namespace

TEST(GuiSystem, EachFrameRedrawsTheListWithItsClippingGroups) {
    World world;
    Bar* bar = GameObject::Create("ProgressBar")->AddComponent<Bar>();
    for (int i = 0; i < 600; ++i) world.Frame();  // 10 s: half full
    ASSERT_EQ(List().size(), 2u);  // redrawn, not added to
    const GuiCommand& empty = List()[0];
    const GuiCommand& full = List()[1];
    EXPECT_EQ(empty.kind, GuiCommandKind::Box);
    EXPECT_EQ(empty.texture, bar->emptyTex);
    EXPECT_EQ(empty.rect, (Rect{20, 40, 60, 20}));
    EXPECT_EQ(empty.clip, (Rect{20, 40, 60, 20}));
    EXPECT_EQ(full.texture, bar->fullTex);
    EXPECT_EQ(full.rect, (Rect{20, 40, 60, 20}));
    // 600 frames make 10 s, so the clip is 60 * 0.5 = 30 wide. The tolerance takes up the float
    // rounding of the summed time and the product.
    EXPECT_NEAR(full.clip.width, 30, 1e-3);
    EXPECT_EQ(media::GuiSystem::Current().passFrame(), 600);

    // The references above belong to the earlier list, so the check below calls List() anew. At 25
    // s the uncapped fraction would be 1.25; capped to 1, it makes the clip equal to the whole
    // bar.
    for (int i = 0; i < 900; ++i) world.Frame();  // full from 20 s on
    EXPECT_EQ(List()[1].clip, (Rect{20, 40, 60, 20}));
}

TEST(GuiSystem, LabelsGroupsAndTheAutomaticLayout) {
    World world;
    world.SetCanvasSize({1080, 1920});
    auto* gui = GameObject::Create("Debug")->AddComponent<Scripted>();
    media::GuiStyle big;
    big.fontSize = 40;
    gui->draw = [&](media::GuiContext& g) {
        g.LayoutLabel("ConnectedToMaster");
        g.BeginGroup({1000, 100, 200, 200});  // runs off the right edge
        g.Label({10, 10, 50, 20}, "in group", big);
        g.LayoutLabel("row two");  // the layout ignores groups
        g.BeginGroup({-50, 150, 100, 100});  // nested: clipped by the outer group too
        g.Label({0, 0, 10, 10}, "nested");
        g.EndGroup();
        g.EndGroup();
    };
    world.Frame();
    ASSERT_EQ(List().size(), 4u);
    EXPECT_EQ(List()[0].text, "ConnectedToMaster");
    // An automatic row spans the canvas width and is 35 high. The next one therefore starts at y =
    // 35, although a group is open when it is drawn.
    EXPECT_EQ(List()[0].rect, (Rect{0, 0, 1080, 35}));
    EXPECT_EQ(List()[1].rect, (Rect{1010, 110, 50, 20}));
    // The group would end at x = 1000 + 200 = 1200, so the 1080 wide canvas leaves 80. Only the
    // clip is cut; the label's rect keeps its size.
    EXPECT_EQ(List()[1].clip, (Rect{1000, 100, 80, 200}));
    EXPECT_EQ(List()[1].style.fontSize, 40);
    EXPECT_EQ(List()[2].rect, (Rect{0, 35, 1080, 35}));
    // The offsets add up: 1000 - 50 = 950 and 100 + 150 = 250. This label lies wholly left of its
    // clip, yet its command stays in the list.
    EXPECT_EQ(List()[3].rect, (Rect{950, 250, 10, 10}));
    // The nested group covers x 950 to 1050 and y 250 to 350. Its overlap with the outer clip, x
    // 1000 to 1080 and y 100 to 300, is 50 by 50 at (1000, 250).
    EXPECT_EQ(List()[3].clip, (Rect{1000, 250, 50, 50}));
}

TEST(GuiSystem, OnlyLiveComponentsDrawInCreationOrder) {
    World world;
    auto* first = GameObject::Create("A")->AddComponent<Scripted>();
    auto* second = GameObject::Create("B")->AddComponent<Scripted>();
    first->draw = [](media::GuiContext& g) { g.Label({0, 0, 1, 1}, "a"); };
    second->draw = [](media::GuiContext& g) { g.Label({0, 0, 1, 1}, "b"); };
    auto texts = [] {
        std::string out;
        for (const GuiCommand& c : List()) out += c.text;
        return out;
    };
    world.Frame();
    EXPECT_EQ(texts(), "ab");
    first->SetEnabled(false);
    world.Frame();
    EXPECT_EQ(texts(), "b");
    first->SetEnabled(true);
    // Disabling the component and deactivating its object must both silence it, so each way is
    // tried on a different object.
    second->gameObject().SetActive(false);
    world.Frame();
    EXPECT_EQ(texts(), "a");
    Destroy(&first->gameObject());
    world.Frame();  // destroys run before the pass
    EXPECT_EQ(texts(), "");
    // The source is still inactive, so only the copy can draw. Reading "b" shows that the draw
    // function came across with the component.
    GameObject* copy = Instantiate(second->gameObject());
    copy->SetActive(true);
    world.Frame();
    EXPECT_EQ(texts(), "b");
}

TEST(GuiSystem, UnbalancedGroupsAreClosedAndLogged) {
    World world;
    auto* leaky = GameObject::Create("Leaky")->AddComponent<Scripted>();
    auto* after = GameObject::Create("After")->AddComponent<Scripted>();
    leaky->draw = [](media::GuiContext& g) {
        // The stray EndGroup must not count against the group opened next: the log still reports
        // one group left open.
        g.EndGroup();
        g.BeginGroup({100, 100, 10, 10});
    };
    after->draw = [](media::GuiContext& g) { g.Label({0, 0, 50, 50}, "free"); };
    LogCapture log;
    world.Frame();
    EXPECT_TRUE(log.Contains("EndGroup without a group"));
    EXPECT_TRUE(log.Contains("GUI of Leaky left 1 group(s) open"));
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0].rect, (Rect{0, 0, 50, 50}));
    // A clip of the whole canvas shows that the group left open at (100, 100) was closed before
    // the next component drew.
    EXPECT_EQ(List()[0].clip, (Rect{0, 0, world.canvasSize().x, world.canvasSize().y}));
}

TEST(GuiSystem, ThePassRunsAfterTheEndOfFrameAndBeforeRendering) {
    World world;
    std::vector<std::string> order;
    auto* gui = GameObject::Create("G")->AddComponent<Scripted>();
    gui->draw = [&](media::GuiContext&) { order.push_back("gui"); };
    // Registered before the EndOfFrame handler on purpose of the check: the expected order follows
    // the phases, not the order of registration. The frame number is already 1 here because the
    // pass has run by then.
    world.AddPhaseHandler(FramePhase::Render, [&] {
        order.push_back("render " + std::to_string(media::GuiSystem::Current().passFrame()));
    });
    world.AddPhaseHandler(FramePhase::EndOfFrame, [&] { order.push_back("end"); });
    world.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"end", "gui", "render 1"}));
}
