// Random playouts of four-seat pass-and-play matches on the rules model
// alone: every turn draws its throw and applies a random legal move.

#include <benchmark/benchmark.h>

#include "fixtures/RulesFixture.h"
#include "match/rules/Match.h"

namespace {

// Plays one match to its end; returns the moves applied.
std::int64_t Playout(fixtures::XorShiftSource& random) {
    rules::Match match(rules::Mode::PassAndPlay, 4);
    std::int64_t moves = 0;
    while (!match.over()) {
        const int seat = match.turn();
        const int value = match.Draw(seat, random);
        rules::Match::Pieces movable;
        const int count = match.MovablePieces(seat, value, movable);
        const int piece = count == 0 ? -1 : movable[random.Range(0, count)];
        const auto result = match.Apply(seat, value, piece);
        benchmark::DoNotOptimize(result);
        ++moves;
    }
    return moves;
}

void BM_RandomPlayouts(benchmark::State& state) {
    fixtures::XorShiftSource random(1);
    std::int64_t moves = 0;
    for (auto _ : state) moves += Playout(random);
    state.counters["moves/s"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
    state.counters["matches/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moves/match"] = benchmark::Counter(double(moves) / double(state.iterations()));
}
BENCHMARK(BM_RandomPlayouts)->Unit(benchmark::kMicrosecond);

}  // namespace
