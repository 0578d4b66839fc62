#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "fixtures/BoardFixture.h"
#include "fixtures/RulesFixture.h"
#include "match/EngineRandomSource.h"

namespace {

using fixtures::FixedSource;
using fixtures::kAllInBase;
using fixtures::MatchAt;
using rules::kInBase;
using rules::Match;
using rules::Mode;

// Every value seat 0's draw can give with these places: the source is asked
// for an index among the values left, or for a plain die when none is.
std::set<int> Drawable(const Match::Pieces& places) {
    const Match match = MatchAt(Mode::PassAndPlay, {places, kAllInBase});
    Match probe = match;
    FixedSource first;
    probe.Draw(0, first);
    if (first.calls.front() == std::pair{1, 7}) return {};
    std::set<int> values;
    for (int index = 0; index < first.calls.front().second; ++index) {
        Match copy = match;
        FixedSource source(index);
        values.insert(copy.Draw(0, source));
    }
    return values;
}

TEST(RulesDraw, ExclusionTable) {
    struct Case {
        const char* what;
        Match::Pieces places;
        std::set<int> drawable;  // empty: every value excluded
    };
    const std::set<int> all{1, 2, 3, 4, 5, 6};
    for (const Case& c : {Case{"one token out", {5, kInBase, kInBase, kInBase}, all},
                          Case{"relative 0 and 3, unsafe", {1, 4, kInBase, kInBase}, {1, 2, 4, 5, 6}},
                          Case{"relative 0 and 3, further on a safe square", {5, 8, kInBase, kInBase}, all},
                          Case{"seven apart", {1, 9, kInBase, kInBase}, all},
                          Case{"one in its home column", {48, 53, kInBase, kInBase}, all},
                          Case{"two on one square", {3, 3, kInBase, kInBase}, all},
                          Case{"relative 0, 1, 4, 6: all excluded", {1, 2, 5, 7}, {}}})
        EXPECT_EQ(Drawable(c.places), c.drawable) << c.what;
}

TEST(RulesDraw, AllExcludedThrowsAPlainDie) {
    Match match = MatchAt(Mode::PassAndPlay, {{1, 2, 5, 7}, kAllInBase});
    FixedSource source(3);
    EXPECT_EQ(match.Draw(0, source), 4);
    EXPECT_EQ(source.calls, (std::vector<std::pair<int, int>>{{1, 7}}));
}

TEST(RulesDraw, ForcedSixCounter) {
    // A fresh seat throws its six at the eighth draw at the latest.
    Match match(Mode::PassAndPlay, 2);
    FixedSource ones;
    for (int draw = 1; draw <= 7; ++draw) EXPECT_EQ(match.Draw(1, ones), 1) << draw;
    EXPECT_EQ(match.forcedSixCounter(1), 7);
    EXPECT_EQ(match.Draw(1, ones), 6);
    EXPECT_EQ(match.forcedSixCounter(1), 0);
    // A natural six counts like any other draw.
    EXPECT_EQ(match.Draw(1, ones, 6), 6);
    EXPECT_EQ(match.forcedSixCounter(1), 1);
    // Every draw counts, also with tokens out; a token home stays out, so
    // no six is forced however high the counter.
    Match home = MatchAt(Mode::PassAndPlay, {kAllInBase, {56, kInBase, kInBase, kInBase}});
    for (int draw = 1; draw <= 12; ++draw) EXPECT_EQ(home.Draw(1, ones), 1);
    EXPECT_EQ(home.forcedSixCounter(1), 12);
}

TEST(RulesDraw, ATypedValueIsKeptOnlyWhenItIsAThrow) {
    Match match = MatchAt(Mode::PassAndPlay, {{5, kInBase, kInBase, kInBase}, kAllInBase});
    FixedSource source(1);
    EXPECT_EQ(match.Draw(0, source, 6), 6);
    EXPECT_TRUE(source.calls.empty());
    for (int typed : {0, 7, -3}) {
        EXPECT_EQ(match.Draw(0, source, typed), 2) << typed;
        EXPECT_EQ(source.calls.back(), (std::pair{0, 6})) << typed;
    }
}

// The board scene's own draw and the model's over the device's generator
// make the same calls: a seeded match throws the same values.
TEST(RulesDraw, SameSeedSameThrowsAsTheBoardsDraw) {
    fixtures::BoardFixture board("LocalMode", 4);
    GameController& gc = board.gc();
    const std::vector<Match::Pieces> places = {{1, 4, 20, kInBase}, kAllInBase, {1, 2, 5, 7}, {30, 33, 56, kInBase}};
    Match match = MatchAt(Mode::PassAndPlay, places);
    for (int seat = 0; seat < 4; ++seat)
        for (int piece = 0; piece < 4; ++piece) {
            PlayerController* token = board.Token(seat + 1, piece);
            if (places[seat][piece] != kInBase) board.Place(token, places[seat][piece]);
            token->playerTotalMoves = 0;
        }
    EngineRandomSource source;
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        std::vector<int> scene, model;
        engine::Random::InitState(seed);
        for (int draw = 0; draw < 40; ++draw) {
            gc.currentTurn = draw % 4;
            gc.GetDiceNumber();
            scene.push_back(gc.diceNum);
        }
        engine::Random::InitState(seed);
        for (int draw = 0; draw < 40; ++draw) model.push_back(match.Draw(draw % 4, source));
        EXPECT_EQ(scene, model) << "seed " << seed;
    }
}

}  // namespace
