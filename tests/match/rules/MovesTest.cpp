/*
 * Checks the rules of play on a Match with fixed throws, so each expected square, turn and finish
 * order can be worked out by hand. MatchAt sets up a position from places, which count a token's
 * way from its own entry: 0 is the entry, 51 to 55 the home column and 56 home. Squares number the
 * whole board, so place 1 is square 1 for corner 1 but square 14 for corner 2. MovablePieces,
 * AutomaticPiece and IsLegalChoice answer questions about a throw, while Apply, PassTurn and
 * RemoveSeat change the match or give a false result when they refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "fixtures/RulesFixture.h"

namespace {

using fixtures::kAllInBase;
using fixtures::MatchAt;
using rules::kInBase;
using rules::Match;
using rules::Mode;
using rules::MoveResult;

constexpr Match::Pieces kHome = {56, 56, 56, 56};

// Copies just the first count entries, because MovablePieces reports how many it filled and the
// rest of the array has no meaning here. With no movable token the list is empty.
std::vector<int> Movable(const Match& match, int seat, int throwValue) {
    Match::Pieces out;
    const int count = match.MovablePieces(seat, throwValue, out);
    return {out.begin(), out.begin() + count};
}

std::vector<int> Walk(const rules::SquareRun& run) { return {run.begin(), run.end()}; }

TEST(RulesMoves, MovableTokensAndTheAutomaticMove) {
    struct Case {
        const char* what;
        Match::Pieces places;
        int throwValue;
        std::vector<int> movable;
        int automatic;  // -1: the player chooses
    };
    // Home must be hit exactly: 53 + 3 is 56 and arrives, 53 + 4 is 57 and is no move. In the last
    // case 54 + 5 overshoots too, and the base tokens need a six, so nothing is left. Two tokens
    // on one square are interchangeable, so the lower index, 1, moves by itself; tokens in base
    // stand on separate squares and leave the choice to the player.
    for (const Case& c : {
             Case{"53 + 4 passes home", {53, kInBase, kInBase, kInBase}, 4, {}, -1},
             Case{"53 + 3 arrives", {53, kInBase, kInBase, kInBase}, 3, {0}, 0},
             Case{"six, two in base, one out", {10, kInBase, kInBase, 56}, 6, {0, 1, 2}, -1},
             Case{"not a six: base tokens stay", {10, kInBase, kInBase, 56}, 5, {0}, 0},
             Case{"two on one square, the rest in base", {kInBase, 7, 7, kInBase}, 3, {1, 2}, 1},
             Case{"six, all in base: each on its own base square", kAllInBase, 6, {0, 1, 2, 3}, -1},
             Case{"nothing can move", {kInBase, 56, 54, kInBase}, 5, {}, -1},
         }) {
        const Match match = MatchAt(Mode::PassAndPlay, {c.places, kAllInBase});
        EXPECT_EQ(Movable(match, 0, c.throwValue), c.movable) << c.what;
        EXPECT_EQ(match.AutomaticPiece(0, c.throwValue), c.automatic) << c.what;
        for (int piece = 0; piece < 4; ++piece) {
            // A choice is legal only when the player really has one. If a single token can move,
            // as with 53 + 3, even that token is refused as a choice, because AutomaticPiece
            // already names it.
            const bool offered = c.automatic < 0 && std::find(c.movable.begin(), c.movable.end(), piece) != c.movable.end();
            EXPECT_EQ(match.IsLegalChoice(0, c.throwValue, piece), offered) << c.what << " piece " << piece;
        }
    }
}

TEST(RulesMoves, ApplyRefusesWhatIsNotAMoveAndChangesNothing) {
    // All five refusals run on the same match, so a call that wrongly changed something would also
    // upset the checks after it. Seat 0 has to stay the seat to move for the later calls to fail
    // for the reason given.
    Match match = MatchAt(Mode::PassAndPlay, {{10, kInBase, kInBase, kInBase}, kAllInBase});
    const int before = match.square(0, 0);
    EXPECT_FALSE(match.Apply(1, 3, 0)) << "not its turn";
    EXPECT_FALSE(match.Apply(0, 3, 1)) << "a base token without a six";
    EXPECT_FALSE(match.Apply(0, 3, -1)) << "passing while a token can move";
    EXPECT_FALSE(match.Apply(0, 7, 0)) << "not a throw";
    EXPECT_FALSE(match.Apply(0, 3, 4)) << "no such piece";
    EXPECT_EQ(match.square(0, 0), before);
    // A refused throw must not enter the history either, so the newest entry is still the 0 of a
    // seat that has not thrown.
    EXPECT_EQ(match.lastThrows(0)[0], 0);
    EXPECT_EQ(match.turn(), 0);
}

TEST(RulesMoves, EntryWalkAndTheTurn) {
    Match match(Mode::PassAndPlay, 4);
    auto entry = match.Apply(0, 6, 2);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->entered);
    // The walk leaves out the square the token starts from, so coming out of base gives the entry
    // square alone.
    EXPECT_EQ(Walk(entry->walk), std::vector<int>{0});
    EXPECT_TRUE(entry->bonus) << "the six that brings a token out";
    EXPECT_EQ(match.turn(), 0);
    auto step = match.Apply(0, 3, 2);
    ASSERT_TRUE(step);
    EXPECT_EQ(Walk(step->walk), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(step->bonus);
    EXPECT_EQ(match.turn(), 1);
    // The newest throw comes first: the 3 just applied, then the entering 6, and 0 for a throw not
    // made yet.
    EXPECT_EQ(match.lastThrows(0), (std::array<int, 3>{3, 6, 0}));
    // A throw that moves nothing passes the turn, a six too.
    auto none = match.Apply(1, 5, -1);
    // Piece -1 is accepted here because seat 1 has all its tokens in base and a 5 moves none of
    // them. The result is still present, which tells a pass from a refusal.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->piece, -1);
    EXPECT_EQ(match.turn(), 2);
    // The home column: corner 1's 51..55 are squares 56..60, home is 88.
    Match late = MatchAt(Mode::PassAndPlay, {{49, kInBase, kInBase, kInBase}, kAllInBase});
    auto column = late.Apply(0, 6, 0);
    ASSERT_TRUE(column);
    // From place 49 a six ends on place 55. Place 50 is still square 50, then places 51 to 55 turn
    // off into squares 56 to 60.
    EXPECT_EQ(Walk(column->walk), (std::vector<int>{50, 56, 57, 58, 59, 60}));
    EXPECT_EQ(late.turn(), 0) << "a six";
    auto home = late.Apply(0, 1, 0);
    ASSERT_TRUE(home);
    EXPECT_EQ(Walk(home->walk), std::vector<int>{88});
    EXPECT_TRUE(home->arrivedHome);
    // The throw was a 1 and nothing was captured, so the bonus can only come from the arrival
    // home.
    EXPECT_TRUE(home->bonus) << "tokens still out";
}

// The turn order: the next seat wraps to 0; a bonus keeps the seat, seat 0
// too; a finished or removed seat is passed over.
TEST(RulesMoves, TurnOrder) {
    // The last argument is the seat to move. Starting with seat 2, the highest of three, makes the
    // first pass test the wrap to 0.
    Match match = MatchAt(Mode::PassAndPlay, {{10, kInBase, kInBase, kInBase}, kAllInBase, kAllInBase}, 2);
    ASSERT_TRUE(match.Apply(2, 3, -1));
    EXPECT_EQ(match.turn(), 0);
    ASSERT_TRUE(match.Apply(0, 6, 0));
    EXPECT_EQ(match.turn(), 0) << "a six";
    ASSERT_TRUE(match.PassTurn(0));
    EXPECT_EQ(match.turn(), 1);
    EXPECT_FALSE(match.PassTurn(0)) << "not its turn";
    // Seat 1 is to move while seat 2 leaves, so the turn stays put; the gap shows only when seat 1
    // has played and the turn skips to seat 0.
    ASSERT_TRUE(match.RemoveSeat(2));
    ASSERT_TRUE(match.Apply(1, 2, -1));
    EXPECT_EQ(match.turn(), 0) << "seat 2 left";
    EXPECT_FALSE(match.SeatPlays(2));

    Match finishing = MatchAt(Mode::PassAndPlay, {{56, 56, 56, 55}, kAllInBase, kAllInBase});
    auto last = finishing.Apply(0, 1, 3);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->seatFinished);
    EXPECT_FALSE(last->bonus) << "no bonus for the fourth token home";
    EXPECT_EQ(finishing.turn(), 1);
    // Both seats have all tokens in base, so a 2 is a plain pass for each. After seat 2 the turn
    // would wrap to seat 0, which has finished, and goes on to seat 1.
    ASSERT_TRUE(finishing.Apply(1, 2, -1));
    ASSERT_TRUE(finishing.Apply(2, 2, -1));
    EXPECT_EQ(finishing.turn(), 1) << "seat 0 finished";
}

TEST(RulesMoves, CaptureTakesTheFirstArrivalOfAnotherSeatOnlyAndNoneOnASafeSquare) {
    // Corner 2 (seat 1) enters at 13: its places 1 are square 14, unsafe.
    // Seat 0 arrives on 14 from 11; seat 2 (corner 3) stands there too, later.
    Match match = MatchAt(Mode::PassAndPlay,
                          {{11, kInBase, kInBase, kInBase}, {1, 1, kInBase, kInBase}, {40, kInBase, kInBase, kInBase}});
    // Guards the set-up: corner 3 enters at 26, and 26 + 40 = 66 wraps round the 52 ring squares
    // to 14. Without this token on the square the test would not show that a third seat's token is
    // spared.
    ASSERT_EQ(match.square(2, 0), 14);
    auto capture = match.Apply(0, 3, 0);
    ASSERT_TRUE(capture);
    ASSERT_TRUE(capture->captured());
    EXPECT_EQ(capture->victimSeat, 1);
    EXPECT_EQ(capture->victimPiece, 0);
    // The victim is walked back the way it came, from place 1 over its entry square 13 to its own
    // base square 61.
    EXPECT_EQ(Walk(capture->victimWalk), (std::vector<int>{13, 61}));
    EXPECT_TRUE(capture->bonus);
    EXPECT_EQ(match.place(1, 0), kInBase);
    const rules::SquareTokens& left = match.tokensOn(14);
    // Three tokens stood here, one was taken and the mover joined. The list keeps the order of
    // arrival, so the mover is last, and that order decides who is captured next.
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left[0], (rules::TokenRef{1, 1}));
    EXPECT_EQ(left[2], (rules::TokenRef{0, 0}));

    // Square 21 is safe (corner 2's place 8); a token of the mover's own
    // seat is never taken.
    Match safe = MatchAt(Mode::PassAndPlay, {{19, 21, kInBase, kInBase}, {8, kInBase, kInBase, kInBase}});
    auto onSafe = safe.Apply(0, 2, 0);
    ASSERT_TRUE(onSafe);
    EXPECT_FALSE(onSafe->captured());
    EXPECT_FALSE(onSafe->bonus);
    Match own = MatchAt(Mode::PassAndPlay, {{10, 12, kInBase, kInBase}, kAllInBase});
    EXPECT_FALSE(own.Apply(0, 2, 0)->captured());
}

TEST(RulesMoves, FinishOrderAndTheEndOfTheMatch) {
    struct Case {
        const char* what;
        Mode mode;
        std::vector<Match::Pieces> places;  // seat 0 brings its fourth token home with a 1
        std::vector<int> finishedBefore;
        bool over;
        std::vector<int> finishOrder;
    };
    const Match::Pieces last = {56, 56, 56, 55};
    for (const Case& c : {
             // Outside computer mode the match ends when one seat is left playing, and that seat
             // is added to the order. In the third case seats 3 and 1 are home, seat 0 follows,
             // and seat 2 is listed last without arriving. In computer mode the order holds the
             // winner alone.
             Case{"computer: the first seat home wins", Mode::Computer, {last, kAllInBase, kAllInBase}, {}, true, {0}},
             Case{"pass-and-play: two still play", Mode::PassAndPlay, {last, kAllInBase, kAllInBase}, {}, false, {0}},
             Case{"pass-and-play: the third of four ends it, the fourth last",
                  Mode::PassAndPlay,
                  {last, kHome, kAllInBase, kHome},
                  {3, 1},
                  true,
                  {3, 1, 0, 2}},
             Case{"online: the last but one ends it", Mode::Online, {last, kAllInBase}, {}, true, {0, 1}},
         }) {
        // The seats in finishedBefore must be those whose places are all 56, since a position
        // where the two disagree cannot be built.
        Match match = MatchAt(c.mode, c.places, 0, c.finishedBefore);
        auto result = match.Apply(0, 1, 3);
        ASSERT_TRUE(result) << c.what;
        EXPECT_TRUE(result->seatFinished) << c.what;
        EXPECT_EQ(result->matchOver, c.over) << c.what;
        EXPECT_EQ(match.over(), c.over) << c.what;
        EXPECT_EQ(match.finishOrder(), c.finishOrder) << c.what;
        EXPECT_FALSE(result->bonus) << c.what;
        if (c.over) {
            EXPECT_EQ(match.turn(), 0) << c.what;
            // Seat 0 still has the turn and nothing to move, so -1 would not be refused for the
            // turn or the piece; the end of the match is what stops it.
            EXPECT_FALSE(match.Apply(0, 1, -1)) << c.what << ": no move after the end";
        }
    }
}

TEST(RulesMoves, RemovingSeats) {
    Match match = MatchAt(Mode::PassAndPlay, {kAllInBase, {5, kInBase, kInBase, kInBase}, kHome, kAllInBase}, 1, {2});
    // Counts the seats still playing: four at the table less seat 2, which has finished.
    EXPECT_EQ(match.totalPlayers(), 3);
    // The seat to move leaves: its tokens go, the turn passes over the finished seat.
    auto removal = match.RemoveSeat(1);
    ASSERT_TRUE(removal);
    EXPECT_FALSE(removal->matchOver);
    // Seat 1 had a token on 13 + 5 = 18, and it must leave the square's list with its seat.
    EXPECT_TRUE(match.tokensOn(18).empty());
    EXPECT_EQ(match.turn(), 3);
    EXPECT_EQ(match.totalPlayers(), 2);
    EXPECT_FALSE(match.RemoveSeat(1)) << "gone already";
    // A finished seat leaving does not count again; another seat's leaving
    // leaves the turn alone.
    ASSERT_TRUE(match.RemoveSeat(2));
    EXPECT_EQ(match.totalPlayers(), 2);
    EXPECT_EQ(match.turn(), 3);
    // One seat left: the match is over, the finishers first, removed seats not listed.
    auto end = match.RemoveSeat(0);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->matchOver);
    // Seat 2 stays listed although it was removed, because it had finished before it left. Seats 0
    // and 1 left unfinished and are missing.
    EXPECT_EQ(match.finishOrder(), (std::vector<int>{2, 3}));
    EXPECT_FALSE(match.RemoveSeat(3)) << "the match is over";
}

TEST(RulesMoves, SeatsAndRebuilds) {
    // Two seats sit on opposite corners. With three seats online the free corner depends on the
    // last argument: 2 leaves corner 3 free, 3 leaves corner 2 free.
    EXPECT_EQ(rules::SeatCorners(2, Mode::Online, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(rules::SeatCorners(3, Mode::PassAndPlay, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rules::SeatCorners(3, Mode::Online, 2), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(rules::SeatCorners(3, Mode::Online, 3), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(rules::SeatCorners(5, Mode::Online, 1).empty());
    // The actor number runs from 1 to the number of seats, so 4 of 3 is refused. The constructor
    // throws, whereas FromScores below reports bad input by an empty result.
    EXPECT_THROW(Match(Mode::Online, 3, 4), std::invalid_argument);
    const Match online(Mode::Online, 3, 3);
    EXPECT_EQ(online.square(1, 2), 72) << "seat 1 plays corner 3's set";
    // seatAt takes a corner, not a seat, and gives -1 for the corner that nobody plays.
    EXPECT_EQ(online.seatAt(2), -1);

    struct Bad {
        const char* what;
        std::vector<Match::Pieces> places;
        std::vector<int> finishOrder;
        int turn;
    };
    // Each entry breaks one rule and is sound otherwise, so a refusal points to that rule. The
    // second gives the turn to seat 1, for example, so that only the missing finisher is wrong.
    for (const Bad& c : {Bad{"a place past home", {{57, 0, 0, 0}, kAllInBase}, {}, 0},
                         Bad{"home but not listed", {kHome, kAllInBase, kAllInBase}, {}, 1},
                         Bad{"listed but not home", {kAllInBase, kAllInBase, kAllInBase}, {1}, 0},
                         Bad{"the finished seat to move", {kHome, kAllInBase, kAllInBase}, {0}, 0},
                         Bad{"no such seat to move", {kAllInBase, kAllInBase}, {}, 2}})
        EXPECT_FALSE(Match::FromScores(Mode::PassAndPlay, static_cast<int>(c.places.size()), 1, c.places,
                                       c.finishOrder, c.turn))
            << c.what;
}

}  // namespace
