/*
 * Drives the button dispatcher directly on an offline test device and checks its rules: the back
 * key acts on the screen name, other handlers pass a touch guard and a connection check before
 * they act, and names of pressed objects are split into a prefix and a value. Effects are read
 * from the log, the opened links, the event file and the plays recorded by a silent audio device.
 * Those records add up over a test, so they are cleared before a step that counts from zero.
 */
#include "frontend/ButtonController.h"

#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "app/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "fixtures/ServicesDevice.h"
#include "input/Input.h"
#include "match/state/EscapeEvent.h"
#include "match/state/GameObj.h"
#include "media/SilentAudioDevice.h"
#include "sdk/EventLog.h"
#include "ui/EventSystem.h"

namespace {

// Presses the back key from inside a frame, where a scene load is only
// requested, and notes the request. The request is then replaced by one for a
// scene that does not exist, so the test's scene stays whichever scenes other
// tests of the process registered.
struct BackKeyProbe : engine::Behaviour {
    // Set by the test and cleared by the next Update, so one arming gives one press.
    bool armed = false;
    std::string requestedScene;
    void Update() override {
        if (!armed) return;
        armed = false;
        ButtonController::_instance->OnBackButtonClicked();
        // Stays empty when the press asked for no scene.
        requestedScene = engine::World::Current().pendingSceneName();
        if (!requestedScene.empty()) engine::World::Current().LoadScene("NoSceneOfThisName");
    }
};

class ButtonControllerTest : public ::testing::Test {
protected:
    // The device starts without a connection; a test that needs one overrides the reachability
    // itself.
    ButtonControllerTest() : device(fixtures::Offline()) {
        // Lowered so that debug lines can be captured as well. The level is shared by the whole
        // process, which is why the destructor puts it back to Info.
        engine::SetLogLevel(engine::LogLevel::Debug);
        auto* scene = engine::GameObject::Create("Scene");
        buttons = scene->AddComponent<ButtonController>();
        scene->AddComponent<EscapeEvent>();
        probe = scene->AddComponent<BackKeyProbe>();
        // Runs one frame so that the new components are started before a test uses them.
        device.host.Step();
    }
    ~ButtonControllerTest() override { engine::SetLogLevel(engine::LogLevel::Info); }

    // Clicks heard on the silent device since the last Clear.
    static int Clicks() { return media::SilentAudioDevice::Current()->Count(media::AudioAction::Play, "Click"); }
    void Clear() {
        log.Clear();
        media::SilentAudioDevice::Current()->Clear();
    }
    bool Logged(const std::string& fragment) const { return log.Contains(fragment); }

    fixtures::ServicesDevice device;
    engine::LogCapture log;
    ButtonController* buttons = nullptr;
    BackKeyProbe* probe = nullptr;
};

TEST_F(ButtonControllerTest, BackKeyActsOnTheScreenNameAlone) {
    struct Case {
        const char* screen;
        const char* scene;  // the scene load it asks for
        bool leavesRoomScreen;
    };
    const Case cases[] = {
        {"Player2TimeoutScreen", "IntroScreen", false}, {"CoinReturnedScreen", "IntroScreen", false},
        {"GameoverScreen", "IntroScreen", false},       {"InfoScreen", "IntroScreen", false},
        {"GameSelection", "IntroScreen", false},        {"ConnectionTimeoutScreen", "IntroScreen", false},
        {"ConnectionCheckLoading", "", false},          {"GameLoading", "", false},
        {"", "", false},                                {"SomethingElse", "", false},
        {"CreateRoomScreen", "", true},                 {"JoinRoomScreen", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        GameObj::screenName = c.screen;
        // Set anew for every case, since the two room screens are expected to clear it and the
        // others to leave it alone.
        GameObj::isJoining = true;
        // Drops the clicks of the case before, so that the count below is for one press.
        Clear();
        probe->armed = true;
        // The armed probe presses the key during this frame's update, so the request can be read
        // as soon as the step returns.
        device.host.Step();
        EXPECT_EQ(probe->requestedScene, c.scene);
        EXPECT_EQ(GameObj::isJoining, !c.leavesRoomScreen);
        EXPECT_EQ(Clicks(), 1) << "the back key always clicks, once";
    }
}

TEST_F(ButtonControllerTest, EscapeReachesTheDispatcherWithoutATouchGuard) {
    GameObj::screenName = "ConnectionCheckLoading";
    // Two fingers are down, which makes other handlers ignore a press; the back key must get
    // through all the same. The screen name is one on which it does nothing but click.
    device.host.input().TouchBegin(0, {100, 100});
    device.host.input().TouchBegin(1, {200, 200});
    device.host.PressBack();
    EXPECT_EQ(Clicks(), 1);
    // 1 stands for sound off here. The recorder is not cleared, so a count that stays at 1 means
    // the second press added nothing.
    prefs::PlayerPrefs::SetInt("IsSound", 1);
    device.host.PressBack();
    EXPECT_EQ(Clicks(), 1) << "sound off: silent";
}

TEST_F(ButtonControllerTest, HandlerStepsTouchGuardConnectivityGateEventAndCall) {
    device.record->videoGuideLink = "https://video.example.org/guide";
    auto& opened = app::Application::Context().openedUrls;
    // Reads the event file afresh on each call and counts exact lines, so the same helper serves
    // before and after the click.
    auto events = [&] {
        auto lines = sdk::EventLog::Read(device.host.dataDir().string());
        return std::count(lines.begin(), lines.end(), std::string("session\tevent Velora : Video Guide Clicked"));
    };

    // Offline: the no-internet toast, nothing else.
    buttons->OnVideoGuideClicked();
    EXPECT_TRUE(Logged("toast: Check Your Internet Connection"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(events(), 0);

    // From here on the device is online, so what still stops the handler is the touch guard alone.
    net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
    device.host.input().TouchBegin(0, {100, 100});
    device.host.input().TouchBegin(1, {200, 200});
    // Removes the offline toast logged above; otherwise the check that no toast appeared would
    // find the old one.
    Clear();
    buttons->OnVideoGuideClicked();
    EXPECT_TRUE(opened.empty()) << "two fingers: ignored";
    EXPECT_FALSE(Logged("toast:"));

    device.host.input().TouchEnd(1, {200, 200});
    device.host.Step(2);  // a touch that began this frame ends in the next
    // One finger left is an ordinary press, and the guard lets it through.
    ASSERT_EQ(input::Input::touchCount(), 1);
    buttons->OnVideoGuideClicked();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://video.example.org/guide"}));
    EXPECT_EQ(events(), 1);
    EXPECT_EQ(Clicks(), 0) << "a silent handler";
}

TEST_F(ButtonControllerTest, PressedObjectNamesRouteTheHandlers) {
    auto& events = ui::EventSystem::current();
    // With nothing selected the name is empty rather than an error.
    EXPECT_EQ(ButtonController::PressedName(), "");
    struct Case {
        const char* name;
        std::size_t prefix;
        const char* suffix;
        std::optional<int> number;
    };
    // The prefix is a length, not a text: 5 cuts "Lobby" off "Lobby12" and leaves "12", read as
    // 12. A name shorter than the prefix, such as "Lob", leaves an empty suffix. Letters, an empty
    // suffix and a value too large for an int all give no number.
    const Case cases[] = {
        {"YesButton", 0, "YesButton", std::nullopt}, {"Color_GREEN", 6, "GREEN", std::nullopt},
        {"Lobby3", 5, "3", 3},                       {"Lobby12", 5, "12", 12},
        {"LobbyX", 5, "X", std::nullopt},            {"Lob", 5, "", std::nullopt},
        {"Lobby99999999999", 5, "99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        auto* pressed = engine::GameObject::Create(c.name);
        events.SetSelectedGameObject(pressed);
        EXPECT_EQ(ButtonController::PressedName(), c.name);
        EXPECT_EQ(ButtonController::PressedSuffix(c.prefix), c.suffix) << c.name;
        EXPECT_EQ(ButtonController::PressedNumber(c.prefix), c.number) << c.name;
    }
}

TEST_F(ButtonControllerTest, EachSceneHasItsOwnDispatcher) {
    EXPECT_EQ(ButtonController::_instance, buttons);
    // The newest dispatcher takes over the shared pointer while the first one is still alive.
    auto* next = engine::GameObject::Create("Next")->AddComponent<ButtonController>();
    EXPECT_EQ(ButtonController::_instance, next);
    engine::Destroy(&next->gameObject());
    // Destroying takes effect as the frame runs, so the pointer is checked after the step.
    device.host.Step();
    // It does not fall back to the first dispatcher either, although that one still exists.
    EXPECT_EQ(ButtonController::_instance, nullptr) << "never a pointer to a destroyed dispatcher";
}

}  // namespace
