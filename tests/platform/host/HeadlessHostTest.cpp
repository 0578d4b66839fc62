/*
 * Runs the game's engine, input, preferences and UI on a HeadlessHost, with time moved on by Step,
 * RunFor and RunUntil instead of a real clock. The tests build a host first and then use static
 * interfaces such as Time, PlayerPrefs and Toast, which answer for the host on the current thread.
 * Most then run frames and check what those interfaces or a small behaviour report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "app/Application.h"
#include "app/DeviceIdentity.h"
#include "app/Toast.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"
#include "input/Input.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {
class BackCounter : public engine::Behaviour {
public:
    int presses = 0;
    // Adds one for a frame in which the key went down, so a press seen in two frames would count
    // twice.
    void Update() override { presses += input::Input::GetKeyDown(input::KeyCode::Escape); }
};
}  // namespace

TEST(HeadlessHost, StepsTheVirtualClockAndStopsRunUntilAtItsLimit) {
    host::HeadlessHost host;
    host.RunFor(0.5);
    EXPECT_EQ(engine::Time::frameCount(), 30);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.5f);
    int frames = 0;
    EXPECT_TRUE(host.RunUntil([&] { return ++frames > 10; }, 5));
    EXPECT_FALSE(host.RunUntil([] { return false; }, 1));
    // A frame is 1/60 s, so 0.5 s gives 30. RunUntil asks its condition before the first frame:
    // the eleventh call is the first to return true, after 10 frames. The condition that stays
    // false uses up its whole second, 60 frames.
    EXPECT_EQ(engine::Time::frameCount(), 30 + 10 + 60);
}

TEST(HeadlessHost, PressingAKeyReachesTheNextFrameOnce) {
    host::HeadlessHost host;
    auto* counter = engine::GameObject::Create("Keys")->AddComponent<BackCounter>();
    host.Step();
    host.PressBack();
    // Three frames, so a key still reported as newly pressed after the first would raise the count
    // above 1.
    host.Step(3);
    EXPECT_EQ(counter->presses, 1);
}

TEST(HeadlessHost, PreferencesAreSavedAtTheEndOfTheFrameInItsOwnDataFolder) {
    std::filesystem::path dir;
    {
        host::HeadlessHost host;
        dir = host.dataDir();
        EXPECT_EQ(app::Application::persistentDataPath(), dir.string());
        prefs::PlayerPrefs::SetString("UserCoins", "25000");
        // Saving happens at the end of a frame, so this must come before the second host opens the
        // folder.
        host.Step();
        host::HostOptions sameFolder;
        sameFolder.dataDir = dir;
        host::HeadlessHost again(sameFolder);
        EXPECT_EQ(prefs::PlayerPrefs::GetString("UserCoins"), "25000");
    }
    EXPECT_FALSE(std::filesystem::exists(dir));  // a fresh folder goes with its host
}

TEST(HeadlessHost, DevicesOnSeparateThreadsKeepTheirOwnState) {
    int frames[2] = {0, 0};
    auto run = [&](int i) {
        host::HostOptions options;
        options.seed = static_cast<std::uint64_t>(i + 1);
        host::HeadlessHost host(options);
        prefs::PlayerPrefs::SetInt("device", i);
        host.RunFor(1.0 + i);
        // Packs both values into one number: device 1 runs 2 s, so 120 frames + 1000 x 1 = 1120,
        // while device 0 gives 60 + 0. A clock or preference shared between the threads would
        // upset the sums.
        frames[i] = engine::Time::frameCount() + 1000 * prefs::PlayerPrefs::GetInt("device");
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    EXPECT_EQ(frames[0], 60);
    EXPECT_EQ(frames[1], 1120);
}

TEST(HeadlessHost, TapsGoThroughTheRaycastAsAFingerWould) {
    host::HeadlessHost host;
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->transform().StretchToParent();
    auto* dice = engine::GameObject::Create("Dice", canvas);
    dice->AddComponent<ui::Image>();
    auto* button = dice->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    host.Step();

    EXPECT_TRUE(host.Tap("Canvas/Dice"));
    EXPECT_EQ(clicks, 1);

    auto* blocker = engine::GameObject::Create("Blocker", canvas);
    blocker->transform().StretchToParent();
    // The later sibling lies in front, and its Image gives the raycast something to hit.
    blocker->AddComponent<ui::Image>();
    EXPECT_TRUE(host.Tap("Canvas/Dice"));  // the finger lands on the blocker
    EXPECT_EQ(clicks, 1);

    // Tap's result tells whether the path names an object, not whether that object got the click:
    // it is true for the covered dice above and false here.
    EXPECT_FALSE(host.Tap("Canvas/Nothing"));
}

TEST(HeadlessHost, AnUnusableDataFolderIsToastedAndLoggedOnceWhileTheGameKeepsItsValues) {
    fixtures::ScratchFolder folder;
    // A plain file sits where the host is told to keep its folder, so nothing can be stored under
    // that path.
    fixtures::ScratchFolder::Write(folder.File("data"), "a file");
    // Starts before the host is built, so lines logged during its construction are captured too.
    engine::LogCapture log;
    host::HostOptions options;
    options.dataDir = folder.File("data");
    host::HeadlessHost host(options);
    prefs::PlayerPrefs::SetString("UserCoins", "25000");
    sdk::EventLog::Write("session", "event");
    EXPECT_TRUE(app::DeviceIdentity::UniqueIdentifier().empty());
    host.RunFor(1);
    EXPECT_EQ(prefs::PlayerPrefs::GetString("UserCoins"), "25000");
    // Preferences, the event log and the device identifier have all been used by now, and 60
    // frames have run, yet the problem is reported once.
    ASSERT_EQ(log.lines().size(), 1u) << log.lines().back();
    EXPECT_TRUE(log.Contains("the data folder " + folder.File("data") + " cannot be used"));
    ASSERT_EQ(app::Toast::Current().shown().size(), 1u);
    EXPECT_EQ(app::Toast::Current().shown()[0].text, host::Device::kUnsavedToast);
    EXPECT_FALSE(host.device().Quit());
}
