/*
 * Checks on/off switches, alone and in a group that keeps one of them on. Toggles come from a
 * shared helper that logs changes by name, so the tests can check which events fired and in what
 * order. Some changes are made by code and read back at once, others by taps that run through the
 * event system. The last test builds its toggle by hand, because it copies a whole subtree and
 * looks at its references.
 */
#include "ui/Toggle.h"

#include <vector>

#include "UiFixture.h"
#include "ui/Image.h"
#include "ui/ToggleGroup.h"

using engine::GameObject;

namespace {

class ToggleTest : public UiFixture {
protected:
    ui::Toggle* MakeToggle(const std::string& name, engine::Vector2 center = {0, 0}) {
        GameObject* o = Box(name, nullptr, center);
        o->AddComponent<ui::Image>();
        GameObject* check = Box("Checkmark", o, {0, 0}, {50, 50});
        auto* toggle = o->AddComponent<ui::Toggle>();
        toggle->graphic = check->AddComponent<ui::Image>();
        // The name is captured by value because the listener outlives this call. The log entry
        // reads like "Sound off".
        toggle->onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, SetFromCodeWithAndWithoutTheEvent) {
    ui::Toggle* toggle = MakeToggle("Sound");
    // A new toggle starts on, and the steps below depend on that, so the test stops here if it
    // does not.
    ASSERT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);  // no change, no event
    EXPECT_TRUE(changes.empty());
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound off"}));
    // The check mark follows the state without a frame in between, and also when the event is held
    // back, as below.
    EXPECT_FALSE(toggle->graphic->enabled());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->enabled());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ToggleTest, ClickFlipsItWhileUsable) {
    ui::Toggle* toggle = MakeToggle("Sound");
    Tap(toggle->gameObject());
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = false;
    Tap(toggle->gameObject());
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = true;
    Tap(toggle->gameObject());
    // Three taps but two entries: the one made while the toggle was not interactable neither
    // flipped it nor raised an event.
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound off", "Sound on"}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    GameObject* holder = Box("Group", nullptr, {0, 0}, {10, 10});
    auto* group = holder->AddComponent<ui::ToggleGroup>();
    // Placed 600 apart because the boxes are 100 wide: at the default centre they would overlap
    // and a tap could hit the wrong one.
    ui::Toggle* a = MakeToggle("A", {-300, 0});
    ui::Toggle* b = MakeToggle("B", {300, 0});
    // Both toggles start on, so this one is switched off before it joins, and silently, to keep
    // the log empty until the first tap.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    Tap(b->gameObject());
    // The toggle that loses its place reports first, then the tapped one.
    EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B on"}));
    Tap(b->gameObject());  // the one that is on stays on
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    Tap(b->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());

    // Destruction is followed by a frame before the link is read. The toggles outlive their group,
    // so they must drop their pointer to it, or the next change would go through a destroyed
    // object.
    engine::Destroy(holder);
    Step();
    EXPECT_EQ(a->group(), nullptr);
    a->SetIsOn(true);  // no group left to reach
}

TEST_F(ToggleTest, CopyJoinsTheGroupInsideItsSubtree) {
    GameObject* row = Box("Row");
    auto* group = row->AddComponent<ui::ToggleGroup>();
    GameObject* option = Box("Option", row);
    auto* toggle = option->AddComponent<ui::Toggle>();
    toggle->graphic = Box("Check", option)->AddComponent<ui::Image>();
    toggle->SetGroup(group);

    GameObject* copy = engine::Instantiate(*row);
    auto* copiedToggle = copy->Find("Option")->GetComponent<ui::Toggle>();
    auto* copiedGroup = copy->GetComponent<ui::ToggleGroup>();
    // The group sits inside the copied subtree, so the copy's toggle has to refer to the copied
    // group.
    EXPECT_EQ(copiedToggle->group(), copiedGroup);
    EXPECT_EQ(copiedToggle->graphic, copy->Find("Option/Check")->GetComponent<ui::Image>());
    // Membership is checked from both sides: the original group must not list the copied toggle,
    // nor the copied group the original one.
    EXPECT_EQ(group->toggles(), (std::vector<ui::Toggle*>{toggle}));
    EXPECT_EQ(copiedGroup->toggles(), (std::vector<ui::Toggle*>{copiedToggle}));
}

}  // namespace
