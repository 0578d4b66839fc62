#pragma once
// A headless device that starts the game as a player does: the loading scene
// makes the persistent services; a test may change them and then go straight
// to a menu scene. GameObj is reset for each test (it lives per thread), and
// the network is forced on or off. The player has a name, and the game
// server's address is a loopback port nothing answers on.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "account/UserChecker.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "host/HeadlessHost.h"
#include "match/state/GameObj.h"
#include "fixtures/ScratchFolder.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"
#include "ui/InputField.h"

namespace fixtures {

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() : MenuFixture(R"({"gameServerBaseAddress": "http://127.0.0.1:9/"})") {}
    // With the settings file `settings` (a JSON object).
    explicit MenuFixture(const std::string& settings) : host(Options(settings)) {
        prefs::PlayerPrefs::SetString("m_pname", "Player");
        scenes::RegisterAllScenes();
        // Until the board scene exists, an empty one stands for it.
        if (!engine::World::HasScene("LudoBoard"))
            engine::SceneManager::RegisterScene("LudoBoard", [] { engine::GameObject::Create("Canvas"); });
        ResetGameObj();
        SetInternet(true);
    }
    ~MenuFixture() override { net::Reachability::SetOverride(std::nullopt); }

    static void ResetGameObj() {
        GameObj::setPlayerData();
        GameObj::screenName.clear();
        GameObj::prevScreenName.clear();
        GameObj::modeSelected.clear();
        GameObj::SelectedColor = "BLUE";
        GameObj::numOfPlayers = 2;
        GameObj::numOfComPlayers = 1;
        GameObj::isComputerMode = GameObj::isOnline = GameObj::isGuest = false;
        GameObj::isWorldWide = GameObj::isJoining = false;
        GameObj::isFreshUser = true;
    }

    static void SetInternet(bool on) {
        net::Reachability::SetOverride(on ? net::NetworkReachability::ReachableViaLocalAreaNetwork
                                          : net::NetworkReachability::NotReachable);
    }

    // The loading scene's first frame has run: the services exist, and the
    // start-up user check has decided that nothing is to be done.
    void Boot() {
        host.LoadScene(scenes::kFirstScene);
        host.Step(2);
        UserChecker& checker = *UserChecker::_instance;
        checker.CancelInvoke();
        checker.showRegisterScreen = checker.doRegister = checker.isUserChecking = false;
        checker.isUserChecked = true;
    }

    // Loads `scene` and runs until it is the active one.
    void Open(const std::string& scene) {
        host.LoadScene(scene);
        ASSERT_TRUE(host.RunUntil([&] { return ActiveScene() == scene; }, 1)) << scene;
        host.Step();
    }

    static const std::string& ActiveScene() { return engine::SceneManager::GetActiveSceneName(); }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::FindInScenes(path); }
    static bool Shown(const std::string& path) { return Find(path) != nullptr; }

    // A tap, and the frames for it to land.
    void Tap(const std::string& path) {
        ASSERT_TRUE(host.Tap(path)) << path;
        host.Step(3);
    }
    void Back() {
        host.PressBack();
        host.Step(2);
    }
    // Waits out a popup's tweens.
    void Settle(double seconds = 1) { host.RunFor(seconds); }
    // Frames, each after up to 50 ms of real time on the wire, until `done`:
    // for replies of servers on loopback. The frames are bounded, not the
    // real time, so the game clock stays well inside the requests' limit.
    bool DeliverUntil(const std::function<bool()>& done, int frames = 500) {
        for (int i = 0; i < frames && !done(); ++i) {
            net::HttpClient::Current().Settle(0.05);
            host.Step();
        }
        return done();
    }

    host::HostOptions Options(const std::string& settings) {
        host::HostOptions options;
        options.settingsFile = settingsFolder.File("settings.json");
        ScratchFolder::Write(options.settingsFile, settings);
        return options;
    }

    ScratchFolder settingsFolder;
    host::HeadlessHost host;
};

}  // namespace fixtures
