#include <gtest/gtest.h>

#include "fixtures/RulesFixture.h"
#include "match/rules/ComputerPlayer.h"

namespace {

using fixtures::kAllInBase;
using fixtures::MatchAt;
using rules::kInBase;
using rules::Match;
using rules::Mode;

int Alone(const Match& match, int piece, int throwValue) {
    rules::ChoiceMarks marks;
    return rules::ScoreMove(match, 0, piece, throwValue, marks);
}

// Seat 0 (corner 1) throws 2 with candidates A (piece 0 on square 29,
// five opponents ahead), B (piece 1 on its safe start square, capturing on
// square 2) and C (piece 2 on square 14, capturing on 16 with two more
// opponents ahead).
TEST(RulesComputer, AMarkedCandidateZeroesTheLaterOnes) {
    const Match::Pieces targetsOfA = {19, 20, 22, 23};  // corner 2: squares 32, 33, 35, 36
    struct Case {
        const char* what;
        Match::Pieces seat0;
        Match::Pieces seat1;
        Match::Pieces seat2;  // corner 3: squares 37 (or base), 2, 16, 17
        int chosen;
    };
    for (const Case& c : {Case{"A beats B; C scores 0 after B's mark", {29, 0, 14, kInBase}, targetsOfA, {11, 28, 42, 43}, 0},
                          Case{"B beats A; C still 0", {29, 0, 14, kInBase}, kAllInBase, {kInBase, 28, 42, 43}, 1},
                          Case{"without B, C wins", {29, kInBase, 14, kInBase}, targetsOfA, {11, 28, 42, 43}, 2}}) {
        const Match match = MatchAt(Mode::Computer, {c.seat0, c.seat1, c.seat2, {31, kInBase, kInBase, kInBase}});
        EXPECT_EQ(rules::BestPiece(match, 0, 2), c.chosen) << c.what;
    }
    const Match all = MatchAt(Mode::Computer, {{29, 0, 14, kInBase}, targetsOfA, {11, 28, 42, 43}, {31, kInBase, kInBase, kInBase}});
    EXPECT_EQ(Alone(all, 0, 2), 6);
    EXPECT_EQ(Alone(all, 1, 2), 6);
    EXPECT_EQ(Alone(all, 2, 2), 10);
}

TEST(RulesComputer, WhenEveryCandidateScoresBelowMinusTenTheFirstIsChosen) {
    // Throw 1: piece 0 on 40 with opponents 3..6 behind its landing (-17),
    // piece 1 on 30 with opponents 2..6 behind and three ahead (-16).
    const Match match = MatchAt(Mode::Computer, {{40, 30, kInBase, kInBase},
                                                 {12, 13, 14, 15},
                                                 {3, 9, 10, 12},
                                                 {50, kInBase, kInBase, kInBase}});
    EXPECT_EQ(Alone(match, 0, 1), -17);
    EXPECT_EQ(Alone(match, 1, 1), -16);
    EXPECT_EQ(rules::BestPiece(match, 0, 1), 0);
}

TEST(RulesComputer, TheHomeColumnBonusMarksTheChoice) {
    const Match match = MatchAt(Mode::Computer, {{48, 20, kInBase, kInBase}, kAllInBase});
    rules::ChoiceMarks marks;
    // Place 52 is in the home column; counted on the loop it lands on safe square 0.
    EXPECT_EQ(rules::ScoreMove(match, 0, 0, 4, marks), 4 + 3 + 1);
    EXPECT_TRUE(marks.homeColumn);
    EXPECT_EQ(rules::ScoreMove(match, 0, 1, 4, marks), 0);
    rules::ChoiceMarks loop;
    rules::ScoreMove(match, 0, 0, 2, loop);
    EXPECT_FALSE(loop.homeColumn) << "place 50 is still the loop";
}

TEST(RulesComputer, ASixBringsOutTheLowestBaseTokenWhateverElseItCouldDo) {
    // Piece 0 on square 10 could capture on 16 (corner 3's place 42).
    const Match match = MatchAt(Mode::Computer, {{10, kInBase, 30, kInBase}, {42, kInBase, kInBase, kInBase}});
    EXPECT_EQ(rules::BestPiece(match, 0, 6), 0) << "the capture scores best";
    EXPECT_EQ(rules::LowestBasePiece(match, 0, 6), 1);
    EXPECT_EQ(rules::LowestBasePiece(match, 0, 5), -1);
    const Match inBase = MatchAt(Mode::Computer, {kAllInBase, kAllInBase});
    EXPECT_EQ(rules::BestPiece(inBase, 0, 3), 0) << "no candidate";
    const Match tied = MatchAt(Mode::Computer, {{30, 32, kInBase, kInBase}, kAllInBase});
    EXPECT_EQ(Alone(tied, 0, 1), Alone(tied, 1, 1));
    EXPECT_EQ(rules::BestPiece(tied, 0, 1), 0) << "a tie keeps the lower piece";
}

}  // namespace
