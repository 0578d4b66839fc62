// The game selection's picker names and its fade of a panel, which no flow of
// the scene uses yet.
#include "engine/GameObject.h"
#include "frontend/GameSelectionController.h"
#include "frontend/MenuFixture.h"
#include "ui/CanvasGroup.h"

namespace {

class SelectionHelpers : public fixtures::MenuFixture {
protected:
    SelectionHelpers() {
        Boot();
        Open("GameSelection");
    }
};

// The two lookups are inverse for indexes 0 to 3: 2 gives "BLUE" and "BLUE" gives 2.
TEST_F(SelectionHelpers, PickerNamesAndIndexesGoBothWays) {
    const char* names[] = {"RED", "GREEN", "BLUE", "YELLOW"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GameSelectionController::getColorName(i), names[i]);
        EXPECT_EQ(GameSelectionController::getColorIndex(names[i]), i);
    }
    // An index below or above the range gives an empty name instead of failing.
    for (int outside : {-1, 4, 99}) EXPECT_EQ(GameSelectionController::getColorName(outside), "");
    // Names match by exact case; an unknown one gives -1.
    EXPECT_EQ(GameSelectionController::getColorIndex("blue"), -1);
}

TEST_F(SelectionHelpers, AFadeInShowsTheObjectAndAFadeOutHidesItAtItsEnd) {
    engine::GameObject* panel = engine::GameObject::Create("FadedPanel", Find("Canvas"));
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    // Starts hidden, so the fade in has to activate the panel itself.
    panel->SetActive(false);
    GameSelectionController& selection = *GameSelectionController::_instance;
    selection.FadeInOut(panel, true, 0.5f);
    EXPECT_TRUE(panel->activeSelf());
    // Alpha drops to 0 within the call, before any frame is drawn.
    EXPECT_EQ(group->alpha, 0.f);
    host.RunFor(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    selection.FadeInOut(panel, false, 0.5f);
    // At 0.3 s of 0.5 the panel must still be active; it is switched off only when the fade ends.
    host.RunFor(0.3);
    EXPECT_TRUE(panel->activeSelf());
    host.RunFor(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
