/*
 * Plays whole matches from seeded random numbers and checks the rules' invariants after every step
 * rather than fixed results. BoardProblems compares the two views a Match keeps of its tokens, the
 * places and the lists on the squares. RebuiltDigest sends the state through FromScores and back
 * to a digest, to show that places, finish order and turn are enough to restore it. The seeds are
 * fixed, so a failure comes back with the same mode, seats and seed named in the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixtures/RulesFixture.h"
#include "match/rules/Digest.h"

namespace {

using rules::kInBase;
using rules::kPieces;
using rules::Match;
using rules::Mode;

// Empty when every token of a seat still at the table stands in exactly one
// square's list, the one its place gives, and nothing else stands anywhere.
std::string BoardProblems(const Match& match) {
    std::string problems;
    int listed = 0;
    for (int square = 0; square < rules::kSquareCount; ++square) listed += match.tokensOn(square).size();
    int seated = 0;
    for (int seat = 0; seat < match.seats(); ++seat) {
        if (match.removed(seat)) continue;
        for (int piece = 0; piece < kPieces; ++piece) {
            ++seated;
            const rules::SquareTokens& here = match.tokensOn(match.square(seat, piece));
            int found = 0;
            for (int i = 0; i < here.size(); ++i) found += here[i] == rules::TokenRef{seat, piece};
            if (found != 1) problems += "seat " + std::to_string(seat) + " piece " + std::to_string(piece) + "; ";
        }
    }
    // The loop above proves that each seated token is listed once on its square; equal totals then
    // rule out extra entries elsewhere. Four seats give 16 tokens, so a captured token left behind
    // on its old square would make 17 listed for 16.
    if (listed != seated) problems += std::to_string(listed) + " listed for " + std::to_string(seated) + " seated";
    return problems;
}

// The same seats, places, finish order and turn give the same digest.
std::uint64_t RebuiltDigest(const Match& match) {
    // FromScores gets neither the last throws nor the order of arrival on a square, so the digest
    // has to come out the same without them.
    std::vector<Match::Pieces> places(match.seats());
    for (int seat = 0; seat < match.seats(); ++seat)
        for (int piece = 0; piece < kPieces; ++piece) places[seat][piece] = match.place(seat, piece);
    auto rebuilt =
        Match::FromScores(match.mode(), match.seats(), match.ownActor(), places, match.finishOrder(), match.turn());
    // A rebuild that was refused gives 0, which then shows up as a digest that does not match.
    return rebuilt ? rules::Digest(*rebuilt) : 0;
}

// Random matches of every mode and size, with the odd removal and time-out:
// after every step the board is sound, places grow except by capture, the
// turn is a seat that plays, and at the end the finish order is complete.
TEST(RulesProperty, RandomLegalMovesKeepTheInvariants) {
    // Three modes, three sizes and 25 seeds make 225 matches. An ASSERT that fails ends the whole
    // test at the first bad one.
    for (Mode mode : {Mode::Computer, Mode::PassAndPlay, Mode::Online})
        for (int seats = 2; seats <= 4; ++seats)
            for (std::uint64_t seed = 1; seed <= 25; ++seed) {
                const std::string where = "mode " + std::to_string(int(mode)) + " seats " + std::to_string(seats) +
                                          " seed " + std::to_string(seed);
                fixtures::XorShiftSource random(seed * 31 + seats);
                // Keeps the actor number within 1 to seats: with 3 seats, seed 5 gives 1 + 2 = 3
                // and seed 6 gives 1.
                Match match(mode, seats, 1 + int(seed % seats));
                int steps = 0;
                // The limit stops a match that would go on for ever; it then fails the check for
                // over() after the loop.
                while (!match.over() && steps < 5000) {
                    ++steps;
                    const Match before = match;
                    const int seat = match.turn();
                    // The mode is tested first, so computer matches have no removals and do not
                    // use up a random number here.
                    const bool leaves = mode != Mode::Computer && random.Range(0, 300) == 0;
                    if (leaves) {
                        // The result is not checked, because the seat drawn may have left already
                        // and the call is then refused. The board must be sound either way.
                        match.RemoveSeat(random.Range(0, seats));
                    } else if (random.Range(0, 100) == 0) {
                        ASSERT_TRUE(match.PassTurn(seat)) << where;
                    } else {
                        const int value = match.Draw(seat, random);
                        ASSERT_GE(value, 1);
                        ASSERT_LE(value, 6);
                        Match::Pieces movable;
                        const int count = match.MovablePieces(seat, value, movable);
                        // Any movable token will do, even where AutomaticPiece would name another:
                        // with two on one square Apply takes the higher index as well.
                        const int piece = count == 0 ? -1 : movable[random.Range(0, count)];
                        const auto result = match.Apply(seat, value, piece);
                        ASSERT_TRUE(result) << where;
                        for (int s = 0; s < seats; ++s) {
                            for (int p = 0; p < kPieces; ++p) {
                                const bool victim = s == result->victimSeat && p == result->victimPiece;
                                if (victim) {
                                    ASSERT_EQ(match.place(s, p), kInBase) << where;
                                } else {
                                    // Covers the tokens that did not move too. Entering takes a
                                    // token from kInBase to place 0, so the comparison needs
                                    // kInBase to be no higher than 0.
                                    ASSERT_GE(match.place(s, p), before.place(s, p)) << where;
                                }
                            }
                        }
                    }
                    ASSERT_EQ(BoardProblems(match), "") << where << " step " << steps;
                    const auto& order = match.finishOrder();
                    for (size_t i = 0; i < order.size(); ++i)
                        ASSERT_EQ(std::count(order.begin(), order.end(), order[i]), 1) << where;
                    if (!match.over()) {
                        ASSERT_TRUE(match.SeatPlays(match.turn())) << where;
                        // FromScores has no argument for seats that have left, so a match with a
                        // removal cannot be rebuilt and is not compared.
                        bool anyRemoved = false;
                        for (int s = 0; s < seats; ++s) anyRemoved |= match.removed(s);
                        if (!anyRemoved) {
                            ASSERT_EQ(RebuiltDigest(match), rules::Digest(match)) << where;
                        }
                    }
                }
                ASSERT_TRUE(match.over()) << where;
                const auto& order = match.finishOrder();
                if (mode == Mode::Computer) {
                    ASSERT_EQ(order.size(), 1u) << where;
                    ASSERT_TRUE(match.finished(order[0])) << where;
                    continue;
                }
                // Each seat is listed once, the last one left included. A seat that left before it
                // finished is missing, while one that finished first and left later stays.
                for (int s = 0; s < seats; ++s)
                    ASSERT_EQ(std::count(order.begin(), order.end(), s), match.removed(s) && !match.finished(s) ? 0 : 1)
                        << where << " seat " << s;
            }
}

}  // namespace
