#include <chrono>
#include <cstdio>
#include <thread>

#include "app/CommandLine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "host/HeadlessHost.h"
#include "scenes/SceneRegistry.h"

namespace {
int RunHeadless(const app::CommandLine& cl) {
    host::HostOptions options;
    if (cl.seed) options.seed = *cl.seed;
    options.dataDir = cl.dataDir;
    host::HeadlessHost host(options);
    host.LoadScene(scenes::kFirstScene);
    if (cl.seconds) {
        host.RunFor(*cl.seconds);
        return 0;
    }
    // Without a limit, keep pace with real time.
    const auto step = std::chrono::duration<double>(engine::Time::kStep);
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        host.Step();
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
        std::this_thread::sleep_until(next);
    }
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
