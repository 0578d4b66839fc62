/*
 * Runs the connection watcher on the device's clock against a listener, a test HTTP server or a
 * closed port. A probe sets or clears the static internetConnectBool, and a successful one also
 * sends the updates whose flags are still unset. The tests set that flag to true by hand first, so
 * a false afterwards must come from a new probe. Reachability is overridden where no network
 * should be seen, and it then decides the outcome before any connection is made.
 */
#include "services/InternetChecker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TcpListener.h"
#include "fixtures/TestHttpServer.h"
#include "prefs/PlayerPrefs.h"

namespace {

using fixtures::ServicesDevice;
using fixtures::TcpListener;

// Leaving out reach keeps the override empty, so the probe really connects to gameServer.
fixtures::ServicesOptions Watching(const std::string& gameServer, std::optional<net::NetworkReachability> reach = {}) {
    fixtures::ServicesOptions options;
    options.gameServer = gameServer;
    options.reachability = reach;
    options.watcher = true;
    return options;
}

TEST(InternetChecker, WithoutANetworkEveryProbeFailsWithoutConnecting) {
    TcpListener listener;
    ServicesDevice device(Watching(listener.Url(), net::NetworkReachability::NotReachable));
    EXPECT_EQ(net::HttpClient::Current().inFlight(), 0u);
    // Each probe clears the flag, every five seconds of game time from the
    // first one at creation.
    auto runTo = [&](double t) { device.host.RunFor(t - engine::Time::time()); };
    for (int probe = 1; probe <= 3; ++probe) {
        // Raised again before each probe. For probe 2 it must still be true at 9.95 seconds and
        // false at 10.02.
        InternetChecker::internetConnectBool = true;
        runTo(5.0 * probe - 0.05);
        EXPECT_TRUE(InternetChecker::internetConnectBool) << "no probe before five seconds";
        runTo(5.0 * probe + 0.02);
        EXPECT_FALSE(InternetChecker::internetConnectBool) << "probe " << probe;
        EXPECT_EQ(net::HttpClient::Current().inFlight(), 0u);
    }
    // The listener would have counted even a connection that was opened and dropped at once.
    EXPECT_EQ(listener.accepted(), 0);
}

// The watcher against a game server that takes every update: after each
// successful probe the pending updates go out, in order, each once while
// its flag is unset; the leaderboard until one has arrived.
TEST(InternetChecker, ProbesEveryFiveSecondsAndCatchesUpAfterASuccess) {
    fixtures::TestHttpServer http;
    http.Serve("/updateEntry.php", {200, R"({"result":true})"});
    http.Serve("/uploadProfilePic.php", {200, R"({"result":true})"});
    // A false result leaves the leaderboard pending, which is what makes the second probe below
    // send something.
    http.Serve("/getLeaderBoard.php", {200, R"({"result":false})"});
    auto options = Watching(http.Url("/"));
    options.userChecker = true;
    ServicesDevice device(options);
    // With isDataCleared true the coins and match counts would be held back, as the last part of
    // this test shows.
    device.manager->isDataCleared = false;
    for (const char* marker : {"IsPhotoChanged", "IsNameChanged", "IsLanguageChanged", "IsCountryChanged"})
        prefs::PlayerPrefs::SetInt(marker, 1);
    prefs::PlayerPrefs::SetInt("IsPhotoAssigned", 1);
    prefs::PlayerPrefs::SetInt("P_REGISTEREDUSER", 1);
    Utility::_obj->userPic = std::make_shared<media::Texture>(8, 8);
    // Names each request by the second member of its JSON body, or by its single member. The
    // picture goes by its path, and its body must not parse as an object or it would be listed
    // twice.
    auto firstKeys = [&] {
        std::vector<std::string> keys;
        for (const auto& r : http.received()) {
            if (r.path == "/uploadProfilePic.php") keys.push_back("picture");
            auto body = net::LenientJson::Parse(r.body);
            if (body.is_object() && body.size() > 1) keys.push_back(std::next(body.begin()).key());
            else if (body.is_object()) keys.push_back(body.begin().key());
        }
        std::sort(keys.begin(), keys.end());  // they go out together, so they may arrive in any order
        return keys;
    };
    // The first probe runs at creation; the picture waits a frame before it
    // goes, so its reply comes a delivery later.
    device.Deliver();
    device.Deliver();
    device.Deliver();
    EXPECT_TRUE(InternetChecker::internetConnectBool);
    const std::vector<std::string> first = {"country", "dId", "language", "matches", "pCoins", "pName", "picture"};
    EXPECT_EQ(firstKeys(), first) << "picture, name, language, country, leaderboard, coins and match counts";
    // A successful reply resets the marker, which keeps the next probe from sending the same
    // update again.
    for (const char* marker : {"IsPhotoChanged", "IsNameChanged", "IsLanguageChanged", "IsCountryChanged"})
        EXPECT_EQ(prefs::PlayerPrefs::GetInt(marker), 0) << marker;

    // Only the leaderboard is still missing; the user check of a registered
    // player is not sent.
    device.host.RunFor(4.8);
    device.Deliver();
    EXPECT_EQ(http.received().size(), first.size()) << "no probe before five seconds";
    device.host.RunFor(0.2);
    device.Deliver();
    // Seven requests become eight, and the path check below shows that the extra one is the
    // leaderboard's second try.
    EXPECT_EQ(http.received().size(), first.size() + 1);
    EXPECT_EQ(http.receivedAt("/getLeaderBoard.php").size(), 2u);
    EXPECT_TRUE(http.receivedAt("/registerUser.php").empty());

    // A fresh install never re-sends coins or match counts from here.
    device.server->isCoinsUpdated = false;
    // Coins and match counts are pending again here, so isDataCleared is what holds them back,
    // while isLbDataFetched stops the leaderboard. The total therefore stays at eight after
    // another probe.
    device.server->isWinLoseUpdated = false;
    device.manager->isDataCleared = true;
    device.manager->isLbDataFetched = true;
    device.host.RunFor(5);
    device.Deliver();
    EXPECT_TRUE(InternetChecker::internetConnectBool);
    EXPECT_EQ(http.received().size(), first.size() + 1);
}

TEST(InternetChecker, ProbesGoOnUnderThePausePanel) {
    ServicesDevice device(Watching("http://127.0.0.1:9/", net::NetworkReachability::NotReachable));
    // Scaled time stands still from here on, so a probe whose wait followed the time scale would
    // leave the flag true.
    engine::Time::SetTimeScale(0);
    for (int probe = 1; probe <= 2; ++probe) {
        InternetChecker::internetConnectBool = true;
        device.host.RunFor(5.02);
        EXPECT_FALSE(InternetChecker::internetConnectBool) << "probe " << probe << " while paused";
    }
    // The time scale is global and would otherwise stay at zero for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST(InternetChecker, RefusedOrUnansweredConnectionsFail) {
    {
        ServicesDevice device(
            Watching("http://127.0.0.1:" + std::to_string(fixtures::TestHttpServer::UnusedPort()) + "/"));
        InternetChecker::internetConnectBool = true;
        device.Deliver();
        EXPECT_FALSE(InternetChecker::internetConnectBool) << "refused: a failure at once";
    }
    // A silent listener takes the connection but sends nothing, so the probe can end only by its
    // own time limit: still open at 4.9 seconds, failed by 5.05.
    TcpListener silent(TcpListener::Mode::Silent);
    ServicesDevice device(Watching(silent.Url()));
    InternetChecker::internetConnectBool = true;
    device.host.RunFor(4.9);
    EXPECT_TRUE(InternetChecker::internetConnectBool) << "still waiting for the handshake";
    device.host.RunFor(0.15);
    EXPECT_FALSE(InternetChecker::internetConnectBool) << "no answer within five seconds";
}

TEST(InternetChecker, ALaterCopyGoesAndTheTestFollowsReachability) {
    TcpListener listener;
    ServicesDevice device(Watching(listener.Url(), net::NetworkReachability::NotReachable));
    auto* copyObject = engine::GameObject::Create("Copy");
    copyObject->AddComponent<InternetChecker>();
    // The step lets the copy's removal take effect. Its whole object goes, not just the component,
    // and instance() still names the first watcher.
    device.host.Step();
    EXPECT_EQ(InternetChecker::instance(), device.watcher);
    EXPECT_EQ(engine::GameObject::FindInScenes("Copy"), nullptr);

    const std::pair<std::optional<net::NetworkReachability>, bool> cases[] = {
        {net::NetworkReachability::NotReachable, false},
        {net::NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {net::NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (auto [reach, connected] : cases) {
        net::Reachability::SetOverride(reach);
        // No step or probe runs between the override and the answer, so it comes from reachability
        // itself and not from the last probe's flag.
        EXPECT_EQ(InternetChecker::isConnectInternet(), connected);
    }
}

}  // namespace
