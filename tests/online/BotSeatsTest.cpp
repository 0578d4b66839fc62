// Bot seats of random tables when the search does not go as planned: a device
// that became master on the way makes its own bots, and a player who came in
// as the last free seat went to a bot is not seated.
#include <gtest/gtest.h>

#include <set>

#include "online/BotRecord.h"
#include "online/NetworkManager.h"
#include "online/OnlineMatchFixture.h"

using fixtures::OnlineMatch;
using fixtures::Seat;

namespace {

constexpr const char* kBalance = "13000";

void OpenWithCoins(OnlineMatch& t, int d, int seats) {
    t.Open(d, Seat{true, seats}, [] { prefs::PlayerPrefs::SetString("UserCoins", kBalance); });
}

// The search makes no bots by itself: the test adds them.
void NoScheduledBots(OnlineMatch& t, int d) {
    t.Read<bool>(d, [](MultiplayerController& mc, auto&) { return mc.dummyMultiplayerTimeLeft = -1, true; });
}

void AddBot(OnlineMatch& t, int d) {
    t.Read<bool>(d, [](MultiplayerController& mc, auto&) { return mc.StartAddingDummyPlayers(), true; });
}

std::vector<int> TableOf(OnlineMatch& t, int d) {
    return t.Read<std::vector<int>>(d, [](MultiplayerController& mc, auto&) { return mc.seats().actors(); });
}

std::string Screen(OnlineMatch& t, int d) {
    return t.h.Get<std::string>(d, [] { return GameObj::screenName; });
}

}  // namespace

TEST(BotSeats, AMasterThatTookOverNumbersItsBotsAfterThePublishedOnesWithOtherAvatarsAndPlaysThem) {
    OnlineMatch t(2, 4);
    for (int d : {0, 1}) {
        OpenWithCoins(t, d, 4);
        t.h.RunFor(0.3);
    }
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10));
    for (int d : {0, 1}) NoScheduledBots(t, d);
    AddBot(t, 0);
    ASSERT_TRUE(t.h.RunUntil([&] { return t.RosterSize(1) == 3; }, 5));
    // The first master goes; the other device takes over and fills the table.
    t.h.On(0, [] { online::RoomsClient().Disconnect(); });
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Read<bool>(1, [](auto&, rooms::Client& c) { return c.IsMasterClient(); }); }, 5));
    AddBot(t, 1);
    t.h.Step();
    AddBot(t, 1);
    ASSERT_TRUE(t.h.RunUntil([&] { return Screen(t, 1) == "GameLoading"; }, 10));
    // Seats after the real player's, the bots shown by their numbers.
    EXPECT_EQ(TableOf(t, 1), (std::vector<int>{2, 3, 4, 5}));
    for (int seat = 3; seat <= 5; ++seat) EXPECT_EQ(t.ShownAt(1, seat), std::to_string(seat + 4));
    const engine::ValueMap room = t.Read<engine::ValueMap>(1, [](auto&, rooms::Client& c) { return c.RoomProperties(); });
    std::set<int> avatars;
    for (int bot = 7; bot <= 9; ++bot) {
        const auto published = room.find("DummyPlayer" + std::to_string(bot));
        ASSERT_NE(published, room.end()) << bot;
        online::PlayerProperties::Limits limits;
        limits.avatars = 12;
        limits.flags = 1000;
        const auto record = online::BotRecord::Read(bot, published->second.asString(), limits);
        ASSERT_TRUE(record) << bot;
        avatars.insert(record->AVATAR_INDEX);
    }
    EXPECT_EQ(avatars.size(), 3u) << "each bot has an avatar of its own";

    // In the match the new master throws for every bot seat.
    t.Adopt({1});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.AllPlaying(); }, 20));
    std::set<int> botsThrown;
    for (double s = 0; s < 60 && botsThrown.size() < 3; s += 2.0 / 60) {
        t.TapStep();
        const int thrower = t.h.Get<int>(1, [] {
            const GameController* gc = GameController::_instance;
            const MultiplayerController* mc = MultiplayerController::_instance;
            const int seat = gc->currentTurn;
            return seat > 0 && seat < 4 && mc->isDummy[seat] && gc->turnStage() == rules::TurnStage::Rolling
                       ? mc->GetPhotonIdByTurn(seat)
                       : 0;
        });
        if (thrower != 0) botsThrown.insert(thrower);
    }
    EXPECT_EQ(botsThrown, (std::set<int>{3, 4, 5}));
}

TEST(BotSeats, APlayerWhoCameInAsTheLastSeatWentToABotIsLeftOutAndKeepsItsCoins) {
    OnlineMatch t(3);
    OpenWithCoins(t, 0, 3);
    t.h.RunFor(0.3);
    OpenWithCoins(t, 1, 3);
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10));
    NoScheduledBots(t, 0);
    const std::string name = t.RoomName(0);
    auto actorsInRoom = [&] {
        const auto room = t.h.service().Inspect(NetworkManager::kAppId, NetworkManager::kGameVersion, name);
        return room ? room->actors.size() : 0u;
    };
    // The third player enters the room; the master, before it hears of that, gives the last seat to a bot.
    OpenWithCoins(t, 2, 3);
    ASSERT_TRUE(t.h.RunUntil([&] { return actorsInRoom() == 3; }, 10));
    AddBot(t, 0);
    ASSERT_TRUE(t.h.RunUntil([&] { return Screen(t, 0) == "GameLoading" && Screen(t, 1) == "GameLoading"; }, 10));
    for (int d : {0, 1}) {
        EXPECT_EQ(TableOf(t, d), (std::vector<int>{1, 2, 3})) << d;
        EXPECT_EQ(t.ShownAt(d, 3), "7") << "the third seat is the bot's";
    }
    EXPECT_EQ(t.h.Get<int>(0, [] { return online::RoomsClient().MaxPlayers(); }), 2);
    // The one left out searches on, then goes back with what it had.
    t.h.RunFor(1);
    EXPECT_EQ(Screen(t, 2), "ConnectingPlayerScreen");
    t.Read<bool>(2, [](MultiplayerController& mc, auto&) { return mc.waitingTime = 0.5f, true; });
    ASSERT_TRUE(t.h.RunUntil(
        [&] { return t.h.Get<std::string>(2, [] { return engine::World::Current().activeSceneName(); }) == "GameSelection"; },
        10));
    EXPECT_EQ(t.h.Get<std::string>(2, [] { return prefs::PlayerPrefs::GetString("UserCoins"); }), kBalance);
}
