#include "services/InternetChecker.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TcpListener.h"
#include "fixtures/TestHttpServer.h"

namespace {

using fixtures::ServicesDevice;
using fixtures::TcpListener;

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
        InternetChecker::internetConnectBool = true;
        runTo(5.0 * probe - 0.05);
        EXPECT_TRUE(InternetChecker::internetConnectBool) << "no probe before five seconds";
        runTo(5.0 * probe + 0.02);
        EXPECT_FALSE(InternetChecker::internetConnectBool) << "probe " << probe;
        EXPECT_EQ(net::HttpClient::Current().inFlight(), 0u);
    }
    EXPECT_EQ(listener.accepted(), 0);
}

TEST(InternetChecker, ProbesEveryFiveSecondsAndCatchesUpAfterASuccess) {
    TcpListener listener;
    engine::SetLogLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    ServicesDevice device(Watching(listener.Url()));
    device.server->updateEntryLink = "/entry";
    device.server->leaderBoardLink = "/leaderboard";
    device.manager->isDataCleared = false;
    auto sends = [&](const std::string& link) {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [&](const std::string& l) { return l.find("server request") != std::string::npos &&
                                                                 l.find(link) != std::string::npos; });
    };
    // The first probe runs at creation.
    device.Deliver();
    EXPECT_TRUE(InternetChecker::internetConnectBool);
    EXPECT_TRUE(listener.WaitForAccepted(1, 5));
    EXPECT_EQ(sends("/leaderboard"), 1);
    EXPECT_EQ(sends("/entry"), 2) << "coins and match counts";

    // Confirmed sends are not repeated; the leaderboard is asked until it arrived.
    device.server->isCoinsUpdated = true;
    device.server->isWinLoseUpdated = true;
    device.host.RunFor(4.9);
    device.Deliver();
    EXPECT_EQ(listener.accepted(), 1) << "no probe before five seconds";
    device.host.RunFor(0.1);
    device.Deliver();
    EXPECT_TRUE(listener.WaitForAccepted(2, 5));
    EXPECT_EQ(sends("/leaderboard"), 2);
    EXPECT_EQ(sends("/entry"), 2);

    // A fresh install never re-sends coins or match counts from here.
    device.server->isCoinsUpdated = false;
    device.server->isWinLoseUpdated = false;
    device.manager->isDataCleared = true;
    device.manager->isLbDataFetched = true;
    device.host.RunFor(5);
    device.Deliver();
    EXPECT_TRUE(listener.WaitForAccepted(3, 5));
    EXPECT_TRUE(InternetChecker::internetConnectBool);
    EXPECT_EQ(sends("/leaderboard"), 2);
    EXPECT_EQ(sends("/entry"), 2);
    engine::SetLogLevel(engine::LogLevel::Info);
}

TEST(InternetChecker, ProbesGoOnUnderThePausePanel) {
    ServicesDevice device(Watching("http://127.0.0.1:9/", net::NetworkReachability::NotReachable));
    engine::Time::SetTimeScale(0);
    for (int probe = 1; probe <= 2; ++probe) {
        InternetChecker::internetConnectBool = true;
        device.host.RunFor(5.02);
        EXPECT_FALSE(InternetChecker::internetConnectBool) << "probe " << probe << " while paused";
    }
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
        EXPECT_EQ(InternetChecker::isConnectInternet(), connected);
    }
}

}  // namespace
