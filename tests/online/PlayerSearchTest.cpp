// The player search on game devices: the countdown and its cancel window, the
// ends without a table, and tables that start with the same seats on every
// device, their fee taken once, up to the board's loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/Toast.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "online/OnlineTableFixture.h"
#include "ui/Image.h"
#include "ui/Text.h"

using fixtures::OnlineTable;
using fixtures::Seat;

namespace {

// A plain char pointer, so callers wrap it in std::string before appending the rest of a path with
// +.
constexpr const char* kScreen = "Canvas/ConnectingPlayerScreen/";

// Reads one device's state through the shared table. It holds the table by reference, so it must
// not outlive the OnlineTable it was built from.
struct Device {
    OnlineTable& t;
    int d;
    std::string Scene() { return t.h.Get<std::string>(d, [] { return engine::World::Current().activeSceneName(); }); }
    std::string Screen() { return t.h.Get<std::string>(d, [] { return GameObj::screenName; }); }
    std::string Text(const std::string& path) { return t.h.Get<std::string>(d, [path] { return fixtures::BoardText(path); }); }
    bool Active(const std::string& path) { return t.h.Get<bool>(d, [path] { return fixtures::BoardActive(path); }); }
    int AdCounter() { return t.h.Get<int>(d, [] { return prefs::PlayerPrefs::GetInt("VIDEO_AD_COUNTER"); }); }
    std::string Coins() { return t.h.Get<std::string>(d, [] { return prefs::PlayerPrefs::GetString("UserCoins"); }); }
    // Gives an empty string while nothing has been shown, since back() on an empty list is
    // undefined.
    std::string LastToast() {
        return t.h.Get<std::string>(d, [] {
            const auto& shown = app::Toast::Current().shown();
            return shown.empty() ? std::string() : shown.back().text;
        });
    }
    int Actor() { return t.Read<int>(d, [](auto&, rooms::Client& c) { return c.LocalActor(); }); }
    // The comma expression assigns the time and then yields true, because Read<bool> needs a value
    // to hand back.
    void SetWaitingTime(float left) {
        t.Read<bool>(d, [left](MultiplayerController& mc, auto&) { return mc.waitingTime = left, true; });
    }
};

// The balance every device starts with.
constexpr const char* kBalance = "13000";

// Every device gets the same known balance while it opens, so a fee taken by mistake shows up as a
// difference from kBalance.
void OpenWithCoins(OnlineTable& t, int d, const Seat& seat) {
    t.Open(d, seat, [] { prefs::PlayerPrefs::SetString("UserCoins", kBalance); });
}

}  // namespace

TEST(PlayerSearch, TheCountdownRunsAndTheBackKeyCancelsOnlyInTheFirstSevenSeconds) {
    struct Case {
        double pressAt;
        bool cancels;
    };
    // The two presses lie on either side of the seven-second limit, 0.1 s away from it.
    for (const Case& c : {Case{6.9, true}, Case{7.1, false}}) {
        SCOPED_TRACE(c.pressAt);
        OnlineTable t(1);
        Device dev{t, 0};
        OpenWithCoins(t, 0, Seat{true, 2});
        t.h.Step();
        t.h.Step();
        EXPECT_EQ(dev.Text(std::string(kScreen) + "connectingScreen1/countDown/ss"), "60");
        EXPECT_EQ(dev.Screen(), "ConnectingPlayerScreen");
        // Read after opening, so the checks below count just what the search adds and do not
        // depend on the starting value.
        const int ads = dev.AdCounter();
        t.h.RunFor(c.pressAt);
        t.h.PressBack(0);
        t.h.RunFor(0.2);
        EXPECT_EQ(dev.Scene(), c.cancels ? "GameSelection" : "LudoBoard");
        // A cancelled search adds one to the ad counter; a refused key press adds nothing.
        EXPECT_EQ(dev.AdCounter(), ads + (c.cancels ? 1 : 0));
        // The balance is whole in both cases: a search that is still running has not taken the fee
        // either.
        EXPECT_EQ(dev.Coins(), kBalance);
        if (c.cancels) {
            EXPECT_EQ(dev.LastToast(), "Searching Players Cancelled");
        } else {
            // About 7.3 s have passed, 7.1 before the press and 0.2 after it, so some 52.7 are
            // left, which rounds to 53.
            EXPECT_EQ(dev.Text(std::string(kScreen) + "connectingScreen1/countDown/ss"), "53");
            EXPECT_TRUE(dev.Active(std::string(kScreen) + "BackButton/cross"));
        }
    }
}

TEST(PlayerSearch, SearchesWithoutATableEndOnGameSelectionWithTheirCoins) {
    struct Case {
        const char* name;
        bool random;
        int devices;
        const char* toast;
    };
    for (const Case& c : {Case{"random table timed out", true, 1, "No Players found"},
                          Case{"private room alone", false, 1, "No Players found"},
                          Case{"private room left alone in the extra wait", false, 2, "Few Players Found"}}) {
        SCOPED_TRACE(c.name);
        OnlineTable t(c.devices);
        // Each search asks for four seats but has at most two devices, so the table cannot fill
        // and start.
        for (int d = 0; d < c.devices; ++d) OpenWithCoins(t, d, Seat{c.random, 4});
        // Both devices must be seated before the clock is shortened, or the second could miss the
        // room.
        if (c.devices == 2)
            ASSERT_TRUE(t.h.RunUntil([&] { return t.Seated({0, 1}, 2); }, 10.0));
        else
            ASSERT_TRUE(t.h.RunUntil([&] { return t.RosterSize(0) == 1; }, 10.0));
        Device master{t, 0};
        const int ads = master.AdCounter();
        // No bot comes to fill the random table (the settings' bot time lies past the search).
        t.Read<bool>(0, [](MultiplayerController& mc, auto&) { return mc.dummyMultiplayerTimeLeft = -1, true; });
        // Half a second left spares the test the full 60-second countdown.
        master.SetWaitingTime(0.5f);
        if (c.devices == 2) {
            // Three seconds outlast the half second left, so the countdown reads 00 while the
            // board scene is still up.
            t.h.RunFor(3);  // into the master's extra wait
            EXPECT_EQ(master.Scene(), "LudoBoard");
            EXPECT_EQ(master.Text(std::string(kScreen) + "connectingScreen3/countDown/ss"), "00");
            // The guest leaves only now, with the countdown already over. That is why this case
            // ends with "Few Players Found" and the lone searches with "No Players found".
            t.h.On(1, [] { online::RoomsClient().Disconnect(); });
        }
        ASSERT_TRUE(t.h.RunUntil([&] { return master.Scene() == "GameSelection"; }, 15.0));
        EXPECT_EQ(master.LastToast(), c.toast);
        EXPECT_EQ(master.Coins(), kBalance);
        EXPECT_EQ(master.AdCounter(), ads + 1);
        // Runs on after the end, so that handling it a second time would show as a second count.
        t.h.RunFor(0.5);
        EXPECT_EQ(master.AdCounter(), ads + 1) << "once";
        EXPECT_FALSE(t.h.Get<bool>(0, [] { return online::RoomsClient().IsConnected(); }));
    }
}

TEST(PlayerSearch, APrivateRoomWithoutTheFeeNeverConnects) {
    OnlineTable t(1);
    Device dev{t, 0};
    // Taken before opening, because the refusal may come as soon as the scene starts.
    const int ads = t.h.Get<int>(0, [] { return prefs::PlayerPrefs::GetInt("VIDEO_AD_COUNTER"); });
    t.Open(0, Seat{false, 2}, [] { prefs::PlayerPrefs::SetString("UserCoins", "99"); });
    t.h.RunFor(1);
    EXPECT_EQ(dev.Scene(), "GameSelection");
    EXPECT_EQ(dev.LastToast(), "No Enough Coins");
    // A refused start is not a finished search, so it leaves the ad counter alone.
    EXPECT_EQ(dev.AdCounter(), ads);
    EXPECT_EQ(dev.Coins(), "99");
    EXPECT_FALSE(t.h.Get<bool>(0, [] { return online::RoomsClient().IsConnected(); }));
}
