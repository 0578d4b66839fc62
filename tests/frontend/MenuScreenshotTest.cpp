#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "frontend/MenuFixture.h"
#include "host/desktop/DesktopHost.h"
#include "platform/host/UnderDisplay.h"
#include "prefs/PlayerPrefs.h"

namespace {

// The menu scenes drawn by the desktop host on the virtual clock: each
// picture is written (into LUDO_SCREENSHOT_DIR when set) and differs from the
// one before, so every step shows on screen.
class MenuScreenshots : public fixtures::MenuFixture {
protected:
    // False (with a failure) when no window opens.
    bool OpenWindow() {
        std::string error;
        desktop = host::DesktopHost::Open(
            host.device(), {.windowWidth = 540, .windowHeight = 960, .liveInput = false, .sound = false, .renderDriver = ""},
            error);
        EXPECT_NE(desktop, nullptr) << error;
        const char* wanted = std::getenv("LUDO_SCREENSHOT_DIR");
        folder = wanted != nullptr && *wanted ? wanted : scratch.path();
        return desktop != nullptr;
    }
    void Shoot(const std::string& name) {
        SCOPED_TRACE(name);
        const std::string file = (folder / (name + ".png")).string();
        ASSERT_TRUE(desktop->SaveScreenshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        const auto frame = desktop->CaptureFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame->pixels(), previous);
        previous = frame->pixels();
    }

    std::unique_ptr<host::DesktopHost> desktop;
    fixtures::ScratchFolder scratch;
    std::filesystem::path folder;
    std::vector<std::uint8_t> previous;
};

TEST_F(MenuScreenshots, TheRoadFromTheLoadingSceneToTheSelectionPagesIsDrawn) {
    RUN_WITH_DISPLAY();
    ASSERT_TRUE(OpenWindow());
    host.LoadScene(scenes::kFirstScene);
    host.RunFor(1);
    Shoot("1-loading");
    ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 4));
    Settle();
    Shoot("2-intro");
    Back();
    Settle();
    Shoot("3-exit-popup");
    Back();
    Settle();
    Tap("Canvas/Menu/PlayButton");
    Settle();
    Shoot("4-selection");
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/ComP3");
    Shoot("5-computer-page");
    Back();
    Tap("Canvas/ModeButtons/LocalMode");
    Tap("Canvas/LocalScreen/LocalP4");
    Tap("Canvas/LocalScreen/LocalTxtPanel4/txtPlayer2");
    Shoot("6-pass-and-play-page");
    Back();
    Tap("Canvas/ModeButtons/ChallengeMode");
    Shoot("7-private-room-page");
    Back();
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/LetsPlayButton");
    ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "InfoScreen"; }, 1));
    host.Step(2);
    Shoot("8-rules-pager");
}

// A player without a name meets the register panel; its guest button opens
// the guest login screen, whose Continue goes on to the menu under the
// generated guest name.
TEST_F(MenuScreenshots, TheRegisterPanelAndTheGuestLoginScreenGoOnToTheMenu) {
    RUN_WITH_DISPLAY();
    ASSERT_TRUE(OpenWindow());
    prefs::PlayerPrefs::SetString("m_pname", "");
    Boot();
    UserChecker::_instance->showRegisterScreen = true;
    Open("IntroScreen");
    Settle();
    EXPECT_EQ(GameObj::screenName, "RegisterScreen");
    Shoot("9-register-panel");
    Tap("Canvas/LoginContainer/RegisterScreen/GuestButton");
    Settle();
    EXPECT_EQ(GameObj::screenName, "GuestLoginScreen");
    Shoot("10-guest-login");
    Tap("Canvas/LoginContainer/GuestLoginScreen/Frame/ContinueButton");
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_EQ(prefs::PlayerPrefs::GetString("m_pname"), UserChecker::_instance->userGuestName);
    Shoot("11-intro-as-guest");
}

}  // namespace
