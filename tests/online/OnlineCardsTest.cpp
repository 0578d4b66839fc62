// The prize and statistics cards of a started online table open and close by tap.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "match/GameController.h"
#include "online/OnlineTableFixture.h"
#include "ui/Image.h"
#include "ui/Text.h"

using fixtures::OnlineTable;
using fixtures::Seat;

namespace {

std::string TextAt(OnlineTable& t, int d, const std::string& path) {
    return t.h.Get<std::string>(d, [path] { return fixtures::BoardText(path); });
}
// Takes the parents into account, and is false as well for a path that finds nothing.
bool ActiveAt(OnlineTable& t, int d, const std::string& path) {
    return t.h.Get<bool>(d, [path] { return fixtures::BoardActive(path); });
}
std::string Screen(OnlineTable& t, int d) { return t.h.Get<std::string>(d, [] { return GameObj::screenName; }); }

}  // namespace

// Only device 0 is inspected and tapped; device 1 is there to be the opponent. The prize card is
// checked first while filled but not yet opened, then each card is opened, read and closed in
// turn.
TEST(OnlineCards, ThePrizeAndStatisticsCardsOpenAndCloseByTap) {
    OnlineTable t(2);
    for (int d = 0; d < 2; ++d) t.Open(d, Seat{true, 2, 500});
    // Both devices have to be past the search before the seats and prizes are built from the
    // roster.
    ASSERT_TRUE(t.h.RunUntil([&] { return Screen(t, 0) == "GameLoading" && Screen(t, 1) == "GameLoading"; }, 10.0));
    // The test makes these calls itself, so the checks below needn't wait for the match to reach
    // them.
    t.h.On(0, [] {
        GameController::_instance->setOnlinePlayers();
        MultiplayerController::_instance->ConstructPrizeScreen();
    });
    const std::string rows = "Canvas/WinnerDetailScreen/winningPrizes/";
    // Two seats at 500 each make a pot of 1,000, and the winner takes all of it.
    EXPECT_EQ(TextAt(t, 0, rows + "winner1/amount"), "1,000");
    EXPECT_EQ(TextAt(t, 0, rows + "winner2/amount"), "0");
    // activeSelf reads the row's own flag, which doesn't depend on whether the card around it is
    // open.
    EXPECT_FALSE(t.h.Get<bool>(0, [rows] { return fixtures::BoardObject(rows + "winner3")->activeSelf(); }));
    EXPECT_FALSE(t.h.Get<bool>(0, [rows] { return fixtures::BoardObject(rows + "winner2/line")->activeSelf(); }));
    // Compared with the controller's own array entry, so the check holds whichever picture is
    // assigned there.
    EXPECT_TRUE(t.h.Get<bool>(0, [rows] {
        return fixtures::BoardObject(rows + "winner2/trophy")->GetComponent<ui::Image>()->sprite ==
               MultiplayerController::_instance->trophies[3];
    }));

    t.h.RunFor(0.5);  // the search screen has shrunk away
    ASSERT_TRUE(t.h.Tap(0, "Canvas/WinnerDetailsButton"));
    t.h.RunFor(0.5);
    EXPECT_EQ(Screen(t, 0), "WinningPrizeScreen");
    // The card is its own close button: the tap goes to the screen object, not to a child of it.
    ASSERT_TRUE(t.h.Tap(0, "Canvas/WinnerDetailScreen"));
    t.h.RunFor(0.5);
    EXPECT_FALSE(ActiveAt(t, 0, "Canvas/WinnerDetailScreen"));

    // The opponent sits at position 3 of a two-seat table.
    ASSERT_TRUE(t.h.Tap(0, "Canvas/ProfilePictures/BG3"));
    t.h.RunFor(0.5);
    EXPECT_EQ(Screen(t, 0), "PlayerStats");
    const std::string stats = "Canvas/StatsPanel/StatsObject/Stats/";
    // Player1 is the name that Open stored on device 1, so the card shows the opponent's record
    // and not device 0's own.
    EXPECT_EQ(TextAt(t, 0, stats + "name"), "Player1");
    EXPECT_EQ(TextAt(t, 0, stats + "Other/WinRate/t2/value"), "0.00 %");
    EXPECT_EQ(TextAt(t, 0, stats + "Other/GameWins/t2/value"), "0 / 1");  // this match counts already
    ASSERT_TRUE(t.h.Tap(0, "Canvas/StatsPanel"));
    t.h.RunFor(0.5);
    EXPECT_FALSE(ActiveAt(t, 0, "Canvas/StatsPanel"));
    // Closing the card also has to hand the screen name back to the board.
    EXPECT_EQ(Screen(t, 0), "LudoScreen");
}
