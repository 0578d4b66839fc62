// The game's own screens in a 1080 x 1920 window with SDL's default renderer
// (under Xvfb that is OpenGL on the CPU): run it under a display as large,
// scripts/measure-render does. Counters: the process's CPU in cores (every
// thread, the driver's included), resident memory and the host's texture
// bytes.
//   BM_IdleIntro: the intro left alone for 10 s on the real clock.
//   BM_Match: a computer match played by taps for 10 s on the real clock.
//   BM_BusyBoardFrame: one frame of a match in progress, drawn in full.

#include <benchmark/benchmark.h>

#ifdef LUDO_HAVE_DESKTOP
#include <time.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "fixtures/BoardFixture.h"
#include "host/FramePacer.h"
#include "host/HeadlessHost.h"
#include "host/desktop/DesktopHost.h"
#include "net/Reachability.h"
#include "scenes/SceneRegistry.h"

namespace {
constexpr double kMeasuredSeconds = 10;

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

std::unique_ptr<host::DesktopHost> OpenWindow(host::Device& device, benchmark::State& state,
                                              bool drawEveryFrame = true) {
    engine::SetLogLevel(engine::LogLevel::Error);
    std::string error;
    auto desktop = host::DesktopHost::Open(device,
                                           {.windowWidth = 1080,
                                            .windowHeight = 1920,
                                            .liveInput = false,
                                            .sound = false,
                                            .drawEveryFrame = drawEveryFrame,
                                            .redrawAlways = state.range(0) != 0},
                                           error);
    if (!desktop) state.SkipWithError(("no window: " + error).c_str());
    return desktop;
}

// Calls `frame` at the engine's pace for the measured seconds and reports
// what the process spent meanwhile.
template <class Frame> void MeasureOnTheRealClock(benchmark::State& state, host::DesktopHost& desktop, Frame frame) {
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    host::FramePacer pacer;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kMeasuredSeconds) {
        frame();
        pacer.Wait();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["cores"] = (ProcessCpuSeconds() - cpuBefore) / wall;
    state.counters["rssMB"] = ResidentMegabytes();
    state.counters["textureMB"] = static_cast<double>(desktop.textureBytes()) / (1024 * 1024);
}

void BM_IdleIntro(benchmark::State& state) {
    scenes::RegisterAllScenes();
    fixtures::MatchServices::ResetGameObj();
    net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    {
        host::HeadlessHost headless;
        auto desktop = OpenWindow(headless.device(), state);
        if (desktop) {
            headless.LoadScene(scenes::kFirstScene);
            headless.RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "IntroScreen"; }, 10);
            headless.RunFor(2);
            for (auto _ : state) MeasureOnTheRealClock(state, *desktop, [&] { headless.Step(); });
        }
    }
    net::Reachability::SetOverride(std::nullopt);
}

void BM_Match(benchmark::State& state) {
    fixtures::BoardFixture board("ComputerMode", 4, 7);
    auto desktop = OpenWindow(board.host.device(), state);
    if (!desktop || !board.WaitForTheBoard()) return;
    for (auto _ : state) {
        // One player's tap or one frame at a time.
        MeasureOnTheRealClock(state, *desktop, [&] { board.PlayByTaps([] { return false; }, 1.0 / 60); });
    }
}

void BM_BusyBoardFrame(benchmark::State& state) {
    fixtures::BoardFixture board("ComputerMode", 4, 7);
    // Frames are drawn only when measured.
    auto desktop = OpenWindow(board.host.device(), state, false);
    if (!desktop || !board.WaitForTheBoard()) return;
    board.PlayByTaps([] { return false; }, 40);
    for (auto _ : state) desktop->DrawAndPresent();
    state.counters["textureMB"] = static_cast<double>(desktop->textureBytes()) / (1024 * 1024);
}
}  // namespace

// Argument: 1 draws every frame (--redraw-always), 0 only frames that changed.
BENCHMARK(BM_IdleIntro)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Match)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BusyBoardFrame)->Arg(1)->Unit(benchmark::kMillisecond);
#endif
