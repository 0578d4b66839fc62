/*
 * Checks the developer field that sets the next throw, first on a DiceCheatController built by
 * hand and then on the board's own field, reached by a tap and typed keys. In both, selecting the
 * field empties it and leaving it writes the typed number to GameController's diceNum.
 */
#include "match/DiceCheatController.h"

#include <gtest/gtest.h>

#include "fixtures/BoardFixture.h"
#include "match/state/BuildSettings.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"

namespace {

TEST(DiceCheat, SelectingEmptiesTheFieldAndLeavingItSetsTheNextThrowToAWholeNumber) {
    fixtures::BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    auto* object = engine::GameObject::Create("Cheat");
    auto* field = object->AddComponent<ui::InputField>();
    auto* cheat = object->AddComponent<DiceCheatController>();
    GameController& gc = board.gc();
    gc.diceNum = 2;

    field->SetText("5");
    cheat->OnDiceCheatSelected();
    EXPECT_EQ(field->text(), "");
    // The cases share one diceNum, so their order matters. Text that is not a whole number leaves
    // the last value: "six" and the empty text keep the 4, and "3x" keeps the 6 instead of giving
    // 3.
    const struct {
        const char* typed;
        bool leaving;  // else SetDiceValue
        int diceNum;
    } cases[] = {
        {"4", true, 4}, {"six", true, 4}, {"", false, 4}, {"", true, 4}, {"6", false, 6}, {"3x", false, 6},
    };
    for (const auto& c : cases) {
        field->SetText(c.typed);
        if (c.leaving)
            cheat->OnDiceCheatDeselected();
        else
            cheat->SetDiceValue();
        EXPECT_EQ(gc.diceNum, c.diceNum) << '"' << c.typed << '"';
    }
}

TEST(DiceCheat, TheBoardsDeveloperFieldTakesATypedFaceWhenTheSwitchIsOn) {
    fixtures::BoardFixture board("LocalMode", 2, 1, [] { BuildSettings::instance->diceCheatOn = true; });
    ASSERT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    ASSERT_TRUE(gc.diceCheat->activeSelf());
    auto* field = gc.diceCheat->GetComponent<ui::InputField>();
    field->SetText("3");
    ASSERT_TRUE(board.host.Tap("Canvas/DiceCheat"));
    EXPECT_EQ(field->text(), "") << "selecting empties it";
    board.host.input().TypeText("5");
    board.Step(2);
    ui::EventSystem::current().SetSelectedGameObject(nullptr);  // the field is left
    EXPECT_EQ(gc.diceNum, 5);
    // The settings outlive this board, so the switch is put back for the tests that follow.
    BuildSettings::instance->diceCheatOn = false;
}

}  // namespace
