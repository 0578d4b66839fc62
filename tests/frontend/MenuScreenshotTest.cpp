#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "frontend/MenuFixture.h"
#include "host/desktop/DesktopHost.h"
#include "platform/host/UnderDisplay.h"

namespace {

class MenuScreenshots : public fixtures::MenuFixture {};

// The menu scenes drawn by the desktop host on the virtual clock: each
// picture is written (into LUDO_SCREENSHOT_DIR when set) and differs from the
// one before, so every step of the road shows on screen.
TEST_F(MenuScreenshots, TheRoadFromTheLoadingSceneToTheSelectionPagesIsDrawn) {
    RUN_WITH_DISPLAY();
    std::string error;
    auto desktop = host::DesktopHost::Open(
        host.device(), {.windowWidth = 540, .windowHeight = 960, .liveInput = false, .sound = false, .renderDriver = ""}, error);
    ASSERT_NE(desktop, nullptr) << error;
    fixtures::ScratchFolder scratch;
    const char* wanted = std::getenv("LUDO_SCREENSHOT_DIR");
    const std::filesystem::path folder = wanted != nullptr && *wanted ? wanted : scratch.path();

    std::vector<std::uint8_t> previous;
    auto shoot = [&](const std::string& name) {
        SCOPED_TRACE(name);
        const std::string file = (folder / (name + ".png")).string();
        ASSERT_TRUE(desktop->SaveScreenshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        const auto frame = desktop->CaptureFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame->pixels(), previous);
        previous = frame->pixels();
    };

    host.LoadScene(scenes::kFirstScene);
    host.RunFor(1);
    shoot("1-loading");
    ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "IntroScreen"; }, 4));
    Settle();
    shoot("2-intro");
    Back();
    Settle();
    shoot("3-exit-popup");
    Back();
    Settle();
    Tap("Canvas/Menu/PlayButton");
    Settle();
    shoot("4-selection");
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/ComP3");
    shoot("5-computer-page");
    Back();
    Tap("Canvas/ModeButtons/LocalMode");
    Tap("Canvas/LocalScreen/LocalP4");
    Tap("Canvas/LocalScreen/LocalTxtPanel4/txtPlayer2");
    shoot("6-pass-and-play-page");
    Back();
    Tap("Canvas/ModeButtons/ChallengeMode");
    shoot("7-private-room-page");
    Back();
    Tap("Canvas/ModeButtons/ComputerMode");
    Tap("Canvas/ComputerScreen/LetsPlayButton");
    ASSERT_TRUE(host.RunUntil([] { return ActiveScene() == "InfoScreen"; }, 1));
    host.Step(2);
    shoot("8-rules-pager");
}

}  // namespace
