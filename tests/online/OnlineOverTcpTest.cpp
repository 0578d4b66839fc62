// Two game devices find the same room through a `ludo-rooms` process on loopback, and play there.
#include <gtest/gtest.h>

#include "ServerProcess.h"
#include <chrono>

#include "fixtures/CutProxy.h"
#include "online/OnlineMatchFixture.h"

TEST(OnlineOverTcp, TwoDevicesReachTheSameRoom) {
    rooms::ServerProcess server({LUDO_ROOMS_BINARY, "--list-interval", "0"});
    rooms::testing::MultiDeviceHarness harness(2, rooms::testing::MultiDeviceHarness::Tcp{"127.0.0.1", server.port()});
    fixtures::OnlineTable t(harness);
    t.Open(0, fixtures::Seat{true, 2});
    ASSERT_TRUE(harness.PollUntil([&] { return !t.RoomName(0).empty(); }, 10.0)) << server.Log();
    t.Open(1, fixtures::Seat{true, 2});
    ASSERT_TRUE(harness.PollUntil([&] { return t.Seated({0, 1}, 2); }, 10.0)) << server.Log();
    EXPECT_EQ(t.RoomName(0), "Random_500_2_1");
    EXPECT_EQ(t.RoomName(1), t.RoomName(0));
}

TEST(OnlineOverTcp, TwoDevicesStartTheSameTable) {
    rooms::ServerProcess server({LUDO_ROOMS_BINARY, "--list-interval", "0"});
    rooms::testing::MultiDeviceHarness harness(2, rooms::testing::MultiDeviceHarness::Tcp{"127.0.0.1", server.port()});
    fixtures::OnlineTable t(harness);
    for (int d = 0; d < 2; ++d) t.Open(d, fixtures::Seat{true, 2});
    auto loading = [&](int d) { return harness.Get<std::string>(d, [] { return GameObj::screenName; }) == "GameLoading"; };
    ASSERT_TRUE(harness.PollUntil([&] { return loading(0) && loading(1); }, 15.0)) << server.Log();
    // Which device came first, and so is actor 1, is the server's choice.
    const int first = t.Read<int>(0, [](auto&, rooms::Client& c) { return c.LocalActor(); }) == 1 ? 0 : 1;
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(t.Read<std::vector<int>>(d, [](MultiplayerController& mc, auto&) { return mc.seats().actors(); }),
                  (std::vector<int>{1, 2}));
        EXPECT_EQ(t.ShownAt(d, 1), fixtures::OnlineTable::Udid(first));
        EXPECT_EQ(t.ShownAt(d, 2), fixtures::OnlineTable::Udid(1 - first));
    }
}

namespace {

// Both devices at one random two-seat table, each with two tokens home and two close.
void StartNearTheEnd(rooms::testing::MultiDeviceHarness& harness, fixtures::OnlineMatch& m, rooms::ServerProcess& server) {
    for (int d = 0; d < 2; ++d) m.Open(d, fixtures::Seat{true, 2});
    m.Adopt({0, 1});
    ASSERT_TRUE(harness.PollUntil([&] { return m.AllPlaying(); }, 20.0)) << server.Log();
    std::map<int, std::array<int, 4>> near;
    for (int actor = 1; actor <= 2; ++actor) near[actor] = {56, 56, 50, 52};
    m.Place(near);
}

// Taps on both devices until both show their results, then compares their boards.
void PlayToTheEndAlike(rooms::testing::MultiDeviceHarness& harness, fixtures::OnlineMatch& m, rooms::ServerProcess& server) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!m.AllOver() && std::chrono::steady_clock::now() < end) m.TapStep();
    ASSERT_TRUE(m.AllOver()) << server.Log();
    EXPECT_EQ(harness.Get<std::uint64_t>(0, &fixtures::OnlineMatch::Digest),
              harness.Get<std::uint64_t>(1, &fixtures::OnlineMatch::Digest));
    EXPECT_EQ(harness.Get<fixtures::OnlineMatch::PlaceTable>(0, &fixtures::OnlineMatch::Places),
              harness.Get<fixtures::OnlineMatch::PlaceTable>(1, &fixtures::OnlineMatch::Places));
}

}  // namespace

TEST(OnlineOverTcp, TwoDevicesPlayAMatchToItsEnd) {
    rooms::ServerProcess server({LUDO_ROOMS_BINARY, "--list-interval", "0"});
    rooms::testing::MultiDeviceHarness harness(2, rooms::testing::MultiDeviceHarness::Tcp{"127.0.0.1", server.port()});
    fixtures::OnlineMatch m(harness);
    StartNearTheEnd(harness, m, server);
    PlayToTheEndAlike(harness, m, server);
}

TEST(OnlineOverTcp, ADeviceWhoseLinkIsCutRejoinsAndPlaysOnToTheEnd) {
    rooms::ServerProcess server({LUDO_ROOMS_BINARY, "--list-interval", "0"});
    fixtures::CutProxy relay0(server.port()), relay1(server.port());
    rooms::testing::MultiDeviceHarness harness({{"127.0.0.1", relay0.port()}, {"127.0.0.1", relay1.port()}});
    fixtures::OnlineMatch m(harness);
    StartNearTheEnd(harness, m, server);
    if (HasFatalFailure()) return;
    const int actor = m.ActorOf(1);
    // Game time runs far ahead of the real time the client's time-out counts: no turn clock and
    // no stall watchdog may end the wait.
    for (int d = 0; d < 2; ++d)
        m.Read<bool>(d, [](MultiplayerController& mc, auto&) {
            mc.totalTurnTime = mc.timeLeft = 1e6f;
            mc.gameStuckTimeLimit = 1000000;
            return true;
        });
    // Device 1's link carries nothing more: its client gives up after 10 s, before the server would.
    relay1.Cut();
    auto screen = [&] { return harness.Get<std::string>(1, [] { return GameObj::screenName; }); };
    ASSERT_TRUE(harness.PollUntil([&] { return screen() == "ConnectionCheckLoading"; }, 15.0)) << server.Log();
    const auto rebuilt = [&] {
        return m.Read<bool>(1, [](MultiplayerController& mc, rooms::Client& c) { return c.InRoom() && !mc.isReconnected; });
    };
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!rebuilt() && std::chrono::steady_clock::now() < end) m.TapStep({1});
    ASSERT_TRUE(rebuilt()) << server.Log();
    relay1.CloseCut();
    EXPECT_EQ(m.ActorOf(1), actor);
    EXPECT_EQ(relay1.accepted(), 2);
    PlayToTheEndAlike(harness, m, server);
}
