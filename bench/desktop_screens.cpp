// The game's own screens in a 1080 x 1920 window with SDL's default renderer
// (under Xvfb that is OpenGL on the CPU): run it under a display as large,
// scripts/measure-render does. Counters: the process's CPU in cores (every
// thread, the driver's included), frames shown, resident memory and the
// host's texture bytes.
//   BM_IdleIntro: the intro left alone for 10 s on the real clock, with a
//     countdown that changes once a second.
//   BM_Match: a computer match played by taps for 10 s on the real clock.
//   BM_BusyBoardFrame: one frame of a match in progress, drawn in full.
//   BM_MatchFrame: the frames of a match in progress as it draws them, only
//     where they changed (the match's own step is not timed).
//   BM_EmptyWindow: what the window and the driver take, nothing drawn.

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
#include "ui/Text.h"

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
    host::DesktopOptions options;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    options.sound = options.liveInput = false;
    options.drawEveryFrame = drawEveryFrame;
    options.redrawAlways = state.range(0) != 0;
    std::string error;
    auto desktop = host::DesktopHost::Open(device, options, error);
    if (!desktop) state.SkipWithError(("no window: " + error).c_str());
    return desktop;
}

// Calls `frame` at the engine's pace for the measured seconds and reports
// what the process spent meanwhile.
template <class Frame> void MeasureOnTheRealClock(benchmark::State& state, host::DesktopHost& desktop, Frame frame) {
    const double cpuBefore = ProcessCpuSeconds();
    const auto shownBefore = desktop.framesPresented();
    const auto start = std::chrono::steady_clock::now();
    host::FramePacer pacer;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kMeasuredSeconds) {
        frame();
        pacer.Wait();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["cores"] = (ProcessCpuSeconds() - cpuBefore) / wall;
    state.counters["framesShown"] = static_cast<double>(desktop.framesPresented() - shownBefore);
    state.counters["rssMB"] = ResidentMegabytes();
    state.counters["textureMB"] = static_cast<double>(desktop.textureBytes()) / (1024 * 1024);
}

// A text on the intro that changes once a second, as the daily reward's
// countdown does.
ui::Text* AddCountdown() {
    auto* label = engine::GameObject::Create("Countdown", engine::GameObject::FindInScenes("Canvas"));
    label->transform().sizeDelta = {300, 60};
    auto* text = label->AddComponent<ui::Text>();
    text->fontSize = 40;
    text->text = "23:59:59";
    return text;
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
            ui::Text* countdown = AddCountdown();
            int frame = 0;
            for (auto _ : state)
                MeasureOnTheRealClock(state, *desktop, [&] {
                    if (++frame % 60 == 0) countdown->text = "23:59:" + std::to_string(59 - frame / 60 % 60);
                    headless.Step();
                });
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
void BM_MatchFrame(benchmark::State& state) {
    fixtures::BoardFixture board("ComputerMode", 4, 7);
    auto desktop = OpenWindow(board.host.device(), state, false);
    if (!desktop || !board.WaitForTheBoard()) return;
    board.PlayByTaps([] { return false; }, 40);
    desktop->DrawAndPresent();
    const auto shownBefore = desktop->framesPresented();
    const auto partlyBefore = desktop->framesPartlyRedrawn();
    for (auto _ : state) {
        state.PauseTiming();
        board.PlayByTaps([] { return false; }, 1.0 / 60);
        state.ResumeTiming();
        desktop->PresentIfChanged();
    }
    state.counters["framesShown"] = static_cast<double>(desktop->framesPresented() - shownBefore);
    state.counters["partly"] = static_cast<double>(desktop->framesPartlyRedrawn() - partlyBefore);
}

// What the window and the driver take: resident memory before the window
// opens and after it has shown empty frames, drawn in full.
void BM_EmptyWindow(benchmark::State& state) {
    host::HeadlessHost headless;
    headless.Step();
    const double before = ResidentMegabytes();
    auto desktop = OpenWindow(headless.device(), state);
    if (!desktop) return;
    for (auto _ : state) desktop->DrawAndPresent();
    state.counters["rssBeforeMB"] = before;
    state.counters["rssMB"] = ResidentMegabytes();
}
}  // namespace

// Argument: 1 draws every frame (--redraw-always), 0 only frames that changed.
BENCHMARK(BM_IdleIntro)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Match)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BusyBoardFrame)->Arg(1)->Unit(benchmark::kMillisecond);
// 10 s of a match.
BENCHMARK(BM_MatchFrame)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWindow)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);
#endif
