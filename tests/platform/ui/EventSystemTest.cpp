/*
 * Sends touches and mouse presses through whole frames and checks which object receives them. A
 * press goes to the topmost graphic under the point that takes raycasts, then up its parents to a
 * handler; the release and click follow if the pointer is still over the pressed object. Tests
 * watch this through two lists: clicks, filled by button listeners, and log, filled by Probe
 * components with the object's name and the call. They also cover selection, masks, canvas order
 * and screen coordinates.
 */
#include "ui/EventSystem.h"

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::Vector2;

namespace {

// Notes every pointer call it gets; handles those it is told to.
class Probe : public engine::Component {
public:
    // The log belongs to the caller and has to outlive the component.
    Probe(std::vector<std::string>* log, bool handles) : log_(log), handles_(handles) {}
    bool OnPointerDown(const PointerEvent&) override { return Note("down"); }
    bool OnPointerUp(const PointerEvent&) override { return Note("up"); }
    bool OnPointerClick(const PointerEvent&) override { return Note("click"); }

private:
    bool Note(const std::string& what) {
        log_->push_back(gameObject().name() + ":" + what);
        // False lets the search for a handler go on to the parent, true ends it here.
        return handles_;
    }
    std::vector<std::string>* log_;
    bool handles_;
};

class EventSystemTest : public UiFixture {
protected:
    // A button with an image, counting its clicks under `clicks`.
    ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 center = {0, 0},
                           Vector2 size = {200, 100}) {
        GameObject* o = Box(name, parent, center, size);
        o->AddComponent<ui::Image>();
        auto* button = o->AddComponent<ui::Button>();
        // The name is copied into the listener, since it runs long after this call has returned.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, ClickReachesTheTopmostLiveTarget) {
    GameObject* panel = Box("Panel", nullptr, {0, 0}, {1080, 1920});
    panel->AddComponent<ui::Image>();
    ui::Button* under = MakeButton("Under", panel);
    ui::Button* over = MakeButton("Over", panel);  // later sibling: drawn above
    // Both buttons have the same centre and size, so a tap on either point hits both, and their
    // order alone decides.
    Tap(over->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));

    // What is passed over falls through to the next target below.
    struct Case {
        const char* what;
        // Takes the upper button out of the raycast in one way, and restore undoes just that, so
        // the cases don't add up.
        void (*hide)(ui::Button&);
        void (*restore)(ui::Button&);
    };
    const Case cases[] = {
        {"inactive object", [](ui::Button& b) { b.gameObject().SetActive(false); },
         [](ui::Button& b) { b.gameObject().SetActive(true); }},
        {"disabled image", [](ui::Button& b) { b.GetComponent<ui::Image>()->SetEnabled(false); },
         [](ui::Button& b) { b.GetComponent<ui::Image>()->SetEnabled(true); }},
        {"not a raycast target", [](ui::Button& b) { b.GetComponent<ui::Image>()->raycastTarget = false; },
         [](ui::Button& b) { b.GetComponent<ui::Image>()->raycastTarget = true; }},
        {"scaled to nothing", [](ui::Button& b) { b.transform().localScale = {0, 0, 1}; },
         [](ui::Button& b) { b.transform().localScale = {1, 1, 1}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        c.hide(*over);
        // The same point as the upper button's. With that one out of the way the tap must get to
        // this one, not to the panel behind both.
        Tap(under->gameObject());
        EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
        c.restore(*over);
    }
}

TEST_F(EventSystemTest, DisabledButtonIsNotClickedAndSwallowsTheClick) {
    GameObject* panel = Box("Panel", nullptr, {0, 0}, {1080, 1920});
    panel->AddComponent<ui::Image>();
    auto* panelProbe = panel->AddComponent<Probe>(&log, true);
    ui::Button* button = MakeButton("Button", panel);

    // Differs from disabling the component further down: the button still handles its press and
    // does nothing with it, so the panel's probe hears nothing.
    button->interactable = false;
    Tap(button->gameObject());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.empty()) << "a control that cannot be used still takes its own presses";

    // A disabled component gets no calls at all: the press goes to the parent.
    button->interactable = true;
    button->SetEnabled(false);
    Tap(button->gameObject());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));

    // A canvas group that is not interactable keeps the button from clicking.
    button->SetEnabled(true);
    // Takes the panel's probe out of play, so the outcome shows in clicks alone.
    panelProbe->SetEnabled(false);
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    group->interactable = false;
    Tap(button->gameObject());
    EXPECT_TRUE(clicks.empty());
    group->interactable = true;
    Tap(button->gameObject());
    // A single entry, so none of the earlier taps clicked, not even late.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventSystemTest, FullScreenBlockerSwallowsThePress) {
    ui::Button* button = MakeButton("Button", nullptr);
    // A later root than the button, so it lies on top of it.
    GameObject* blocker = Box("Blocker", nullptr, {0, 0}, {1080, 1920});
    blocker->AddComponent<ui::Image>()->color = engine::Color::Clear();  // invisible, still blocks
    Tap(button->gameObject());
    EXPECT_TRUE(clicks.empty());
    // Nothing on the blocker handles the press, so the object that was hit is itself recorded.
    EXPECT_EQ(world.Service<ui::EventSystem>().lastPressedGameObject(), blocker);

    // A group that does not block raycasts lets presses through its subtree.
    auto* group = blocker->AddComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(button->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));

    // ...unless a nested group ignores its parents.
    GameObject* inner = Box("Inner", blocker, {0, 0}, {1080, 1920});
    inner->AddComponent<ui::Image>();
    // Ignoring its parents, this group falls back on its own setting, which blocks. The press
    // stops at the inner image even though the blocker's group lets presses through.
    inner->AddComponent<ui::CanvasGroup>()->ignoreParentGroups = true;
    clicks.clear();
    Tap(button->gameObject());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, CanvasSortingOrderPutsAnOverlayOnTop) {
    GameObject* overlay = Box("Overlay", nullptr, {0, 0}, {1080, 1920});
    // Lifts the overlay above the button, although the button is the later root and would win at
    // equal order.
    overlay->AddComponent<ui::Canvas>()->sortingOrder = 10;
    overlay->AddComponent<ui::Image>();
    ui::Button* button = MakeButton("Button", nullptr);  // a later root, but a lower order
    Tap(button->gameObject());
    EXPECT_TRUE(clicks.empty());
    // Now below the button's order, so the same tap gets through.
    overlay->GetComponent<ui::Canvas>()->sortingOrder = -1;
    Tap(button->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventSystemTest, HandlersRunUpTheParentsToTheFirstThatHandles) {
    GameObject* outer = Box("Outer", nullptr, {0, 0}, {600, 600});
    outer->AddComponent<Probe>(&log, true);
    GameObject* middle = Box("Middle", outer, {0, 0}, {400, 400});
    // Sees the press but turns it down, so the press goes on to the outer box.
    middle->AddComponent<Probe>(&log, false);
    GameObject* leaf = Box("Leaf", middle);
    leaf->AddComponent<ui::Text>()->text = "label";  // texts are targets too
    Tap(*leaf);
    // The search up the parents happens for the press. Release and click go straight to the object
    // that handled it, so "Middle" gets neither.
    EXPECT_EQ(log, (std::vector<std::string>{"Middle:down", "Outer:down", "Outer:up", "Outer:click"}));
    // The handler is recorded here, not the leaf that was hit.
    EXPECT_EQ(world.Service<ui::EventSystem>().lastPressedGameObject(), outer);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
    ui::Button* left = MakeButton("Left", nullptr, {-300, 0});
    MakeButton("Right", nullptr, {300, 0});
    Vector2 from = ui::EventSystem::ScreenPointOf(left->gameObject());
    // Press, move and release each get a frame of their own, as they would from a real finger.
    Step([&] { input.TouchBegin(0, from); });
    // From x -300 by 600 to 300, the centre of the right button.
    Step([&] { input.TouchMove(0, {from.x + 600, from.y}); });
    Step([&] { input.TouchEnd(0, {from.x + 600, from.y}); });
    // One more frame without input, in which a late click would still show up.
    Step();
    // Neither button may click: the left one lost the pointer, and the right one was never
    // pressed.
    EXPECT_TRUE(clicks.empty());

    // A canceled touch releases without a click.
    Step([&] { input.TouchBegin(0, from); });
    Step([&] { input.TouchCancel(0); });
    Step();
    EXPECT_TRUE(clicks.empty());

    // The mouse is a finger too.
    Step([&] { input.MouseDown(0, from); });
    Step([&] { input.MouseUp(0, from); });
    Step();
    // The single entry comes from the mouse, pressed and released at the same point.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
}

TEST_F(EventSystemTest, ClickOnAnObjectDestroyedOrHiddenBeforeTheReleaseIsLost) {
    ui::Button* button = MakeButton("Button", nullptr);
    Vector2 at = ui::EventSystem::ScreenPointOf(button->gameObject());
    Step([&] { input.TouchBegin(0, at); });
    // Hidden between press and release, so the release finds nothing at that point.
    button->gameObject().SetActive(false);
    Step([&] { input.TouchEnd(0, at); });
    Step();
    // Coming back must not revive the lost click. The next press starts afresh on the visible
    // button.
    button->gameObject().SetActive(true);
    Step([&] { input.TouchBegin(0, at); });
    engine::Destroy(&button->gameObject());
    Step();  // the destroy happens at the end of this frame
    // The pressed button no longer exists, so the system must cope with a press whose target is
    // gone.
    Step([&] { input.TouchEnd(0, at); });
    Step();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, PressSelectsTheControlAndElsewhereClearsIt) {
    GameObject* background = Box("Background", nullptr, {0, 0}, {1080, 1920});
    background->AddComponent<ui::Image>();
    ui::Button* yes = MakeButton("YesButton", nullptr, {-300, 0});
    ui::Button* no = MakeButton("NoButton", nullptr, {300, 0});
    // Has a graphic but no control, and lies on top of the button's centre. A tap on it must go up
    // to the button, and select the button rather than the icon.
    GameObject* icon = Box("Icon", &no->gameObject(), {0, 0}, {50, 50});
    icon->AddComponent<ui::Image>();
    auto& events = world.Service<ui::EventSystem>();

    // Handlers route on the selected object's name while the click runs.
    std::string seen;
    // Reads the selection during the click, which shows that it was set before the listeners ran
    // and not after.
    yes->onClick.AddListener([&] { seen = events.currentSelectedGameObject()->name(); });
    Tap(yes->gameObject());
    EXPECT_EQ(seen, "YesButton");
    Tap(*icon);
    EXPECT_EQ(events.currentSelectedGameObject(), &no->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"YesButton", "NoButton"}));
    // There is no control on the background or above it, so the press clears the selection.
    Tap(*background);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);

    // A control that cannot be used is not selected.
    yes->interactable = false;
    Tap(yes->gameObject());
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);

    // Selected by code this time, without a press, to see what is left once the object is
    // destroyed.
    events.SetSelectedGameObject(&no->gameObject());
    engine::Destroy(&no->gameObject());
    Step();
    // The getter must give null for a destroyed object, not a pointer to it.
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

// A press fade as the game's buttons have: on the button's own object, it
// reads the selected object when the press arrives.
class PressWatcher : public engine::Component {
public:
    bool OnPointerDown(const PointerEvent&) override {
        GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
        seenAtPress = selected ? selected->name() : "-";
        // Leaves the press unhandled, so this watcher does not take it away from the button.
        return false;
    }
    // The assignment is also the return value, so the release is noted and reported as handled at
    // once.
    bool OnPointerUp(const PointerEvent&) override { return released = true; }
    std::string seenAtPress;
    bool released = false;
};

TEST_F(EventSystemTest, ComponentsBesideTheButtonSeeThePressWithTheButtonSelected) {
    ui::Button* button = MakeButton("PlayButton", nullptr);
    // Added after the button and on the same object. A "-" in seenAtPress would mean that the
    // press arrived before the selection was set.
    auto* watcher = button->gameObject().AddComponent<PressWatcher>();
    Tap(button->gameObject());
    EXPECT_EQ(watcher->seenAtPress, "PlayButton");
    // The watcher gets the release although it turned the press down, because the button on the
    // same object handled it.
    EXPECT_TRUE(watcher->released);
    EXPECT_EQ(clicks, (std::vector<std::string>{"PlayButton"}));
}

TEST_F(EventSystemTest, MaskKeepsPressesFromClippedRows) {
    GameObject* viewport = Box("Viewport", nullptr, {0, 0}, {400, 200});
    viewport->AddComponent<ui::RectMask2D>();
    // The row covers y 100 to 200 and the viewport -100 to 100, so the whole row is clipped.
    ui::Button* row = MakeButton("Row", viewport, {0, 150}, {400, 100});  // above the viewport
    Tap(row->gameObject());
    EXPECT_TRUE(clicks.empty());
    // Now the row covers y 0 to 100, inside the viewport.
    row->transform().anchoredPosition = {0, 50};
    Tap(row->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row"}));
}

TEST_F(EventSystemTest, ScreenPointsScaleToTheCanvas) {
    world.SetCanvasSize({540, 960});  // no application context: the screen is the canvas
    GameObject* box = Box("Box", nullptr, {100, 100});
    // The centre of the canvas is (270, 480), and the box lies 100 further on both axes.
    EXPECT_EQ(ui::EventSystem::ScreenPointOf(*box), Vector2(370, 580));
    EXPECT_EQ(ui::EventSystem::RaycastAt({370, 580}), nullptr);  // nothing to hit without a graphic
    box->AddComponent<ui::Image>();
    EXPECT_EQ(ui::EventSystem::RaycastAt({370, 580}), box);
}

TEST(EventSystemNoInput, TapWithoutInputIsRefused) {
    engine::World world;
    // This test has no fixture to supply input, just a World, and TapAt must report that by
    // returning false.
    EXPECT_FALSE(ui::EventSystem::TapAt({10, 10}));
}

}  // namespace
