#pragma once
// A started online table: every device found its seats and set up its board
// (which also ends the start watchdog), and what a test does there by taps
// and reads back on each device.

#include <string>

#include "app/Toast.h"
#include "match/GameController.h"
#include "online/OnlineTableFixture.h"

namespace fixtures {

class StartedTable : public OnlineTable {
public:
    static constexpr const char* kBalance = "10000";

    explicit StartedTable(int devices) : OnlineTable(devices), n_(devices) {
        // One after another, so that device d is actor d + 1.
        for (int d = 0; d < n_; ++d) {
            Open(d, Seat{true, n_, 500});
            h.RunFor(0.5);
        }
        const bool loading = h.RunUntil(
            [&] {
                for (int d = 0; d < n_; ++d)
                    if (Screen(d) != "GameLoading") return false;
                return true;
            },
            10.0);
        if (!loading) throw std::runtime_error("the table did not start");
        for (int d = 0; d < n_; ++d)
            h.On(d, [] {
                GameController::_instance->setOnlinePlayers();
                prefs::PlayerPrefs::SetString("UserCoins", kBalance);
            });
        h.RunFor(0.6);  // the search screen has shrunk away
    }

    int size() const { return n_; }
    static int Actor(int device) { return device + 1; }
    // Where device `on` shows device `seat`'s player (popup number 1..4).
    int PopupOf(int on, int seat) {
        return Read<int>(on, [seat](MultiplayerController& mc, auto&) { return mc.GetPopupIndexByPhotonId(Actor(seat)); });
    }
    std::string P(int on, int seat) { return std::to_string(PopupOf(on, seat)); }

    std::string Screen(int d) { return h.Get<std::string>(d, [] { return GameObj::screenName; }); }
    std::string Text(int d, const std::string& path) {
        return h.Get<std::string>(d, [path] { return BoardText(path); });
    }
    bool Active(int d, const std::string& path) { return h.Get<bool>(d, [path] { return BoardActive(path); }); }
    int Children(int d, const std::string& path) {
        return h.Get<int>(d, [path] {
            engine::GameObject* o = BoardObject(path);
            int live = 0;
            for (int c = 0; o != nullptr && c < o->childCount(); ++c) live += !o->GetChild(c)->isDestroyPending();
            return live;
        });
    }
    std::string Coins(int d) { return h.Get<std::string>(d, [] { return prefs::PlayerPrefs::GetString("UserCoins"); }); }
    std::vector<std::string> Toasts(int d) {
        return h.Get<std::vector<std::string>>(d, [] {
            std::vector<std::string> texts;
            for (const auto& shown : app::Toast::Current().shown()) texts.push_back(shown.text);
            return texts;
        });
    }
    // This device's private-chat status with device `seat`.
    std::string Status(int on, int seat) {
        return Read<std::string>(on, [seat](MultiplayerController& mc, auto&) {
            const int list = mc.GetListIdByPhotonId(Actor(seat));
            return list >= 0 && list < static_cast<int>(mc.requestStatus.size()) ? mc.requestStatus[list] : "<none>";
        });
    }

    void Tap(int d, const std::string& path, double settle = 0.5) {
        if (!h.Tap(d, path)) throw std::runtime_error("nothing to tap at " + path + " on device " + std::to_string(d));
        h.RunFor(settle);
    }
    // The player panel of device `seat`'s player, opened on device `on`.
    void OpenPanel(int on, int seat) { Tap(on, "Canvas/SmileysButtons/SendSmileysBtn" + P(on, seat)); }

    static constexpr const char* kBox = "Canvas/SmileysPanel/Space/SmileyBox/";

private:
    int n_;
};

}  // namespace fixtures
