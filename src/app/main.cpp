#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "host/Device.h"
#include "host/FramePacer.h"
#include "scenes/SceneRegistry.h"
#ifdef LUDO_HAVE_DESKTOP
#include "host/desktop/DesktopHost.h"
#endif

namespace {
host::DeviceOptions DeviceOptionsOf(const app::CommandLine& cl) {
    host::DeviceOptions options;
    if (cl.seed) options.seed = *cl.seed;
    options.dataDir = cl.dataDir;
    options.settingsFile = cl.settingsFile;
    return options;
}

bool SettingsUsable(const host::Device& device, const app::CommandLine& cl) {
    if (device.settingsLoaded()) return true;
    std::fprintf(stderr, "ludo: cannot use the settings file %s\n", cl.settingsFile.c_str());
    return false;
}

int RunHeadless(const app::CommandLine& cl) {
    host::Device device(DeviceOptionsOf(cl));
    if (!SettingsUsable(device, cl)) return 2;
    device.world().LoadScene(scenes::kFirstScene);
    // With a time limit, run as fast as possible; otherwise keep pace with real time.
    const auto frames = cl.seconds ? static_cast<std::int64_t>(engine::Time::SecondsToTicks(*cl.seconds)) : -1;
    host::FramePacer pacer;
    for (std::int64_t i = 0; (frames < 0 || i < frames) && !device.quitRequested(); ++i) {
        device.Frame();
        if (frames < 0) pacer.Wait();
    }
    device.Quit();
    return 0;
}

int RunDesktop(const app::CommandLine& cl) {
#ifdef LUDO_HAVE_DESKTOP
    auto options = DeviceOptionsOf(cl);
    options.urlMode = app::UrlMode::Launch;
    host::Device device(options);
    if (!SettingsUsable(device, cl)) return 2;
    std::string error;
    auto desktop = host::DesktopHost::Open(device, {}, error);
    if (!desktop) {
        std::fprintf(stderr, "ludo: no display to open a window on (%s); run with --headless\n", error.c_str());
        return 2;
    }
    device.world().LoadScene(scenes::kFirstScene);
    desktop->Run(cl.seconds);
    int status = 0;
    if (!cl.screenshot.empty() && !desktop->SaveScreenshot(cl.screenshot)) {
        std::fprintf(stderr, "ludo: cannot write the screenshot %s\n", cl.screenshot.c_str());
        status = 1;
    }
    device.Quit();
    return status;
#else
    (void)cl;
    std::fprintf(stderr, "ludo: this build has no desktop window (SDL2 was missing); run with --headless\n");
    return 2;
#endif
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
    if (cl->headless && !cl->screenshot.empty()) {
        std::fprintf(stderr, "ludo: --screenshot needs the desktop window; leave out --headless\n");
        return 2;
    }
    scenes::RegisterAllScenes();
    return cl->headless ? RunHeadless(*cl) : RunDesktop(*cl);
}
