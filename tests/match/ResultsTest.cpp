/*
 * Opens the game-over screen on a fixture board and checks what it shows, what it pays and what it
 * stores. Most tests prepare counters, coins or a ranking first, call ShowGameOverScreen directly,
 * and then advance the simulated clock with RunFor before reading widgets by path. Expected
 * results come from three places: the object tree under the screen, the static members of GameObj
 * and GameManager, and the saved PlayerPrefs. The later tests depend on the order of events after
 * opening: taps stay blocked for about two seconds, then the buttons answer, and in every second
 * match the rating popup follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/Sprites.h"
#include "fixtures/BoardFixture.h"
#include "match/state/GameManager.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/AdNetwork.h"
#include "sdk/EventLog.h"
#include "services/ThirdPartyController.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using fixtures::BoardFixture;
using prefs::PlayerPrefs;

// A missing object gives a text naming its path, so a comparison fails with a readable message
// instead of dereferencing null. An object that is found must carry a ui::Text.
std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* o = root->Find(path);
    return o != nullptr ? o->GetComponent<ui::Text>()->text : "<missing " + path + ">";
}
// A missing object counts as not shown, so a false result does not prove that the path exists.
bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* o = root->Find(path);
    return o != nullptr && o->activeSelf();
}
// The path must exist, as the result of Find is used unchecked.
engine::Vector2 SizeOf(engine::GameObject* root, const std::string& path) { return root->Find(path)->transform().sizeDelta; }

TEST(Results, AgainstTheComputerPaysTheWinAndCountsEveryOpponent) {
    struct Case {
        int seats;
        int lastMover;  // seat 0 is the human
        int winsAdded, losesAdded;
        double coinsAdded;
        float frameHeight, cupHeight;
        const char* title;
        const char* countKey;
    };
    // A win adds one per beaten opponent, so four seats add 3 and two seats add 1, while a loss
    // adds 1 even with three seats. The prize stays 500 whatever the number of opponents.
    for (const Case& c : {Case{4, 0, 3, 0, 500, 420, 50, "coumputerWinTitle", "user4PWins"},
                          Case{2, 0, 1, 0, 500, 420, 50, "coumputerWinTitle", "user2PWins"},
                          Case{3, 2, 0, 1, 0, 360, -10, "coumputerLoseTitle", "user3PWins"}}) {
        BoardFixture board("ComputerMode", c.seats);
        GameController& gc = board.gc();
        // Starting from values other than zero tells adding from overwriting: the four-seat win
        // must give 4 + 3 = 7, not 3.
        GameObj::winCount = 4;
        GameObj::loseCount = 2;
        PlayerPrefs::SetString("UserCoins", "1000");
        // The seat on turn when the screen opens decides the outcome: 0 makes the human the
        // winner, 2 a computer seat.
        gc.currentTurn = c.lastMover;
        gc.ShowGameOverScreen("");
        // The scale is expected to have reached 1 by this time, so the clock has to run before the
        // checks.
        board.RunFor(0.6);
        engine::GameObject* screen = gc.gameOverScreen;
        EXPECT_TRUE(screen->activeSelf()) << c.seats;
        EXPECT_EQ(screen->transform().localScale.x, 1.f);
        EXPECT_TRUE(GameManager::_obj->isGameFinished);
        EXPECT_TRUE(Shown(screen, std::string("Frame/") + c.title)) << c.title;
        EXPECT_FALSE(Shown(screen, "Frame/localTitle"));
        EXPECT_FALSE(Shown(screen, "WinnerList"));
        EXPECT_EQ(Shown(screen, "CompPrize"), c.coinsAdded > 0) << c.seats;
        EXPECT_EQ(GameObj::winCount, 4 + c.winsAdded) << c.seats;
        EXPECT_EQ(GameObj::loseCount, 2 + c.losesAdded) << c.seats;
        EXPECT_EQ(GameManager::ReadBalance(), 1000 + c.coinsAdded) << c.seats;
        EXPECT_EQ(TextAt(screen, "CompWin/WinCount"), std::to_string(4 + c.winsAdded));
        EXPECT_EQ(TextAt(screen, "CompLose/LoseCount"), std::to_string(2 + c.losesAdded));
        EXPECT_EQ(SizeOf(screen, "Frame").y, c.frameHeight);
        EXPECT_EQ(gc.WinCup->transform().anchoredPosition.y, c.cupHeight);
        EXPECT_EQ(gc.WinCup->activeSelf(), c.coinsAdded > 0);
        // Saved: the statistics as stored.
        EXPECT_EQ(PlayerPrefs::GetInt("UserWins"), 4 + c.winsAdded);
        EXPECT_EQ(PlayerPrefs::GetInt("UserLose"), 2 + c.losesAdded);
        // This counter is kept per number of seats and counts matches, not opponents: the
        // four-seat win adds 3 to the wins but leaves 1 here.
        EXPECT_EQ(PlayerPrefs::GetInt(c.countKey), c.coinsAdded > 0 ? 1 : 0);
    }
}

// A three-seat pass-and-play ranking: seat 1 finished first in 65.9 s of
// turns, seat 0 second in 70.4 s, seat 2 last.
struct LocalResults : ::testing::Test {
    // Must stay declared before gc, whose initializer calls board.gc(); members are constructed in
    // declaration order.
    BoardFixture board{"LocalMode", 3};
    GameController& gc = board.gc();
    engine::GameObject* list() { return gc.gameOverScreen->Find("WinnerList"); }

    // Opens the results for a fixed ranking. The finishers are the seats that get a time shown, in
    // finishing order; an empty list stands for a match nobody finished. The pending setDice is
    // cancelled first so that no new turn starts under the screen.
    void Finish(std::vector<int> finishers) {
        gc.CancelInvoke("setDice");
        gc.winnerList.clear();
        for (int seat : {1, 0, 2}) gc.winnerList.push_back(GameObj::playerData[seat]);
        gc.winnerTurnList = std::move(finishers);
        // The timer suffix is one more than the seat: P1 belongs to seat 0, which is ranked second
        // here, and P2 to seat 1, the winner.
        gc.playerTimerP1 = 70.4f;
        gc.playerTimerP2 = 65.9f;
        gc.playerTimerP3 = 12.f;
        gc.ShowGameOverScreen("");
    }
};

TEST_F(LocalResults, RanksTheFinishersCrownsTheFastestAndLeavesTheLastUntimed) {
    Finish({1, 0});
    EXPECT_TRUE(Shown(gc.gameOverScreen, "Frame/localTitle"));
    EXPECT_FALSE(Shown(gc.gameOverScreen, "CompWin"));
    // 70.4 + 65.9 + 12 = 148.3 s, which is 2 full minutes and 28 s. The last seat's turns count in
    // the total although its own time is not shown.
    EXPECT_EQ(TextAt(list(), "gameTime/mm"), "02");  // 148 s of turns in all
    EXPECT_EQ(TextAt(list(), "gameTime/ss"), "28");
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject* entry = list()->Find("Player" + std::to_string(k));
        EXPECT_TRUE(entry->activeSelf()) << k;
        EXPECT_EQ(TextAt(entry, "WinnerName"), gc.winnerList[k - 1].Name) << k;
        EXPECT_EQ(entry->Find("PlayerImage")->GetComponent<ui::Image>()->sprite,
                  gc.playersImage[GameObj::GetColorIndex(gc.winnerList[k - 1].Color)]);
        // Last place takes trophy 3 rather than the next index, so three seats use 0, 1 and 3 and
        // skip 2.
        EXPECT_EQ(entry->Find("Trophy")->GetComponent<ui::Image>()->sprite, gc.trophy[k == 3 ? 3 : k - 1]) << k;
    }
    EXPECT_FALSE(list()->Find("Player4")->activeSelf());
    EXPECT_EQ(TextAt(list(), "Player1/gameTime/mm"), "01");
    // 65.9 s is 1:05 because the fraction is dropped; rounding would give 06.
    EXPECT_EQ(TextAt(list(), "Player1/gameTime/ss"), "05");
    EXPECT_TRUE(Shown(list(), "Player1/gameTime/crown"));
    // The crowned entry has its seconds moved down by 10, while an entry without a crown keeps
    // them at 0.
    EXPECT_EQ(list()->Find("Player1/gameTime/ss")->transform().anchoredPosition.y, -10);
    EXPECT_EQ(TextAt(list(), "Player2/gameTime/ss"), "10");
    EXPECT_FALSE(Shown(list(), "Player2/gameTime/crown"));
    EXPECT_EQ(list()->Find("Player2/gameTime/ss")->transform().anchoredPosition.y, 0);
    // Seat 2 has 12 s on its timer but is not among the finishers, so its time stays hidden.
    EXPECT_FALSE(Shown(list(), "Player3/gameTime/mm"));
    EXPECT_EQ(SizeOf(gc.gameOverScreen, "Frame"), (engine::Vector2{480, 425}));
    EXPECT_EQ(list()->transform().sizeDelta, (engine::Vector2{450, 250}));
    EXPECT_EQ(gc.WinCup->transform().anchoredPosition.y, 55);
    // Pass-and-play counts nothing.
    EXPECT_EQ(GameObj::winCount, 0);
    EXPECT_EQ(GameObj::loseCount, 0);
}

TEST_F(LocalResults, AMatchEndedByRemovalsShowsPlacesWithoutTimesOrCrown) {
    // The places come from winnerList, which is still filled, and the times from the finishers,
    // which are empty here.
    Finish({});
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(list()->Find("Player" + std::to_string(k))->activeSelf()) << k;
        EXPECT_FALSE(Shown(list(), "Player" + std::to_string(k) + "/gameTime/mm")) << k;
        EXPECT_FALSE(Shown(list(), "Player" + std::to_string(k) + "/gameTime/crown")) << k;
    }
}

// The results of the match after `played` earlier ones, opened with no turn pending.
GameController& OpenResults(BoardFixture& board, int played) {
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a reference.
    EXPECT_TRUE(board.WaitForTheBoard());
    GameController& gc = board.gc();
    gc.CancelInvoke("setDice");
    // Has to be stored before the screen opens, since opening adds the current match: 1 becomes 2.
    PlayerPrefs::SetInt("TOTAL_GAMEPLAY", played);
    gc.ShowGameOverScreen("");
    return gc;
}

TEST(Results, TheRatingPopupFollowsTheTapReleaseAndRewardsOnce) {
    BoardFixture board("LocalMode", 2);
    // With no coins at the start, the balance after the popup is exactly the reward.
    PlayerPrefs::SetString("UserCoins", "0");
    GameController& gc = OpenResults(board, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TOTAL_GAMEPLAY"), 2);
    EXPECT_TRUE(gc.tapDisablePatch->activeSelf());
    // Stops just short of two seconds, when the patch still blocks taps; the next 0.1 s crosses
    // the release. The popup is then active within 0.5 s, but screenName follows up to 0.3 s
    // later.
    board.RunFor(1.95);
    EXPECT_EQ(GameObj::screenName, "");
    EXPECT_FALSE(gc.RateUsScreen->activeSelf());
    board.RunFor(0.1);
    EXPECT_FALSE(gc.tapDisablePatch->activeSelf());
    EXPECT_EQ(GameObj::screenName, "GameoverScreen");
    board.RunFor(0.5);
    EXPECT_TRUE(gc.RateUsScreen->activeSelf());
    board.RunFor(0.3);
    EXPECT_EQ(GameObj::screenName, "RateUsPopUp");
    board.RunFor(0.6);
    EXPECT_EQ(gc.RateUsScreen->Find("Frame/starAnimation/starContainer")->transform().sizeDelta,
              (engine::Vector2{250, 50}));
    // Set by hand, because closing the popup pays for a clicked rate button and the button itself
    // leaves this flag false here.
    GameManager::_obj->isRateClicked = true;
    gc.HideAppRatingPopup();
    board.RunFor(0.3);
    EXPECT_FALSE(gc.RateUsScreen->activeSelf());
    EXPECT_EQ(GameObj::screenName, "GameoverScreen");
    EXPECT_EQ(GameManager::ReadBalance(), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("APP_RATED"), 1);
    gc.HideAppRatingPopup();  // a second close rewards nothing
    EXPECT_EQ(GameManager::ReadBalance(), 1000);
}

TEST(Results, EverySecondMatchTheResultsAskForARatingUntilThePlayerRated) {
    for (int played = 1; played <= 7; ++played) {
        SCOPED_TRACE(played);
        BoardFixture board("LocalMode", 2);
        PlayerPrefs::SetInt("APP_RATED", played == 7 ? 1 : 0);
        // Opening counts the match itself, so played - 1 is stored and the screen sees played:
        // matches 2, 4 and 6 ask.
        GameController& gc = OpenResults(board, played - 1);
        board.RunFor(3);
        const bool asked = played % 2 == 0;
        EXPECT_EQ(gc.RateUsScreen->activeSelf(), asked);
        EXPECT_EQ(GameObj::screenName, asked ? "RateUsPopUp" : "GameoverScreen");
    }
}

TEST(Results, TheBoardsRatingPopupHasItsStarsAndButtonsAndLaterClosesIt) {
    BoardFixture board("LocalMode", 2);
    GameController& gc = OpenResults(board, 1);
    board.RunFor(3);
    // The taps below need the popup open, so the test stops here if it is not.
    ASSERT_EQ(GameObj::screenName, "RateUsPopUp");
    for (const char* part : {"Frame/Title", "Frame/starAnimation/starContainer/star5", "Frame/RateNowButton",
                             "Frame/LaterButton", "Frame/NeverButton"})
        EXPECT_NE(gc.RateUsScreen->Find(part), nullptr) << part;
    // No store page here: the rate button says so and pays nothing.
    ASSERT_TRUE(board.host.Tap("Canvas/RateUsScreen/Frame/RateNowButton"));
    EXPECT_FALSE(GameManager::_obj->isRateClicked);
    ASSERT_TRUE(board.host.Tap("Canvas/RateUsScreen/Frame/LaterButton"));
    board.RunFor(0.5);
    EXPECT_FALSE(gc.RateUsScreen->activeSelf());
    EXPECT_EQ(GameObj::screenName, "GameoverScreen");
}

// The second network serves both kinds here; the game-over flag is cleared
// whenever no primary interstitial plays.
TEST(Results, TheAdvertisementAlternatesAVideoWithTwoInterstitials) {
    BoardFixture board("LocalMode", 2);
    GameController& gc = board.gc();
    sdk::AdNetwork& second = sdk::AdNetwork::Second();
    // Must be set before the wait below, so that the retried placements find something to load.
    second.fill = true;
    board.RunFor(sdk::AdNetwork::kPlacementRetrySeconds + 1.5);  // its placements load again, now filled
    // A remainder of 0 by three picks the video, so 0 and 3 open one and 1 and 2 open
    // interstitials.
    for (int c : {0, 1, 2, 3}) {
        PlayerPrefs::SetInt("VIDEO_AD_COUNTER", c);
        ThirdPartyController::_instance->isGameOverInterstitial = false;
        gc.ShowVideoAdWithDelay();
        EXPECT_FALSE(ThirdPartyController::_instance->isGameOverInterstitial) << c;
        // The stored counter is not wrapped at three: 3 becomes 4.
        EXPECT_EQ(PlayerPrefs::GetInt("VIDEO_AD_COUNTER"), c + 1);
        EXPECT_EQ(sdk::EventLog::Read().back(),
                  c % 3 != 0 ? "ads.second\tinterstitial interstitial opened" : "ads.second\trewarded rewardedVideo opened")
            << c;
        second.ClosePanel();
        board.RunFor(1.5);
    }
}

TEST(Results, TheButtonsAnswerOnlyAfterTheReleaseAndRestartOrLeave) {
    BoardFixture board("LocalMode", 2);
    ASSERT_TRUE(board.WaitForTheBoard());
    // The restart destroys this controller. A weak handle turns false then, where a plain
    // reference would dangle.
    engine::Weak<GameController> first(&board.gc());
    first->CancelInvoke("setDice");
    first->ShowGameOverScreen("");
    board.RunFor(0.6);
    board.host.Tap("Canvas/GameOverScreen/Frame/RestartButton");  // still blocked
    board.Step();
    EXPECT_TRUE(first);
    // Together with the 0.6 s above this passes the release at about two seconds, so the same tap
    // now works.
    board.RunFor(1.5);
    board.host.Tap("Canvas/GameOverScreen/Frame/RestartButton");
    board.Step();
    EXPECT_FALSE(first) << "the board loaded again";
    // The reload leaves a new controller in _instance, whose results screen must be closed.
    ASSERT_NE(GameController::_instance, nullptr);
    EXPECT_FALSE(GameController::_instance->gameOverScreen->activeSelf());
}

}  // namespace
