#include <chrono>
#include <cstdio>
#include <thread>

#include "app/CommandLine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "host/Device.h"
#include "scenes/SceneRegistry.h"

namespace {
int RunHeadless(const app::CommandLine& cl) {
    host::DeviceOptions options;
    if (cl.seed) options.seed = *cl.seed;
    options.dataDir = cl.dataDir;
    options.settingsFile = cl.settingsFile;
    host::Device device(options);
    if (!device.settingsLoaded()) {
        std::fprintf(stderr, "ludo: cannot use the settings file %s\n", cl.settingsFile.c_str());
        return 2;
    }
    device.world().LoadScene(scenes::kFirstScene);
    // With a time limit, run as fast as possible; otherwise keep pace with real time.
    const auto frames = cl.seconds ? static_cast<std::int64_t>(engine::Time::SecondsToTicks(*cl.seconds)) : -1;
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(engine::Time::kStep));
    auto next = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; (frames < 0 || i < frames) && !device.quitRequested(); ++i) {
        device.Frame();
        if (frames < 0) std::this_thread::sleep_until(next += step);
    }
    device.Quit();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "ludo: %s\n%s", error.c_str(), app::CommandLine::Usage());
        return 2;
    }
    if (cl->help) {
        std::fputs(app::CommandLine::Usage(), stdout);
        return 0;
    }
    if (cl->verbose) engine::SetLogLevel(engine::LogLevel::Debug);
    scenes::RegisterAllScenes();
    if (cl->headless) return RunHeadless(*cl);
    std::fprintf(stderr, "ludo: this build has no desktop window yet; run with --headless\n");
    return 2;
}
