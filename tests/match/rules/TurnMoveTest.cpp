// The turn moves' texts, and which moves a device takes from whom in which stage of the turn.
#include <gtest/gtest.h>

#include "fixtures/RulesFixture.h"
#include "match/rules/TurnMove.h"

namespace {

using rules::Match;
using rules::Mode;
using rules::TurnMove;
using rules::TurnStage;
using Kind = TurnMove::Kind;

TEST(TurnMoves, TextsReadBackAsTheyWereWritten) {
    const struct {
        const char* text;
        TurnMove move;
    } cases[] = {
        {"DiceValue_6", {Kind::Throw, 6}},   {"DiceValue_9", {Kind::Throw, 9}},  {"Piece_0", {Kind::Piece, 0}},
        {"Piece_7", {Kind::Piece, 7}},       {"Finished", {Kind::Finished, 0}}, {"Winner", {Kind::Winner, 0}},
        {"TimeOut", {Kind::TimeOut, 0}},     {"DiceValue_", {}},                {"DiceValue_-1", {}},
        {"DiceValue_3x", {}},                {"Piece_99999999", {}},            {"finished", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TurnMove::Parse(c.text), c.move);
        if (c.move.kind != Kind::Unknown) {
            EXPECT_EQ(c.move.Text(), c.text);
        }
    }
}

TEST(TurnMoves, OnlyTheSeatToMovesMovesInTheirStageAreTaken) {
    // Seat 0 to move, with a token out at 10 and the others in base: a six offers a choice, a three does not.
    const auto match = Match::FromScores(Mode::Online, 2, 1, {{10, rules::kInBase, rules::kInBase, rules::kInBase},
                                                                fixtures::kAllInBase},
                                         {}, 0);
    ASSERT_TRUE(match);
    const struct {
        TurnStage stage;
        int seat, throwValue;
        TurnMove move;
        bool senderMoves, taken;
    } cases[] = {
        {TurnStage::AwaitingThrow, 0, 0, {Kind::Throw, 6}, true, true},
        {TurnStage::AwaitingThrow, 0, 0, {Kind::Throw, 6}, false, false},   // a forged throw from another seat
        {TurnStage::AwaitingThrow, 0, 0, {Kind::Throw, 9}, true, false},    // no such face
        {TurnStage::AwaitingThrow, 0, 0, {Kind::Throw, 0}, true, false},
        {TurnStage::Rolling, 0, 6, {Kind::Throw, 6}, true, false},          // a second throw
        {TurnStage::AwaitingChoice, 0, 6, {Kind::Piece, 1}, true, true},
        {TurnStage::AwaitingChoice, 0, 6, {Kind::Piece, 7}, true, false},
        {TurnStage::AwaitingChoice, 0, 3, {Kind::Piece, 0}, true, false},   // moved by itself, never chosen
        {TurnStage::AwaitingChoice, 0, 3, {Kind::Piece, 1}, true, false},   // in base, a three cannot move it
        {TurnStage::AwaitingThrow, 0, 6, {Kind::Piece, 1}, true, false},
        {TurnStage::AwaitingThrow, 0, 0, {Kind::TimeOut, 0}, true, true},
        {TurnStage::AwaitingChoice, 0, 6, {Kind::TimeOut, 0}, true, true},
        {TurnStage::Rolling, 0, 6, {Kind::TimeOut, 0}, true, false},        // never while the die rolls
        {TurnStage::Moving, 0, 6, {Kind::TimeOut, 0}, true, false},
        {TurnStage::AwaitingThrow, 0, 0, {Kind::TimeOut, 0}, false, false},
        {TurnStage::AwaitingThrow, 1, 0, {Kind::Throw, 6}, true, false},    // the board's seat is not the rules'
        {TurnStage::AwaitingThrow, 0, 0, {Kind::Finished, 0}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.Text() + " stage " + std::to_string(static_cast<int>(c.stage)));
        EXPECT_EQ(rules::Refusal(*match, c.stage, c.seat, c.throwValue, c.move, c.senderMoves) == nullptr, c.taken);
    }
}

TEST(TurnMoves, AMoveForALaterPartOfTheTurnIsEarly) {
    EXPECT_TRUE(rules::Early(TurnStage::Moving, {Kind::Throw, 3}));   // still ending the previous move
    EXPECT_TRUE(rules::Early(TurnStage::Idle, {Kind::TimeOut, 0}));
    EXPECT_TRUE(rules::Early(TurnStage::Rolling, {Kind::Piece, 1}));  // still rolling
    EXPECT_FALSE(rules::Early(TurnStage::AwaitingThrow, {Kind::Throw, 3}));
    EXPECT_FALSE(rules::Early(TurnStage::AwaitingChoice, {Kind::Piece, 1}));
    EXPECT_FALSE(rules::Early(TurnStage::Rolling, {Kind::Throw, 3}));  // a second throw is refused, not kept
    EXPECT_FALSE(rules::Early(TurnStage::Idle, {Kind::Finished, 0}));
}

}  // namespace
