#pragma once
// The menu walk of the pictures: a device at one screen size, online, from
// the loading scene on, with the taps, back keys and swipes of a player and
// the camera that takes its pictures.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SceneManager.h"
#include "fixtures/FingerDrag.h"
#include "fixtures/MatchServices.h"
#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"
#include "net/Reachability.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"
#include "screenshots/Camera.h"

namespace screenshots {

// A device at one screen size on the menus, online, from the loading scene on,
// as a fresh player whose game server is a loopback port nothing answers on.
class MenuWalk {
public:
    MenuWalk(int width, int height) : host(Options(width, height)) {
        scenes::RegisterAllScenes();
        fixtures::MatchServices::ResetGameObj();
        net::Reachability::SetOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
        camera = std::make_unique<Camera>(host.device());
    }
    ~MenuWalk() {
        camera.reset();
        net::Reachability::SetOverride(std::nullopt);
    }

    // As a returning player, named and with coins; without a name, as a
    // player who meets the register panel.
    void ToTheIntro(const std::string& name = "Priya") {
        prefs::PlayerPrefs::SetString("m_pname", name);
        prefs::PlayerPrefs::SetString("UserCoins", "25000");
        host.LoadScene(scenes::kFirstScene);
        host.RunFor(1);
    }
    // The register panel that a player without a name meets, left as a
    // guest through the guest login screen.
    void PlayAsGuest() {
        Tap("Canvas/LoginContainer/RegisterScreen/GuestButton");
        Tap("Canvas/LoginContainer/GuestLoginScreen/Frame/ContinueButton");
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(host.Tap(path)) << path;
        host.RunFor(1);
    }
    void Back() {
        host.PressBack();
        host.RunFor(1);
    }
    void Swipe(bool left, float y) {
        fixtures::DragAcross(host, left, y);
        host.RunFor(0.5);
    }
    void WaitFor(const std::string& scene) {
        ASSERT_TRUE(host.RunUntil([&] { return engine::SceneManager::GetActiveSceneName() == scene; }, 6)) << scene;
        host.RunFor(1);
    }

    fixtures::ScratchFolder folder;
    host::HeadlessHost host;
    std::unique_ptr<Camera> camera;

private:
    host::HostOptions Options(int width, int height) {
        host::HostOptions options;
        options.settingsFile = folder.File("settings.json");
        fixtures::ScratchFolder::Write(options.settingsFile, R"({"gameServerBaseAddress": "http://127.0.0.1:9/"})");
        options.screen.width = width;
        options.screen.height = height;
        return options;
    }
};

}  // namespace screenshots
