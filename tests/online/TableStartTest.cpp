// Tables that start: the master decides the seats, every device shows the
// same players around the board from its own corner, reaches the loading
// screen, seats its tokens and colours as the online set-up says, and pays
// the entry fee once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "match/PlayerController.h"
#include "online/OnlineTableFixture.h"
#include "ui/Image.h"
#include "ui/Text.h"

using fixtures::OnlineTable;
using fixtures::Seat;

namespace {

constexpr const char* kBalance = "13000";

// What one device shows after setOnlinePlayers, copied out as plain values so that the test can
// compare them outside the device's own context.
struct SeatView {
    std::vector<int> corners;  // of the token sets, seat order
    int empty = -1;
    std::vector<std::string> playColor;
    std::vector<bool> clockAtCorner;  // seat s's clock is its corner's
    std::string coins;
};

SeatView ReadSeats() {
    GameController* gc = GameController::_instance;
    SeatView v;
    // The corner is found by comparing each seat's token set with the four corner sets. A set that
    // matches none adds nothing, so corners comes out short and the comparison with
    // ExpectedCorners fails.
    for (const GameController::TokenSet& set : gc->_playerArray)
        for (int corner = 1; corner <= 4; ++corner)
            if (set == gc->tokenSet(corner)) v.corners.push_back(corner);
    v.empty = gc->skippableNum();
    v.playColor = gc->playColor;
    // Corners count from 1 and playerTimer from 0, hence the - 1: a seat at corner 3 must show
    // playerTimer[2].
    for (std::size_t s = 0; s < v.corners.size(); ++s)
        v.clockAtCorner.push_back(gc->playerTimerDisplay[s] == gc->playerTimer[v.corners[s] - 1]);
    engine::GameObject* coins = fixtures::BoardObject("Canvas/CoinInfo/coins_player1/coins");
    v.coins = coins != nullptr ? coins->GetComponent<ui::Text>()->text : "";
    return v;
}

// What the online set-up must give a device at place `own` (1..n) in the table's order.
std::vector<int> ExpectedCorners(int n, int own) {
    // Two players sit at opposite corners, so corner 2 stays free although the table has only two
    // seats.
    if (n == 2) return {1, 3};
    if (n == 4) return {1, 2, 3, 4};
    // With three players the free corner depends on the device's place: 4 for the first, 3 for the
    // second, 2 for the third. Corner 1 is the device's own in each case.
    switch (own) {
        case 1: return {1, 2, 3};
        case 2: return {1, 2, 4};
        default: return {1, 3, 4};
    }
}

std::vector<int> TableOf(OnlineTable& t, int d) {
    return t.Read<std::vector<int>>(d, [](MultiplayerController& mc, auto&) { return mc.seats().actors(); });
}

}  // namespace

TEST(TableStart, EveryDeviceSeatsTheSamePlayersAndPaysOnce) {
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(std::to_string(n) + " seats");
        OnlineTable t(n);
        std::vector<int> devices;
        for (int d = 0; d < n; ++d) {
            t.Open(d, Seat{true, n}, [] { prefs::PlayerPrefs::SetString("UserCoins", kBalance); });
            devices.push_back(d);
            t.h.RunFor(0.5);
        }
        // Everything below reads the agreed seats, so the test stops here if any device fails to
        // reach the loading screen within 10 simulated seconds.
        ASSERT_TRUE(t.h.RunUntil(
            [&] {
                return std::all_of(devices.begin(), devices.end(), [&](int d) {
                    return t.h.Get<std::string>(d, [] { return GameObj::screenName; }) == "GameLoading";
                });
            },
            10.0));
        const std::vector<int> table = TableOf(t, 0);
        ASSERT_EQ(static_cast<int>(table.size()), n);
        std::map<int, int> deviceOf;
        for (int d : devices) {
            EXPECT_EQ(TableOf(t, d), table) << "device " << d;
            // Maps actor numbers back to devices, so the later identity checks need not assume
            // that device d is actor d + 1.
            deviceOf[t.Read<int>(d, [](auto&, rooms::Client& c) { return c.LocalActor(); })] = d;
            // The slots show every player found, their coin marks up.
            for (int i = 1; i <= n; ++i) {
                // The screens are numbered one below their seat count: a table of two uses
                // connectingScreen1, a table of four connectingScreen3.
                const std::string slot = "Canvas/ConnectingPlayerScreen/connectingScreen" + std::to_string(n - 1) +
                                         "/player" + std::to_string(i);
                EXPECT_TRUE(t.h.Get<bool>(d, [slot] { return fixtures::BoardObject(slot + "/coin")->activeSelf(); }));
                if (i > 1) {
                    EXPECT_EQ(t.h.Get<std::string>(d, [slot] {
                        return fixtures::BoardObject(slot + "/name/name")->GetComponent<ui::Text>()->text;
                    }).rfind("Player", 0), 0u);
                }
            }
        }
        for (int d : devices) {
            // The device's place, counted from 1, is where its actor stands in the shared table,
            // not the actor number itself.
            const int own = static_cast<int>(std::find(table.begin(), table.end(), t.Read<int>(d, [](auto&, rooms::Client& c) {
                                                  return c.LocalActor();
                                              })) - table.begin()) + 1;
            // The player of each seat, counted from this device, is the same everywhere.
            for (int k = 0; k < n; ++k) {
                // Counts on from the device's own place and wraps at the end: with table {1, 2, 3}
                // and own 2, k = 0, 1, 2 gives actors 2, 3, 1.
                const int actor = table[(own - 1 + k) % n];
                EXPECT_EQ(t.Read<int>(d, [k](MultiplayerController& mc, auto&) { return mc.GetPhotonIdByTurn(k); }), actor);
                EXPECT_EQ(t.ShownAt(d, actor), OnlineTable::Udid(deviceOf[actor]));
            }
            // As the start call will: seat the table with each chosen colour, then play on.
            for (int c = 0; c < 4; ++c) {
                SCOPED_TRACE("device " + std::to_string(d) + ", place " + std::to_string(own) + ", colour " + std::to_string(c));
                t.h.On(d, [c] {
                    GameObj::SelectedColor = GameObj::COLORS[c];
                    GameController::_instance->setOnlinePlayers();
                });
                t.h.RunFor(0.2);
                const SeatView v = t.h.Get<SeatView>(d, ReadSeats);
                const std::vector<int> corners = ExpectedCorners(n, own);
                EXPECT_EQ(v.corners, corners);
                // The empty seat is a corner counted from 0: place 1 gives 3, which is corner 4,
                // and place 3 gives 1, which is corner 2. Tables of two and four report -1.
                EXPECT_EQ(v.empty, n == 3 ? 4 - own : -1);
                ASSERT_EQ(v.playColor.size(), corners.size());
                for (std::size_t s = 0; s < corners.size(); ++s) {
                    // Colours follow the corner, not the seat index, so the empty corner uses one
                    // up. For place 2 of three with c = 0, corners 1, 2, 4 take COLORS[0],
                    // COLORS[1] and COLORS[3], and COLORS[2] goes unused.
                    EXPECT_EQ(v.playColor[s], GameObj::COLORS[(c + corners[s] - 1) % 4]);
                    EXPECT_TRUE(v.clockAtCorner[s]) << "seat " << s;
                }
                // setOnlinePlayers runs once per colour, four times on each device, yet only one
                // fee of 500 may come off the 13000. A second charge would show 12,000 here.
                EXPECT_EQ(v.coins, "12,500");
                if (n == 3 && own == 2 && c == 0) {
                    EXPECT_EQ(v.playColor[2], "YELLOW");
                    EXPECT_EQ(t.h.Get<std::string>(d, [] {
                        return GameController::_instance->_playerArray[2][0]->GetComponent<PlayerController>()->color;
                    }), "YELLOW");
                }
            }
            EXPECT_EQ(t.h.Get<std::string>(d, [] { return prefs::PlayerPrefs::GetString("UserCoins"); }), "12500");
        }
    }
}

namespace {

bool AllAt(OnlineTable& t, const std::vector<int>& devices, const char* screen) {
    return std::all_of(devices.begin(), devices.end(), [&](int d) {
        return t.h.Get<std::string>(d, [] { return GameObj::screenName; }) == screen;
    });
}

// Every device passes the same values, so they meet at one table. The 500 is not what a private
// room costs: the next test expects a fee of 100.
Seat PrivateRoom(int seats) { return Seat{false, seats, 500, 87654321}; }

}  // namespace

TEST(TableStart, AFourSeatPrivateRoomOfTwoStartsAsTwoAfterTheExtraWait) {
    OnlineTable t(2);
    for (int d = 0; d < 2; ++d) t.Open(d, PrivateRoom(4), [] { prefs::PlayerPrefs::SetString("UserCoins", kBalance); });
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    // Shortens the search on both devices once they are seated. The start is then due about 10.5 s
    // later: 0.5 s of search plus the extra 10 s, so 9 s must still show the connecting screen and
    // the following 5 s must reach the start.
    for (int d = 0; d < 2; ++d)
        t.Read<bool>(d, [](MultiplayerController& mc, auto&) { return mc.waitingTime = 0.5f, true; });
    t.h.RunFor(9);
    EXPECT_TRUE(AllAt(t, {0, 1}, "ConnectingPlayerScreen")) << "the master waits 10 s more";
    ASSERT_TRUE(t.h.RunUntil([&] { return AllAt(t, {0, 1}, "GameLoading"); }, 5.0));
    for (int d = 0; d < 2; ++d) {
        // The room was opened for four, so the start has to lower the player count to the two
        // present.
        EXPECT_EQ(t.h.Get<int>(d, [] { return GameObj::numOfPlayers; }), 2);
        EXPECT_EQ(TableOf(t, d), (std::vector<int>{1, 2}));
        // A private room's fee is 100, whatever amount the last random table left.
        t.h.On(d, [] {
            GameController::_instance->setOnlinePlayers();
            MultiplayerController::_instance->ConstructPrizeScreen();
        });
        EXPECT_EQ(t.h.Get<std::string>(d, [] { return prefs::PlayerPrefs::GetString("UserCoins"); }), "12900");
        // The winner gets both fees, 2 x 100, and second place nothing.
        EXPECT_EQ(t.h.Get<std::vector<double>>(d, [] { return GameManager::_obj->winningPrize; }),
                  (std::vector<double>{200, 0}));
    }
}

TEST(TableStart, APrivateRoomSeatsThePlayersPresentWhenOneLeftAndAnotherJoined) {
    OnlineTable t(4);
    auto open = [&](int d) { t.Open(d, PrivateRoom(3), [] { prefs::PlayerPrefs::SetString("UserCoins", kBalance); }); };
    open(0);
    open(1);
    // Device 1 has to be in the room before it leaves, because joining is what uses up actor
    // number 2.
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    t.h.On(1, [] { online::RoomsClient().LeaveRoom(); });
    t.h.RunFor(0.5);
    open(2);
    // Device 3 opens only once device 2 is in the room, which fixes their actor numbers as 3 and 4
    // for the checks below.
    ASSERT_TRUE(t.h.RunUntil([&] { return !t.RoomName(2).empty(); }, 10.0));
    t.h.RunFor(0.5);
    open(3);
    ASSERT_TRUE(t.h.RunUntil([&] { return AllAt(t, {0, 2, 3}, "GameLoading"); }, 15.0));
    const std::vector<int> table = TableOf(t, 0);
    // Actor 2's number is not given out again, so the table keeps a gap and place and actor number
    // differ from the second seat on.
    EXPECT_EQ(table, (std::vector<int>{1, 3, 4}));
    for (int d : {0, 2, 3}) {
        EXPECT_EQ(TableOf(t, d), table);
        EXPECT_EQ(t.ShownAt(d, 1), OnlineTable::Udid(0));
        EXPECT_EQ(t.ShownAt(d, 3), OnlineTable::Udid(2));
        EXPECT_EQ(t.ShownAt(d, 4), OnlineTable::Udid(3));
        // Every device's empty corner lies between the last and the first player of the table.
        t.h.On(d, [] { GameController::_instance->setOnlinePlayers(); });
    }
    // The empty corner follows the place in {1, 3, 4}, not the actor number: actor 3 is second and
    // gets 4 - 2 = 2, actor 4 is third and gets 4 - 3 = 1. Using the actor numbers would give 1
    // and 0.
    EXPECT_EQ(t.h.Get<int>(0, [] { return GameController::_instance->skippableNum(); }), 3);
    EXPECT_EQ(t.h.Get<int>(2, [] { return GameController::_instance->skippableNum(); }), 2);
    EXPECT_EQ(t.h.Get<int>(3, [] { return GameController::_instance->skippableNum(); }), 1);
}

TEST(TableStart, AStartCallFromAPlayerWhoIsNotTheMasterIsIgnored) {
    OnlineTable t(2);
    // Two players at a table for three leave a seat open, so the table is still searching when the
    // forged call goes out.
    for (int d = 0; d < 2; ++d) t.Open(d, Seat{true, 3});
    ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
    // Device 1 joined second and is not the master. Its call names both actors present and goes to
    // All, which includes the sender, so both devices have to refuse it.
    t.h.On(1, [] {
        rooms::Client& c = online::RoomsClient();
        c.Rpc(MultiplayerController::kViewId, "StartCallByMaster", rooms::RpcTarget::All(),
              {engine::Value(engine::ValueArray{engine::Value(1), engine::Value(2)})});
    });
    t.h.RunFor(1);
    EXPECT_TRUE(AllAt(t, {0, 1}, "ConnectingPlayerScreen"));
    // An accepted call would have set this to 2, the length of the list sent.
    EXPECT_EQ(t.h.Get<int>(0, [] { return GameObj::numOfPlayers; }), 3);
}
