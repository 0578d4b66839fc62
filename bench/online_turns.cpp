// Online turns across the devices of a table, the whole game on each device:
//  - OnlineTurnRelay: one throw on the in-process rooms service, from the
//    mover's tap until every one of four devices rolls it (the devices' frames
//    and the relay; the rest of the turn runs untimed);
//  - FourDeviceMatchOverTcp: four devices on a `ludo-rooms` process over
//    loopback play a match from close to its end to the results.
//
//   bench_online_turns
//   LUDO_ROOMS_BINARY=/path/to/ludo-rooms bench_online_turns
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "ServerProcess.h"
#include "online/OnlineMatchFixture.h"

namespace {

using fixtures::OnlineMatch;

std::string RoomsBinary() {
    if (const char* given = std::getenv("LUDO_ROOMS_BINARY"); given && *given) return given;
    auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "server" / "rooms" / "ludo-rooms").string();
}

OnlineMatch::PlaceTable Near(int seats) {
    OnlineMatch::PlaceTable near;
    for (int actor = 1; actor <= seats; ++actor) near[actor] = {56, 56, 47, 50};
    return near;
}

bool AllRolling(OnlineMatch& m) {
    for (int d : m.devices())
        if (!m.h.Get<bool>(d, [] { return GameController::_instance->turnStage() == rules::TurnStage::Rolling; }))
            return false;
    return true;
}

void OnlineTurnRelay(benchmark::State& state) {
    OnlineMatch m(4, 7);
    if (!m.Start({0, 1, 2, 3}, 4)) {
        state.SkipWithError("the table did not start");
        return;
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Until some device may throw: the previous move ran to its end.
        int mover = -1;
        for (int guard = 0; mover < 0 && guard < 3000; ++guard) {
            for (int d : m.devices())
                if (m.h.Get<bool>(d, [] { return OnlineMatch::OwnWaitingDie() != nullptr; })) mover = d;
            if (mover < 0) m.TapStep();
        }
        if (mover < 0) {
            state.SkipWithError("no device came to throw");
            return;
        }
        state.ResumeTiming();
        m.h.On(mover, [] { OnlineMatch::TapSomething(); });
        while (!AllRolling(m)) {
            m.h.Step();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OnlineTurnRelay)->Unit(benchmark::kMillisecond)->Iterations(40);

void FourDeviceMatchOverTcp(benchmark::State& state) {
    std::int64_t moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rooms::ServerProcess server({RoomsBinary(), "--list-interval", "0", "--quiet"});
        rooms::testing::MultiDeviceHarness harness(4, rooms::testing::MultiDeviceHarness::Tcp{"127.0.0.1", server.port()});
        OnlineMatch m(harness);
        for (int d = 0; d < 4; ++d) m.Open(d, fixtures::Seat{true, 4});
        m.Adopt({0, 1, 2, 3});
        if (!harness.PollUntil([&] { return m.AllPlaying(); }, 30)) {
            state.SkipWithError("the table did not start");
            break;
        }
        m.Place(Near(4));
        state.ResumeTiming();
        std::uint64_t digest = harness.Get<std::uint64_t>(0, &OnlineMatch::Digest);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!m.AllOver() && std::chrono::steady_clock::now() < end) {
            m.TapStep();
            const std::uint64_t now = harness.Get<std::uint64_t>(0, &OnlineMatch::Digest);
            moves += now != digest;
            digest = now;
        }
        if (!m.AllOver()) {
            state.SkipWithError("the match did not end");
            break;
        }
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FourDeviceMatchOverTcp)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
