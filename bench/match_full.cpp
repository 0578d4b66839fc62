// A whole four-seat pass-and-play match at full speed on a headless device,
// driven by the taps a player makes.

#include <benchmark/benchmark.h>

#include "fixtures/BoardFixture.h"
#include "engine/Time.h"
#include "match/state/GameManager.h"

namespace {

// Seed and frame count live outside the loop: each match gets the next seed, and frames add up
// over all matches for the averages below.
void BM_FullFourSeatMatch(benchmark::State& state) {
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        fixtures::BoardFixture board("LocalMode", 4, seed++);
        while (!GameManager::_obj->isGameFinished && frames < (std::int64_t(1) << 40)) {
            // The frame counter is compared around the action because a tap may itself run frames.
            const int before = engine::Time::frameCount();
            if (board.WaitingDie() != nullptr)
                board.TapDie(board.gc().GetCurrentPlayerNumber());
            else if (!board.TapOfferedToken())
                board.Step();
            frames += engine::Time::frameCount() - before;
        }
    }
    state.counters["frames/match"] = benchmark::Counter(double(frames) / state.iterations());
    // The inverted rate is elapsed time divided by frames: 2 s over 1,000,000 frames gives
    // 0.000002 s.
    state.counters["us/frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullFourSeatMatch)->Unit(benchmark::kMillisecond);

}  // namespace
