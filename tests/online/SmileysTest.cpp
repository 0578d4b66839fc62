// Smileys at a started table: the player panel opens at the seat it points
// at, a paid smiley flies between the same two players on every device, plays
// three times and goes; what cannot be delivered or paid is not sent.
#include <gtest/gtest.h>

#include "online/SmileyAnimationController.h"
#include "online/StartedTableFixture.h"
#include "rooms/Client.h"

using fixtures::StartedTable;

namespace {

const std::string kSmileys = "Canvas/Smileys/SmileyParent";
std::string SmileyButton(int n) {
    return std::string(StartedTable::kBox) + "ScrollView/Viewport/Content/Smiley" + std::to_string(n);
}

struct Placed {
    std::string name;
    engine::Vector2 at;
    float scale = 0;
};
Placed FirstSmiley(StartedTable& t, int d, const std::string& pair) {
    return t.h.Get<Placed>(d, [pair] {
        engine::GameObject* parent = fixtures::BoardObject(kSmileys + pair);
        if (parent == nullptr || parent->childCount() == 0) return Placed{};
        const engine::GameObject* s = parent->GetChild(parent->childCount() - 1);
        return Placed{s->name(), s->transform().anchoredPosition, s->transform().localScale.x};
    });
}

int Coins(StartedTable& t, int d) { return std::stoi(t.Coins(d)); }

}  // namespace

TEST(Smileys, EachSeatThrowsAtEachOtherSeatOnEveryDevice) {
    StartedTable t(4);
    const int balance = std::stoi(StartedTable::kBalance);
    int thrown[4] = {};
    const engine::Vector2 corner[] = {{-165, -260}, {-165, 290}, {165, 290}, {165, -260}};
    for (int from = 0; from < 4; ++from)
        for (int to = 0; to < 4; ++to) {
            if (from == to) continue;
            SCOPED_TRACE("from device " + std::to_string(from) + " at device " + std::to_string(to));
            t.OpenPanel(from, to);
            ASSERT_EQ(t.Screen(from), "SmileyPanelScreen");
            t.Tap(from, SmileyButton(3), 0.5 + 1.05);  // the wait and the flight
            ++thrown[from];
            for (int d = 0; d < 4; ++d) {
                const std::string pair = t.P(d, from) + t.P(d, to);
                const Placed s = FirstSmiley(t, d, pair);
                EXPECT_EQ(s.name, "smileyObj") << "device " << d << " pair " << pair;
                EXPECT_EQ(s.at, corner[t.PopupOf(d, to) - 1]) << "device " << d;
                EXPECT_FLOAT_EQ(s.scale, 3.f);
            }
            EXPECT_EQ(t.Screen(from), "LudoScreen");
        }
    for (int d = 0; d < 4; ++d) EXPECT_EQ(Coins(t, d), balance - 10 * thrown[d]) << "device " << d;
    EXPECT_EQ(t.Text(0, "Canvas/CoinInfo/coins_player1/coins"), "9,970");

    // The last smiley (device 3 at device 2) loops three times from its landing, then is gone.
    const std::string last = t.P(0, 3) + t.P(0, 2);
    auto loops = [&] {
        return t.h.Get<int>(0, [last] {
            engine::GameObject* parent = fixtures::BoardObject(kSmileys + last);
            auto* anim = parent->childCount() > 0 ? parent->GetChild(0)->GetComponent<SmileyAnimationController>() : nullptr;
            return anim != nullptr ? anim->loopCounter : -1;
        });
    };
    t.h.RunFor(0.8 * 2 + 0.1);
    EXPECT_EQ(loops(), 2);
    t.h.RunFor(0.8);
    for (int d = 0; d < 4; ++d)
        for (const char* pair : {"12", "13", "14", "21", "23", "24", "31", "32", "34", "41", "42", "43"})
            EXPECT_EQ(t.Children(d, kSmileys + pair), 0) << "device " << d << " pair " << pair;
}

TEST(Smileys, ThePanelPointsAtItsSeatAndTheSwitchHidesTheButtons) {
    StartedTable t(4);
    struct Case {
        int seat;  // device whose panel device 0 opens
        bool accepted;
        engine::Vector2 pivot, box, arrow;
    };
    // Device d sits at popup d + 1 on device 0.
    const Case cases[] = {{1, false, {0.5f, 1}, {0, 260}, {-190, 180}},
                          {2, false, {0.5f, 1}, {0, 260}, {190, 180}},
                          {3, false, {0.5f, 0}, {0, -240}, {190, -180}},
                          {3, true, {0.5f, 0}, {0, -80}, {190, -370}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + (c.accepted ? " accepted" : ""));
        t.Read<bool>(0, [&](MultiplayerController& mc, auto&) {
            mc.requestStatus[mc.GetListIdByPhotonId(StartedTable::Actor(c.seat))] = c.accepted ? "accepted" : "";
            return true;
        });
        t.OpenPanel(0, c.seat);
        const auto box = t.h.Get<std::array<engine::Vector2, 3>>(0, [] {
            engine::GameObject* b = fixtures::BoardObject("Canvas/SmileysPanel/Space/SmileyBox");
            return std::array{b->transform().pivot, b->transform().anchoredPosition,
                              b->Find("Frame/arrow")->transform().anchoredPosition};
        });
        EXPECT_EQ(box[0], c.pivot);
        EXPECT_EQ(box[1], c.box);
        EXPECT_EQ(box[2], c.arrow);
        EXPECT_EQ(t.Active(0, std::string(StartedTable::kBox) + "CustomMsgObjects"), c.accepted);
        t.Tap(0, std::string(StartedTable::kBox) + "BackButton");
        EXPECT_FALSE(t.Active(0, "Canvas/SmileysPanel"));
    }
    // The back key closes the panel too.
    t.OpenPanel(0, 1);
    t.h.PressBack(0);
    t.h.RunFor(0.5);
    EXPECT_FALSE(t.Active(0, "Canvas/SmileysPanel"));
    EXPECT_EQ(t.Screen(0), "LudoScreen");

    // The quit popup's switches hide and show the smiley and chat buttons at once.
    t.h.On(0, [] { GameController::_instance->ShowRemovePopup(nullptr); });
    t.h.RunFor(0.5);
    const std::string options = "Canvas/RemovePlayerPopup/settingOption/OptionGroup/";
    ASSERT_TRUE(t.Active(0, "Canvas/SmileysButtons"));
    ASSERT_TRUE(t.Active(0, "Canvas/SendMessageButton"));
    t.Tap(0, options + "SmileysCheckBox/Background", 0.1);
    t.Tap(0, options + "GameChatCheckBox/Background", 0.1);
    EXPECT_FALSE(t.Active(0, "Canvas/SmileysButtons"));
    EXPECT_FALSE(t.Active(0, "Canvas/SendMessageButton"));
    EXPECT_EQ(t.h.Get<int>(0, [] { return prefs::PlayerPrefs::GetInt("IsSmileys"); }), 1);
    t.Tap(0, options + "SmileysCheckBox/Background", 0.1);
    EXPECT_TRUE(t.Active(0, "Canvas/SmileysButtons"));
    EXPECT_TRUE(t.Active(1, "Canvas/SendMessageButton"));  // another device's own switch
}

TEST(Smileys, OnlyWhatCanBePaidAndDeliveredIsSentOnce) {
    StartedTable t(3);
    auto none = [&](int d) {
        int live = 0;
        for (const char* pair : {"12", "13", "14", "21", "23", "24", "31", "32", "34", "41", "42", "43"})
            live += t.Children(d, kSmileys + pair);
        return live;
    };

    // Nine coins: the coin check's toast, once, and nothing thrown.
    t.h.On(0, [] { prefs::PlayerPrefs::SetString("UserCoins", "9"); });
    t.OpenPanel(0, 1);
    t.Tap(0, SmileyButton(1), 2);
    EXPECT_EQ(t.Toasts(0), std::vector<std::string>{"No Enough Coins"});
    EXPECT_EQ(t.Coins(0), "9");
    EXPECT_FALSE(t.Active(0, "Canvas/SmileysPanel"));
    for (int d = 0; d < 3; ++d) EXPECT_EQ(none(d), 0);

    // A second press while the panel closes throws nothing more.
    t.h.On(0, [] { prefs::PlayerPrefs::SetString("UserCoins", "100"); });
    t.OpenPanel(0, 1);
    ASSERT_TRUE(t.h.Tap(0, SmileyButton(2)));
    t.h.Step();
    t.h.Tap(0, SmileyButton(2));
    t.h.RunFor(2);
    EXPECT_EQ(t.Coins(0), "90");
    EXPECT_EQ(none(1), 1);

    // A seat this device has blocked, and a seat that has left, are not charged for.
    t.Read<bool>(0, [](MultiplayerController& mc, auto&) {
        mc.requestStatus[mc.GetListIdByPhotonId(2)] = "blocked";
        return true;
    });
    t.h.RunFor(3);  // the first smileys are gone
    t.OpenPanel(0, 1);
    t.Tap(0, SmileyButton(2), 2);
    t.h.On(2, [] { GameManager::DisconnectPhoton(); });
    t.h.RunFor(1);
    t.OpenPanel(0, 2);
    t.Tap(0, SmileyButton(2), 2);
    EXPECT_EQ(t.Coins(0), "90");
    EXPECT_EQ(none(0) + none(1), 0);
}

TEST(Smileys, AForgedOrStrayThrowIsDropped) {
    StartedTable t(3);
    struct Case {
        std::int32_t smiley, destination;
    };
    // Smiley numbers outside 1..8, a destination not at the table, the sender itself.
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{-3, 1}, Case{2, 7}, Case{2, 0}, Case{2, 2}})
        t.h.On(1, [c] {
            online::RoomsClient().Rpc(MultiplayerController::kViewId, "SmileyMessage", rooms::RpcTarget::Others(),
                                      {engine::Value(c.smiley), engine::Value(c.destination)});
        });
    t.h.RunFor(2);
    for (int d : {0, 2})
        for (const char* pair : {"12", "13", "14", "21", "23", "24", "31", "32", "34", "41", "42", "43"})
            EXPECT_EQ(t.Children(d, kSmileys + pair), 0) << "device " << d << " pair " << pair;

    // Many throws at one seat keep at most five on the way.
    for (int k = 0; k < 7; ++k)
        t.h.On(1, [] {
            online::RoomsClient().Rpc(MultiplayerController::kViewId, "SmileyMessage", rooms::RpcTarget::Others(),
                                      {engine::Value(std::int32_t{5}), engine::Value(std::int32_t{1})});
        });
    t.h.RunFor(0.7);
    EXPECT_EQ(t.Children(0, kSmileys + t.P(0, 1) + t.P(0, 0)), 5);
}
