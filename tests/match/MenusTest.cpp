/*
 * Checks what interrupts a match: the pause screen and the removal of seats. The pause tests watch
 * the time scale and screenName. The Removal tests start from a four-seat board, set up a moment
 * of play by hand, take a seat out and check that the turn passes on exactly as it should. Turns
 * and arrays count from 0 while corners and slots count from 1, so currentTurn 2 is corner 3.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Time.h"
#include "fixtures/BoardFixture.h"
#include "input/KeyCode.h"
#include "media/SilentAudioDevice.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Toggle.h"

namespace {

using fixtures::BoardFixture;
using prefs::PlayerPrefs;

bool SwitchOn(GameController& gc, const char* name) {
    return gc.pauseScreen->Find(std::string("settingOption/OptionGroup/") + name)->GetComponent<ui::Toggle>()->isOn();
}

TEST(Pause, FreezesTheRollTheInvocationsAndTweensUntilResumed) {
    BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    engine::GameObject* face = gc.dices[0];
    board.TapDie(1);
    // Ten frames put the pause in the middle of the roll, while the die's face is hidden.
    board.Step(10);
    ASSERT_TRUE(board.host.Tap("Canvas/PauseButton"));
    EXPECT_EQ(GameObj::screenName, "PauseScreen");
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    auto* highlighter = gc.Layout->Find("Highlighter1")->GetComponent<ui::Image>();
    const float alpha = highlighter->color.a;
    // Half a second is enough to end the roll after resuming, so if it is still unfinished after 3
    // s, the pause is what held it.
    board.RunFor(3);
    EXPECT_FALSE(face->activeSelf()) << "the roll waits";
    EXPECT_EQ(highlighter->color.a, alpha) << "the highlighter's pulse waits";
    ASSERT_TRUE(board.host.Tap("Canvas/PauseScreen/Frame/Resume"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(GameObj::screenName, "LudoScreen");
    board.RunFor(0.5);
    EXPECT_TRUE(face->activeSelf()) << "the roll ended after resuming";
    EXPECT_NE(highlighter->color.a, alpha);
    // The throw's move phase runs on to the next turn start.
    EXPECT_TRUE(board.host.RunUntil([&] { return board.WaitingDie() != nullptr || !board.OfferedTokens().empty(); }, 5));
}

TEST(Pause, TheSwitchesShowTheSettings) {
    struct Case {
        int fastMove, vibration, sound, music;
        bool fastOn, vibrationOn, soundOn;
    };
    BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    gc.FastMoveChanged();  // not the mode's first match any more
    // The stored values run opposite ways: 1 means on for IsFastMove but off for IsVibration,
    // IsSound and IsMusic. One switch stands for sound and music together, and it shows off when
    // both are 1; with 0 and 1 or 1 and 0 it stays on.
    for (const Case& c : {Case{0, 0, 0, 0, false, true, true}, Case{1, 1, 1, 1, true, false, false},
                          Case{0, 0, 0, 1, false, true, true}, Case{0, 0, 1, 0, false, true, true}}) {
        PlayerPrefs::SetInt("IsFastMove", c.fastMove);
        PlayerPrefs::SetInt("IsVibration", c.vibration);
        PlayerPrefs::SetInt("IsSound", c.sound);
        PlayerPrefs::SetInt("IsMusic", c.music);
        gc.ShowPauseScreen();
        EXPECT_EQ(SwitchOn(gc, "FastMoveCheckBox"), c.fastOn);
        EXPECT_EQ(SwitchOn(gc, "VibrationCheckBox"), c.vibrationOn);
        EXPECT_EQ(SwitchOn(gc, "SoundCheckBox"), c.soundOn) << c.sound << c.music;
        gc.HidePauseScreen();
    }
}

TEST(Pause, TheBackHomeAndMenuKeysOpenItOnlyOnTheBoard) {
    BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    for (input::KeyCode key : {input::KeyCode::Home, input::KeyCode::Menu, input::KeyCode::Escape}) {
        board.host.PressKey(key);
        EXPECT_EQ(GameObj::screenName, "PauseScreen") << int(key);
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        board.host.PressBack();
        EXPECT_EQ(GameObj::screenName, "LudoScreen");
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
    }
    // Setting the name is enough to stand for another open screen, since the keys go by
    // screenName. An online match, tried next, is not paused by them either.
    GameObj::screenName = "RemovePlayerScreen";
    board.host.PressKey(input::KeyCode::Home);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    GameObj::screenName = "LudoScreen";
    GameObj::isOnline = true;
    board.host.PressKey(input::KeyCode::Menu);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    GameObj::isOnline = false;
}

TEST(Pause, TheBackKeyOnTheBoardPausesThroughThePauseButtonsHandlerAndItsTouchGuard) {
    BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    auto clicks = [] { return media::SilentAudioDevice::Current()->Count(media::AudioAction::Play, "Click"); };
    // Clicks from setting up the board must not count.
    media::SilentAudioDevice::Current()->Clear();
    board.host.input().TouchBegin(0, {100, 100});
    board.host.input().TouchBegin(1, {200, 200});
    board.host.PressBack();
    EXPECT_EQ(GameObj::screenName, "LudoScreen") << "two fingers: no pause";
    EXPECT_EQ(clicks(), 1) << "only the back key's own click";
    board.host.input().TouchEnd(0, {100, 100});
    board.host.input().TouchEnd(1, {200, 200});
    // Lets the lifted fingers leave the input state, or the guard against two touches would still
    // hold.
    board.Step(2);
    board.host.PressBack();
    EXPECT_EQ(GameObj::screenName, "PauseScreen");
    // The count was not cleared since the refused press: 1 from that one and 2 from this one.
    EXPECT_EQ(clicks(), 3) << "the back key's click and the pause handler's";
}

// Four-seat pass-and-play, the board up, no turn pending.
struct Removal : ::testing::Test {
    BoardFixture board{"LocalMode", 4};
    // Bound to the board's controller, so it has to be declared after board.
    GameController& gc = board.gc();
    void SetUp() override { ASSERT_TRUE(board.WaitForTheBoard()); }

    // Skips the taps: it names the chosen row as the list would and then answers the popup's
    // question directly, so the removal happens at exactly the moment the test has set up.
    void Remove(int slot) {
        gc.removePlayerObj = gc.removePlayerScreen->Find("RemovePlayer" + std::to_string(slot));
        gc.OnYesNoButtonClicked("YesButton");
    }
    // The total goes up by one at a turn start of that corner's seat, so the difference between
    // two readings shows whether a turn began twice or not at all.
    int Draws(int corner) { return board.Token(corner, 0)->playerTotalMoves; }
    // A move of corner 1's token 0 from `score` by `dice`, started as a throw's end starts it.
    void Move(int score, int dice) {
        // A turn start still pending from the board's opening would otherwise break into the move.
        gc.CancelInvoke("setDice");
        board.Place(board.Token(1, 0), score);
        gc.currentTurn = 0;
        gc.diceNum = dice;
        gc.turn();
    }
};

TEST_F(Removal, ByTapsClosesBackToTheBoardAndTheKeysPauseAgain) {
    ASSERT_TRUE(board.host.Tap("Canvas/RemovePlayerButton"));
    EXPECT_EQ(GameObj::screenName, "RemovePlayerScreen");
    // Gives the screen time to finish opening before the next tap; the later waits of 0.3 s do the
    // same for the popup and for closing.
    board.RunFor(0.3);
    ASSERT_TRUE(board.host.Tap("Canvas/RemovePlayerScreen/RemovePlayer3"));
    board.RunFor(0.3);
    EXPECT_EQ(GameObj::screenName, "RemovePopupScreen");
    ASSERT_TRUE(board.host.Tap("Canvas/RemovePlayerPopup/YesButton"));
    board.RunFor(0.3);
    EXPECT_EQ(gc.totalPlayers, 3);
    EXPECT_TRUE(gc.isPlayerRemoved[2]);
    EXPECT_FALSE(gc.bgHubs[2]->activeSelf());
    EXPECT_TRUE(gc.playerExitObject->Find("Exit3")->activeSelf());
    EXPECT_FALSE(gc.tokenSet(3)[0]->activeSelf());
    EXPECT_FALSE(gc.removePlayerScreen->Find("RemovePlayer3")->GetComponent<ui::Button>()->interactable);
    EXPECT_EQ(GameObj::screenName, "RemovePlayerScreen") << "the list is still open";
    board.host.PressBack();
    board.RunFor(0.3);
    EXPECT_EQ(GameObj::screenName, "LudoScreen");
    board.host.PressKey(input::KeyCode::Home);
    EXPECT_EQ(GameObj::screenName, "PauseScreen");
}

TEST_F(Removal, ASecondYesWhileThePopupClosesRemovesNobodyElse) {
    ASSERT_TRUE(board.host.Tap("Canvas/RemovePlayerButton"));
    board.RunFor(0.3);
    ASSERT_TRUE(board.host.Tap("Canvas/RemovePlayerScreen/RemovePlayer3"));
    board.RunFor(0.3);
    ASSERT_TRUE(board.host.Tap("Canvas/RemovePlayerPopup/YesButton"));
    board.Step();
    // The result of this tap is left unchecked, because the closing popup may or may not still
    // take it. What counts is that four seats become three and not two.
    board.host.Tap("Canvas/RemovePlayerPopup/YesButton");
    board.RunFor(0.3);
    EXPECT_EQ(gc.totalPlayers, 3);
    EXPECT_FALSE(gc.gameOverScreen->activeSelf());
}

TEST_F(Removal, TheSeatAboutToStartStartsTheNextSeatsTurnOnce) {
    gc.CancelInvoke("setDice");
    gc.currentTurn = 0;
    gc.changePlayer();  // seat 1's turn start is pending
    const int drawsOfCorner3 = Draws(3);
    // Seat 2 is the one whose start is pending. The turn must go on to index 2, corner 3, with one
    // start there and none for the seat that left.
    Remove(2);
    board.RunFor(1);
    EXPECT_EQ(gc.currentTurn, 2);
    EXPECT_EQ(Draws(3), drawsOfCorner3 + 1) << "one turn start";
    EXPECT_EQ(Draws(2), 0);
    EXPECT_NE(board.WaitingDie(), nullptr);
}

TEST_F(Removal, AnotherSeatsRemovalLetsAMoveRunToItsEnd) {
    Move(5, 4);
    board.Step(3);
    // Makes sure the token is still on its way; had it arrived, the removal would come too late to
    // test anything.
    ASSERT_TRUE(tween::IsTweening(*gc.tokenSet(1)[0]));
    Remove(3);
    EXPECT_TRUE(board.host.RunUntil([&] { return gc.currentTurn == 1 && board.WaitingDie() != nullptr; }, 3));
    // The token started on 5 and threw 4, so it must end on 9 although another seat left
    // meanwhile.
    EXPECT_EQ(board.Token(1, 0)->score, 9);
    EXPECT_EQ(board.BoardProblems(), "");
}

TEST_F(Removal, TheMovingSeatsRemovalPassesTheTurnOnce) {
    Move(5, 4);
    board.Step(3);
    const int drawsOfCorner2 = Draws(2);
    Remove(1);
    // Two seconds leave room for a second, unwanted pass of the turn, which would show in
    // currentTurn or in corner 2's draws.
    board.RunFor(2);
    EXPECT_EQ(gc.currentTurn, 1);
    EXPECT_EQ(Draws(2), drawsOfCorner2 + 1);
    EXPECT_NE(board.WaitingDie(), nullptr);
}

TEST_F(Removal, TheMovingSeatsRemovalStillSendsItsCaptureHome) {
    // Corner 2's token on square 14 (its score 1); corner 1 is on its way there.
    board.Place(board.Token(2, 0), 1);
    // From 10 by 4 leads to square 14, where corner 2's token stands.
    Move(10, 4);
    board.Step(3);
    Remove(1);
    ASSERT_TRUE(board.host.RunUntil([&] { return board.WaitingDie() != nullptr; }, 3));
    EXPECT_EQ(gc.currentTurn, 1);
    // The captured token goes back to its yard even though the seat that captured it has left.
    EXPECT_FALSE(board.Token(2, 0)->activated);
    EXPECT_EQ(board.BoardProblems(), "");
    EXPECT_EQ(board.RulesProblems(), "");
}

TEST_F(Removal, TheRemovalOfATokenWalkingBackGivesTheCaptorItsBonus) {
    // Corner 2's token on square 14 (its score 1); corner 1 lands there.
    board.Place(board.Token(2, 0), 1);
    Move(10, 4);
    // Stops as soon as the captured token has left its place, whether it is still walking back or
    // already home.
    ASSERT_TRUE(board.host.RunUntil([&] { return board.Token(2, 0)->score < 1 || !board.Token(2, 0)->activated; }, 2));
    Remove(2);
    ASSERT_TRUE(board.host.RunUntil([&] { return board.WaitingDie() != nullptr; }, 3));
    // The turn stays with corner 1: losing the captured seat must not cost the captor its extra
    // throw.
    EXPECT_EQ(gc.currentTurn, 0) << "the capture's bonus throw";
}

TEST_F(Removal, TokensOnAndBesideALeftSeatsExitMarkStillTakeTaps) {
    Remove(2);
    ASSERT_TRUE(gc.playerExitObject->Find("Exit2")->activeSelf());
    // Corner 3's places 39 and 40 are squares 13 (corner 2's start) and 14.
    board.Place(board.Token(3, 0), 39);
    // Corner 3's path starts 26 squares on, so 26 + 39 = 65 wraps round the 52 squares to 13, and
    // 40 gives 14.
    board.Place(board.Token(3, 1), 40);
    gc.CheckTilesContainsMorePlayer();
    EXPECT_TRUE(BoardFixture::Visible(board.Token(3, 0)));
    EXPECT_TRUE(BoardFixture::Visible(board.Token(3, 1)));
}

TEST_F(Removal, AMatchEndedByRemovalsRanksTheFinisherThenTheLastSeat) {
    gc.CancelInvoke("setDice");
    // Corner 2 is made a finisher by hand: four tokens home at 56, its entry in both winner lists,
    // and three seats left to play. The rules' own state is then brought into line by SyncRules,
    // before a removal relies on it.
    for (int piece = 0; piece < 4; ++piece) board.Place(board.Token(2, piece), 56);
    gc.winnerList = {GameObj::playerData[1]};
    gc.winnerTurnList = {1};
    gc.totalPlayers = 3;
    gc.playerTimerP2 = 61;
    gc.currentTurn = 2;
    ASSERT_TRUE(board.SyncRules());
    Remove(3);
    // Two seats are left, so the match goes on, but there is nobody more to remove from the list.
    EXPECT_FALSE(gc.removePlayerBtn->activeSelf());
    EXPECT_FALSE(gc.gameOverScreen->activeSelf());
    Remove(4);
    ASSERT_TRUE(gc.gameOverScreen->activeSelf());
    // The finisher comes first and the one seat still playing second; the two removed seats get no
    // place.
    ASSERT_EQ(gc.winnerList.size(), 2u);
    EXPECT_EQ(gc.winnerList[0].Color, GameObj::playerData[1].Color);
    EXPECT_EQ(gc.winnerList[1].Color, GameObj::playerData[0].Color);
    engine::GameObject* list = gc.gameOverScreen->Find("WinnerList");
    // The finisher's 61 s pass a minute, so its minutes are shown; the last seat never finished
    // and shows none.
    EXPECT_TRUE(list->Find("Player1/gameTime/mm")->activeSelf());
    EXPECT_FALSE(list->Find("Player2/gameTime/mm")->activeSelf());
    EXPECT_FALSE(list->Find("Player3")->activeSelf());
    board.RunFor(3);
    EXPECT_EQ(GameObj::screenName, "GameoverScreen");
    // No turn may start behind the results, even after 3 s.
    EXPECT_EQ(board.WaitingDie(), nullptr);
}

}  // namespace
