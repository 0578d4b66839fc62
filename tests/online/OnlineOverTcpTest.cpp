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
