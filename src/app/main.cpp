/*
 * Starts the game from the command line and turns the outcome into an exit status. After parsing,
 * Run checks the arguments, locks the data folder, builds the device and hands it to the headless
 * or the desktop loop. A refusal on the way prints its reason to stderr and returns before the
 * later steps. Once the loop is over the device is told to quit, and a failed save shows in the
 * status.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "app/CommandLine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "host/DataFolderLock.h"
#include "host/Device.h"
#include "host/FramePacer.h"
#include "scenes/SceneRegistry.h"
#ifdef LUDO_HAVE_DESKTOP
#include "host/desktop/DesktopHost.h"
#endif

namespace {
// The exit statuses the README lists.
constexpr int kScreenshotFailed = 1;
// Also returned for an unusable settings file, for a display that can't be opened and for a build
// without a desktop window.
constexpr int kBadCommandLine = 2;
constexpr int kDataFolderInUse = 3;
constexpr int kNotSaved = 4;

// --seed, or a fresh one per launch; logged so that a run can be replayed.
std::uint64_t SeedOf(const app::CommandLine& cl) {
    std::uint64_t seed = 0;
    if (cl.seed) {
        seed = *cl.seed;
    } else {
        std::random_device device;
        // Two draws, one for the upper and one for the lower 32 bits of the seed.
        seed = (std::uint64_t{device()} << 32) ^ device();
    }
    engine::LogDebug("random generator seeded with ", seed, " (--seed ", seed, " replays it)");
    return seed;
}

// Both the lock and the device options get their folder here. They must agree, or the lock would
// guard a different folder from the one the game uses.
std::string DataDirOf(const app::CommandLine& cl) {
    return cl.dataDir.empty() ? app::AppContext::DefaultDataDir() : cl.dataDir;
}

host::DeviceOptions DeviceOptionsOf(const app::CommandLine& cl) {
    host::DeviceOptions options;
    options.seed = SeedOf(cl);
    options.dataDir = DataDirOf(cl);
    options.settingsFile = cl.settingsFile;
    options.urlMode = cl.headless ? app::UrlMode::Record : app::UrlMode::Launch;
    return options;
}

// Refusals that need no device: the status, or 0 to go on.
int CheckArguments(const app::CommandLine& cl) {
    if (cl.headless && !cl.screenshot.empty()) {
        std::fprintf(stderr, "ludo: --screenshot needs the desktop window; leave out --headless\n");
        return kBadCommandLine;
    }
    // A bare name such as "a.png" has an empty parent, meaning the current folder, and passes;
    // "shots/a.png" needs "shots" to exist. Checking now spares the user a whole run that ends
    // with nowhere to write the picture.
    const auto folder = std::filesystem::path(cl.screenshot).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "ludo: --screenshot %s: the folder %s does not exist; the game does not start\n",
                     cl.screenshot.c_str(), folder.c_str());
        return kBadCommandLine;
    }
    return 0;
}

int RunHeadless(host::Device& device, const app::CommandLine& cl) {
    device.world().LoadScene(scenes::kFirstScene);
    // With a time limit, run as fast as possible; otherwise keep pace with real time.
    const auto frames = cl.seconds ? static_cast<std::int64_t>(engine::Time::SecondsToTicks(*cl.seconds)) : -1;
    host::FramePacer pacer;
    // A negative count means no time limit: the loop then ends only on a quit request, and the
    // pacer waits after each frame.
    for (std::int64_t i = 0; (frames < 0 || i < frames) && !device.quitRequested(); ++i) {
        device.Frame();
        if (frames < 0) pacer.Wait();
    }
    return 0;
}

int RunDesktop(host::Device& device, const app::CommandLine& cl) {
#ifdef LUDO_HAVE_DESKTOP
    std::string error;
    host::DesktopOptions options;
    options.redrawAlways = cl.redrawAlways;
    auto desktop = host::DesktopHost::Open(device, options, error);
    if (!desktop) {
        std::fprintf(stderr, "ludo: no display to open a window on (%s); run with --headless\n", error.c_str());
        return kBadCommandLine;
    }
    device.world().LoadScene(scenes::kFirstScene);
    desktop->Run(cl.seconds);
    // The picture is written after the loop has ended but while the window object still exists. A
    // failure changes the exit status only; Run still quits the device afterwards.
    if (!cl.screenshot.empty() && !desktop->SaveScreenshot(cl.screenshot)) {
        std::fprintf(stderr, "ludo: cannot write the screenshot %s\n", cl.screenshot.c_str());
        return kScreenshotFailed;
    }
    return 0;
#else
    (void)device;
    (void)cl;
    std::fprintf(stderr, "ludo: this build has no desktop window (SDL2 was missing); run with --headless\n");
    return kBadCommandLine;
#endif
}

int Run(const app::CommandLine& cl) {
    if (const int refused = CheckArguments(cl)) return refused;
    // Held until exit: a second copy would save its preferences over this one's.
    const std::string dataDir = DataDirOf(cl);
    // Declared before the device and so destroyed after it, which keeps the folder locked until
    // the device is gone.
    host::DataFolderLock lock(dataDir);
    if (lock.state() == host::DataFolderLock::State::InUse) {
        std::fprintf(stderr, "ludo: the data folder %s is in use by another copy of the game\n", dataDir.c_str());
        return kDataFolderInUse;
    }
    host::Device device(DeviceOptionsOf(cl));
    if (!device.settingsLoaded()) {
        std::fprintf(stderr, "ludo: the settings file %s cannot be used (see above); the game does not start\n",
                     cl.settingsFile.c_str());
        return kBadCommandLine;
    }
    const int status = cl.headless ? RunHeadless(device, cl) : RunDesktop(device, cl);
    if (!device.Quit()) {
        // An unusable folder was said once at the start.
        if (device.app().PersistentDataUsable())
            std::fprintf(stderr, "ludo: the game's data could not be saved in %s\n", dataDir.c_str());
        // A failure of the run itself takes precedence: if both the screenshot and the save fail,
        // the status is 1, not 4. The status reports the failed save even when the message above
        // is left out.
        return status != 0 ? status : kNotSaved;
    }
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "ludo: %s\n%s", error.c_str(), app::CommandLine::Usage());
        return kBadCommandLine;
    }
    // Looked at only after a successful parse, so "--help" beside an unknown option still gives
    // the error. Help that was asked for goes to stdout with status 0, unlike the usage text after
    // an error.
    if (cl->help) {
        std::fputs(app::CommandLine::Usage(), stdout);
        return 0;
    }
    if (cl->verbose) engine::SetLogLevel(engine::LogLevel::Debug);
    // Has to come before Run, whose loops load the first scene.
    scenes::RegisterAllScenes();
    return Run(*cl);
}
