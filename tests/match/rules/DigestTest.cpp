#include <gtest/gtest.h>

#include "fixtures/RulesFixture.h"
#include "match/rules/Digest.h"

namespace {

using fixtures::kAllInBase;
using rules::kInBase;
using rules::Match;
using rules::Mode;

TEST(RulesDigest, TheBytesOfTheHeader) {
    // Seat 0: 6 (place 5 + 1), 0, 0, 0; seat 1: 0, 0, 0, 0; seat 1 to move
    // (1); nobody finished (0).
    const auto match = Match::FromScores(Mode::Online, 2, 1, {{5, kInBase, kInBase, kInBase}, kAllInBase}, {}, 1);
    ASSERT_TRUE(match);
    EXPECT_EQ(rules::Digest(*match), 0x38855fc51a53c7d2ull);
}

// Two devices of a three-seat table, actors 1 and 2, each its own seat 0:
// the same table gives the same digest, move after move.
TEST(RulesDigest, EveryDeviceOfATableAgrees) {
    // Actor 1's tokens out at 10; actor 3 to move.
    const Match::Pieces actor1 = {10, kInBase, kInBase, kInBase};
    auto one = Match::FromScores(Mode::Online, 3, 1, {actor1, kAllInBase, kAllInBase}, {}, 2);
    auto two = Match::FromScores(Mode::Online, 3, 2, {kAllInBase, kAllInBase, actor1}, {}, 1);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(rules::Digest(*one), rules::Digest(*two));
    // Actor 3 enters a token: seat 2 on the first device, seat 1 on the second.
    ASSERT_TRUE(one->Apply(2, 6, 0));
    ASSERT_TRUE(two->Apply(1, 6, 0));
    EXPECT_EQ(rules::Digest(*one), rules::Digest(*two));
    // They differ once the devices do: a token's place, or the seat to move.
    Match moved = *one;
    ASSERT_TRUE(moved.Apply(2, 3, 0));
    EXPECT_NE(rules::Digest(moved), rules::Digest(*two));
    Match passed = *one;
    ASSERT_TRUE(passed.PassTurn(2));
    EXPECT_NE(rules::Digest(passed), rules::Digest(*two));
    // The throw history and the forced-six counter are left out.
    fixtures::FixedSource source;
    two->Draw(1, source);
    EXPECT_EQ(rules::Digest(*one), rules::Digest(*two));
}

}  // namespace
