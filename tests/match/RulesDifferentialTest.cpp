#include <gtest/gtest.h>

#include <string>

#include "fixtures/BoardFixture.h"
#include "match/state/GameManager.h"

namespace {

struct Table {
    const char* mode;
    int seats;
    std::uint64_t seed;
    int removeAtTurnStart;  // pass-and-play: the seat at corner 2 leaves then; 0 never
};

// Whole matches by taps on the board: at every turn start and at the game
// over the board's copy (every token's square and score, the turn, the
// finish order) is the rules' own.
TEST(RulesDifferential, TheBoardPlaysBackTheRulesMoveForMove) {
    for (const Table& t : {Table{"ComputerMode", 2, 11, 0}, Table{"ComputerMode", 3, 12, 0}, Table{"ComputerMode", 4, 13, 0},
                           Table{"LocalMode", 2, 14, 0}, Table{"LocalMode", 3, 15, 0}, Table{"LocalMode", 4, 16, 0},
                           Table{"LocalMode", 4, 17, 30}, Table{"LocalMode", 3, 18, 20}}) {
        const std::string where = std::string(t.mode) + " " + std::to_string(t.seats) + " seats, seed " +
                                  std::to_string(t.seed);
        fixtures::BoardFixture board(t.mode, t.seats, t.seed);
        GameController& gc = board.gc();
        int turnStarts = 0;
        const bool ended = board.PlayTurnsByTaps([&] {
            ++turnStarts;
            EXPECT_EQ(board.RulesProblems(), "") << where << ", turn start " << turnStarts;
            if (turnStarts == t.removeAtTurnStart) {
                gc.removePlayerObj = gc.removePlayerScreen->Find("RemovePlayer2");
                gc.OnYesNoButtonClicked("YesButton");
                EXPECT_TRUE(gc.match().removed(1)) << where;
            }
            return board.RulesProblems().empty();
        });
        ASSERT_TRUE(ended) << where;
        EXPECT_TRUE(gc.match().over()) << where;
        EXPECT_EQ(board.RulesProblems(), "") << where << ", game over";
        EXPECT_GT(turnStarts, 30) << where;
    }
}

// The first 60 throws of seeded matches by taps, as the board's own draw
// threw them before the rules took the decisions (against the computer, as
// far as the computer chose alike).
TEST(RulesDifferential, SeededMatchesThrowAsBefore) {
    struct Seeded {
        const char* mode;
        int seats;
        std::uint64_t seed;
        const char* throws;
    };
    for (const Seeded& t : {
             Seeded{"LocalMode", 4, 7, "131536555265461621222541116642536255141531662616616561421312"},
             Seeded{"LocalMode", 3, 9, "326161622652362136522624265636342523235563544564543251531225"},
             Seeded{"ComputerMode", 4, 3, "356536336212613454526166425565542455326526643432552563631614"},
             // The computer's home-column bonus changed a choice after the 42nd throw.
             Seeded{"ComputerMode", 2, 5, "611422652526554121342366261313562215326622134423544251564362"},
         }) {
        fixtures::BoardFixture board(t.mode, t.seats, t.seed);
        GameController& gc = board.gc();
        std::string throws;
        board.PlayTurnsByTaps([&] {
            throws += std::to_string(gc.diceNum);
            return throws.size() < 60;
        });
        EXPECT_EQ(throws, t.throws) << t.mode << " " << t.seats << " seats, seed " << t.seed;
    }
}

}  // namespace
