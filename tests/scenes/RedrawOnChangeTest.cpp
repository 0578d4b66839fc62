// A window that redraws only what changed shows, after every frame of a walk
// through the menus and a match, the picture that drawing every frame in
// full shows; the toast, a countdown and the match's moves are redrawn only
// where they change.

#ifdef LUDO_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Toast.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "fixtures/BoardFixture.h"
#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"
#include "host/desktop/DesktopHost.h"
#include "net/Reachability.h"
#include "platform/host/UnderDisplay.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"
#include "ui/Text.h"

namespace {

// A quarter-size window on SDL's default renderer (OpenGL under Xvfb),
// which redraws in part.
class RedrawWatch {
public:
    explicit RedrawWatch(host::HeadlessHost& headless) : headless_(headless) {
        host::DesktopOptions options;
        options.windowWidth = 270;
        options.windowHeight = 480;
        options.liveInput = options.sound = false;
        std::string error;
        desktop_ = host::DesktopHost::Open(headless.device(), options, error);
        if (!desktop_) ADD_FAILURE() << "no window under a display: " << error;
    }
    bool open() const { return desktop_ != nullptr; }

    // Steps frame by frame while `step` asks for more (at most `limitSeconds`)
    // and compares each shown picture with a full redraw of the same state.
    // The frames redrawn in part meanwhile.
    std::uint64_t Walk(const std::string& what, double limitSeconds, const std::function<bool()>& step) {
        const auto partlyBefore = desktop_->framesPartlyRedrawn();
        for (int frame = 0; frame < static_cast<int>(limitSeconds * 60) && !HasFailure() && step(); ++frame) {
            const auto shown = desktop_->ReadFrame();
            const auto redrawn = desktop_->CaptureFrame();
            EXPECT_EQ(shown->pixels(), redrawn->pixels()) << what << ", frame " << frame;
        }
        return desktop_->framesPartlyRedrawn() - partlyBefore;
    }
    // Frames of `seconds`, one at a time, `each` before each.
    std::uint64_t Run(const std::string& what, double seconds, const std::function<void()>& each = {}) {
        return Walk(what, seconds, [&] {
            if (each) each();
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
            EXPECT_GT(watch.Run("toast", app::Toast::kLifeSeconds + 0.2), 0u);
            // A text that changes once a second, as the daily reward's
            // countdown does.
            auto* label = engine::GameObject::Create("Countdown", engine::GameObject::FindInScenes("Canvas"));
            label->transform().sizeDelta = {300, 60};
            auto* countdown = label->AddComponent<ui::Text>();
            countdown->fontSize = 40;
            int frame = 0;
            EXPECT_GE(watch.Run("countdown", 3,
                                [&] { countdown->text = "23:59:" + std::to_string(59 - frame++ / 60); }),
                      3u);
            engine::Destroy(label);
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
    EXPECT_GT(watch.Walk("match", 8, [&] {
        board.PlayByTaps([] { return false; }, 1.0 / 60);
        return true;
    }), 60u);
}

}  // namespace

#endif
