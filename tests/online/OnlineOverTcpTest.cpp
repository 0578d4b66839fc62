// Two game devices find the same room through a `ludo-rooms` process on loopback.
#include <gtest/gtest.h>

#include "ServerProcess.h"
#include "online/OnlineTableFixture.h"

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
