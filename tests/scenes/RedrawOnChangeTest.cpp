// A window that draws only changed frames shows, after every frame of a walk
// through the menus and a match, the picture that drawing every frame shows.

#ifdef LUDO_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Toast.h"
#include "engine/SceneManager.h"
#include "fixtures/BoardFixture.h"
#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"
#include "host/desktop/DesktopHost.h"
#include "net/Reachability.h"
#include "platform/host/UnderDisplay.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"

namespace {

// A quarter-size window on the software renderer, which keeps the shown
// picture for ReadFrame().
class RedrawWatch {
public:
    explicit RedrawWatch(host::HeadlessHost& headless) : headless_(headless) {
        std::string error;
        desktop_ = host::DesktopHost::Open(
            headless.device(),
            {.windowWidth = 270, .windowHeight = 480, .liveInput = false, .sound = false, .renderDriver = "software"},
            error);
        if (!desktop_) ADD_FAILURE() << "no window under a display: " << error;
    }
    bool open() const { return desktop_ != nullptr; }

    // Steps frame by frame while `step` asks for more (at most `limitSeconds`)
    // and compares each shown picture with a full redraw of the same state.
    void Walk(const std::string& what, double limitSeconds, const std::function<bool()>& step) {
        for (int frame = 0; frame < static_cast<int>(limitSeconds * 60) && !HasFailure() && step(); ++frame) {
            const auto shown = desktop_->ReadFrame();
            const auto redrawn = desktop_->CaptureFrame();
            EXPECT_EQ(shown->pixels(), redrawn->pixels()) << what << ", frame " << frame;
        }
    }
    // Frames of `seconds`, one at a time.
    void Run(const std::string& what, double seconds) {
        Walk(what, seconds, [this] {
            Step();
            return true;
        });
    }
    void Step() { headless_.Step(); }
    bool Tap(const std::string& path) { return headless_.Tap(path); }

private:
    static bool HasFailure() { return ::testing::Test::HasFailure(); }
    host::HeadlessHost& headless_;
    std::unique_ptr<host::DesktopHost> desktop_;
};

TEST(RedrawOnChange, MenusShowWhatAFullRedrawShows) {
    RUN_WITH_DISPLAY();
    scenes::RegisterAllScenes();
    fixtures::MatchServices::ResetGameObj();
    net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    {
        // A player with a name, whose game server is a loopback port nothing
        // answers on: the intro opens on its menu, not on the register panel.
        fixtures::ScratchFolder folder;
        host::HostOptions options;
        options.settingsFile = folder.File("settings.json");
        fixtures::ScratchFolder::Write(options.settingsFile, R"({"gameServerBaseAddress": "http://127.0.0.1:9/"})");
        host::HeadlessHost headless(options);
        prefs::PlayerPrefs::SetString("m_pname", "Player");
        RedrawWatch watch(headless);
        if (watch.open()) {
            headless.LoadScene(scenes::kFirstScene);
            watch.Walk("loading", 8, [&] {
                watch.Step();
                return engine::SceneManager::GetActiveSceneName() != "IntroScreen";
            });
            watch.Run("intro", 2);
            app::Toast::Show("A toast over the intro");
            watch.Run("toast", app::Toast::kLifeSeconds + 0.2);
            for (const char* path : {"Canvas/Menu/PlayButton", "Canvas/ModeButtons/ComputerMode"}) {
                ASSERT_TRUE(watch.Tap(path)) << path;
                watch.Run(path, 1.5);
            }
            headless.PressBack();
            watch.Run("back", 1.5);
        }
    }
    net::Reachability::SetOverride(std::nullopt);
}

TEST(RedrawOnChange, AMatchShowsWhatAFullRedrawShows) {
    RUN_WITH_DISPLAY();
    fixtures::BoardFixture board("ComputerMode", 4, 3);
    RedrawWatch watch(board.host);
    if (!watch.open()) return;
    ASSERT_TRUE(board.WaitForTheBoard());
    // Dice rolls, moves and the computer's turns, one player's tap or frame
    // at a time.
    watch.Walk("match", 8, [&] {
        board.PlayByTaps([] { return false; }, 1.0 / 60);
        return true;
    });
}

}  // namespace

#endif
