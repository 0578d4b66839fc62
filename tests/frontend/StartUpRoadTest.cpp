/*
 * Plays the game by taps from its first scene to a finished match's results and back to the intro
 * menu. The fixture's methods are the legs of that road, and a leg starts on the scene where the
 * one before it ended, so a test must call them in order. They follow the game through the active
 * scene, GameObj's statics and, on the board, GameController::_instance. An ASSERT that fails
 * inside a leg returns from that leg, not from the test that called it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "frontend/MenuFixture.h"
#include "match/AnimationController.h"
#include "match/DiceController.h"
#include "match/GameController.h"
#include "match/PlayerController.h"
#include "match/state/GameManager.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"
#include "sdk/PushService.h"

namespace {

// The game from its first scene, as a player drives it.
class StartUpRoad : public fixtures::MenuFixture {
protected:
    // The two checks bracket the loading time: still in Loading after 3.9 s, in IntroScreen at
    // most 0.2 s later, so the change has to come between 3.9 and 4.1 s.
    void ToTheIntroMenu() {
        host.LoadScene(scenes::kFirstScene);
        host.RunFor(3.9);
        ASSERT_EQ(ActiveScene(), "Loading");
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 0.2));
        // The scene is active before its screen has announced itself, so one more frame runs
        // before screenName is read.
        host.Step();
        ASSERT_EQ(GameObj::screenName, "IntroScreen");
    }
    void Play() {
        Tap("Canvas/Menu/PlayButton");
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "GameSelection"; }, 1));
        host.Step();
        ASSERT_EQ(GameObj::screenName, "GameSelection");
    }
    // The fresh player's rules, read to the end, then into the board.
    void ThroughTheRules() {
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "InfoScreen"; }, 1));
        host.Step();
        // One tap leaves each of pages 1 to 9, so OkButton is tapped on the tenth.
        for (int page = 1; page <= 9; ++page) Tap("Canvas/NextButton");
        Tap("Canvas/OkButton");
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "LudoBoard"; }, 1));
    }

    // The die of the seat to move, while it waits for a finger.
    static engine::GameObject* WaitingDie(GameController& gc) {
        const int corner = gc.GetCurrentPlayerNumber();
        // Corners count from 1 and dices from 0, so a corner below 1 must be turned away before
        // the lookup. In a computer match turn 0 is the player's; on other turns there is no die
        // to tap.
        if (corner < 1 || (gc.isComputer && gc.currentTurn != 0)) return nullptr;
        engine::GameObject* die = gc.dices[corner - 1]->GetComponent<DiceController>()->animController;
        if (die == nullptr || !die->activeInHierarchy()) return nullptr;
        // A die that was already tapped no longer counts as waiting, which keeps the loop below
        // from tapping it again during its roll.
        return die->GetComponent<AnimationController>()->isClicked ? nullptr : die;
    }

    // Plays the match by taps, as its players would, to its results: the
    // waiting die, else one of the offered tokens (taking turns among them,
    // since one may lie under another).
    void PlayToTheResults() {
        ASSERT_TRUE(host.RunUntil([] { return GameController::_instance != nullptr; }, 2));
        // Kept outside the loop so the choice moves on from tap to tap: with three tokens on
        // offer, attempts 0, 1, 2, 3 pick tokens 0, 1, 2, 0. Restarting at 0 could tap a covered
        // token for ever.
        int attempt = 0;
        // The limit is 216,000 passes, an hour of play at 60 frames a second and one frame a pass;
        // it turns a stuck match into a failure instead of an endless run.
        for (int frame = 0; frame < 3600 * 60 && !GameManager::_obj->isGameFinished; ++frame) {
            GameController& gc = *GameController::_instance;
            if (engine::GameObject* die = WaitingDie(gc)) {
                host.Tap(die->path());
                host.Step(2);
                continue;
            }
            // A token is on offer while its PlayerController is enabled. The corners are all
            // searched, whichever seat is to move.
            std::vector<engine::GameObject*> offered;
            for (int corner = 1; corner <= 4; ++corner)
                for (engine::GameObject* token : gc.tokenSet(corner))
                    if (token->GetComponent<PlayerController>()->enabled()) offered.push_back(token);
            // Neither a die nor a token waits, as during a roll, a move or a computer's turn, so
            // time just goes on by a frame.
            if (offered.empty()) {
                host.Step();
                continue;
            }
            host.Tap(offered[attempt++ % offered.size()]->path() + "/Player");
            host.Step(2);
        }
        ASSERT_TRUE(GameManager::_obj->isGameFinished) << "stuck on turn " << GameController::_instance->currentTurn;
        EXPECT_TRUE(Shown("Canvas/GameOverScreen"));
    }

    // The results screen's menu button, once the results take taps.
    void BackToTheIntroMenu() {
        // The results are on show before screenName changes, hence the wait of up to 5 s before
        // the tap.
        ASSERT_TRUE(host.RunUntil([] { return GameObj::screenName == "GameoverScreen"; }, 5));
        Tap("Canvas/GameOverScreen/Frame/MenuButton");
        ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 1));
        host.Step();
        EXPECT_EQ(GameObj::screenName, "IntroScreen");
    }
};

// The service answers before the loading scene's first frame here.
TEST_F(StartUpRoad, GameStartedIsLoggedOnceWhenAnalyticsIsReady) {
    host.LoadScene(scenes::kFirstScene);
    host.Step();
    // Waits for the push service's background work here, so that what the log holds later does not
    // hang on thread timing.
    sdk::PushService::Current().WaitForWorkers();
    ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 4));
    host.Step();
    Play();
    const auto log = sdk::EventLog::Read(host.dataDir().string());
    // Whole entries are compared, so a count of 1 fails on a missing entry as well as on a
    // repeated one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "session\tevent Velora : Game Started"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "analytics\tevent Play Clicked"), 1);
}

TEST_F(StartUpRoad, AComputerMatchWithThreeOpponents) {
    ToTheIntroMenu();
    Play();
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/ComP3");
    Tap("Canvas/ColorScheme/ColorGREEN");
    Tap("Canvas/ColorScheme/OkButton");
    Tap("Canvas/ComputerScreen/LetsPlayButton");
    ThroughTheRules();
    EXPECT_EQ(GameObj::modeSelected, "ComputerMode");
    EXPECT_TRUE(GameObj::isComputerMode);
    EXPECT_FALSE(GameObj::isOnline);
    // Three opponents and the player make the four seats checked next.
    EXPECT_EQ(GameObj::numOfComPlayers, 3);
    EXPECT_EQ(GameObj::numOfPlayers, 4);
    EXPECT_EQ(GameObj::SelectedColor, "GREEN");
    EXPECT_FALSE(GameObj::isFreshUser);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("IsFreshUser"), 0);
    PlayToTheResults();
    // Won against three opponents, or lost once.
    EXPECT_TRUE((GameObj::winCount == 3 && GameObj::loseCount == 0) ||
                (GameObj::winCount == 0 && GameObj::loseCount == 1));
    BackToTheIntroMenu();
}

TEST_F(StartUpRoad, APassAndPlayMatchOfFour) {
    ToTheIntroMenu();
    Play();
    Tap("Canvas/ModeButtons/LocalMode");
    Tap("Canvas/LocalScreen/LocalP4");
    const std::string panel = "Canvas/LocalScreen/LocalTxtPanel4/";
    Tap(panel + "txtPlayer3");
    Find(panel + "txtPlayer3")->GetComponent<ui::InputField>()->SetText("Meera");
    // Player 1's field is selected and left without typing, which is the case checked for its
    // default name below; the tap also takes the selection away from player 3's field.
    Tap(panel + "txtPlayer1");
    Tap(panel + "LetsPlayButton");
    ThroughTheRules();
    EXPECT_EQ(GameObj::modeSelected, "LocalMode");
    EXPECT_FALSE(GameObj::isComputerMode);
    EXPECT_EQ(GameObj::numOfPlayers, 4);
    ASSERT_EQ(GameObj::playerData.size(), 4u);
    EXPECT_EQ(GameObj::playerData[2].Name, "Meera");
    EXPECT_EQ(GameObj::playerData[0].Name, "Player 1");  // the default name comes back when left empty
    PlayToTheResults();
    // The list holds the last seat too, not just the three that got home before it.
    EXPECT_EQ(GameController::_instance->winnerList.size(), 4u);
    const auto& winners = GameController::_instance->winnerList;
    EXPECT_TRUE(std::any_of(winners.begin(), winners.end(), [](const GameObj::player& p) { return p.Name == "Meera"; }));
    BackToTheIntroMenu();
}

}  // namespace
