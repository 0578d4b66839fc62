#pragma once
// Game devices that open the board scene in an online mode and find their
// table through the rooms service, and what a test reads of their rosters.

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "fixtures/MultiDeviceHarness.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Text.h"

namespace fixtures {

// An object of the board scene by its path from the canvas ("Canvas/..."), active or not.
inline engine::GameObject* BoardObject(const std::string& path) {
    engine::GameObject* canvas = engine::GameObject::FindInScenes("Canvas");
    const std::string prefix = "Canvas/";
    return canvas != nullptr && path.rfind(prefix, 0) == 0 ? canvas->Find(path.substr(prefix.size())) : nullptr;
}
inline std::string BoardText(const std::string& path) {
    engine::GameObject* o = BoardObject(path);
    ui::Text* t = o != nullptr ? o->GetComponent<ui::Text>() : nullptr;
    return t != nullptr ? t->text : "<none>";
}
inline bool BoardActive(const std::string& path) {
    engine::GameObject* o = BoardObject(path);
    return o != nullptr && o->activeInHierarchy();
}

struct Seat {
    bool random = true;
    int seats = 2;
    double amount = 500;
    double roomCode = 12345678;
};

class OnlineTable {
public:
    using Harness = rooms::testing::MultiDeviceHarness;

    explicit OnlineTable(int devices, std::uint64_t seed = 1) : owned_(std::make_unique<Harness>(devices, seed)), h(*owned_) {}
    explicit OnlineTable(Harness& harness) : h(harness) {}

    static std::string Udid(int device) { return "udid-" + std::to_string(device); }

    // The front end's choices, then the board scene; `before` runs first on the device.
    void Open(int device, const Seat& seat, const std::function<void()>& before = {}) {
        h.On(device, [&, device] {
            GameObj::isOnline = GameObj::isGuest = true;
            GameObj::isWorldWide = seat.random;
            GameObj::modeSelected = seat.random ? "OnlineMode" : "ChallengeMode";
            GameObj::numOfPlayers = seat.seats;
            GameObj::roomCode = seat.roomCode;
            GameObj::UDID = Udid(device);
            prefs::PlayerPrefs::SetString("m_pname", "Player" + std::to_string(device));
            GameManager::_obj->selectedLobbyAmount = seat.amount;
            // The front end opens only a table the player can pay for.
            prefs::PlayerPrefs::SetString("UserCoins", "100000");
            if (before) before();
            h.host(device).LoadScene("LudoBoard");
        });
    }

    template <class R>
    R Read(int device, std::function<R(MultiplayerController&, rooms::Client&)> fn) {
        return h.Get<R>(device, [&] {
            MultiplayerController* mc = MultiplayerController::_instance;
            return mc != nullptr ? fn(*mc, online::RoomsClient()) : R{};
        });
    }
    std::string RoomName(int device) {
        return Read<std::string>(device, [](auto&, rooms::Client& c) { return c.InRoom() ? c.RoomName() : ""; });
    }
    int RosterSize(int device) {
        return Read<int>(device, [](MultiplayerController& mc, auto&) { return static_cast<int>(mc.playerList.size()); });
    }
    // Every listed device in a room whose roster holds `seats` records.
    bool Seated(const std::vector<int>& devices, int seats) {
        for (int d : devices)
            if (RoomName(d).empty() || RosterSize(d) != seats) return false;
        return true;
    }
    // What the search's completion does with the roster.
    void CompleteSearch(int device) {
        Read<bool>(device, [](MultiplayerController& mc, auto&) {
            mc.SortPlayers();
            mc.ConstructIdSequence();
            return true;
        });
    }
    // The picture id of the record this device shows at actor `a`'s position.
    std::string ShownAt(int device, int actor) {
        return Read<std::string>(device, [actor](MultiplayerController& mc, auto&) {
            const int list = mc.GetListIdByPopupNumber(mc.GetPopupIndexByPhotonId(actor));
            return list >= 0 && list < static_cast<int>(mc.playerList.size()) ? mc.playerList[list].IMAGE_URL : "";
        });
    }

private:
    std::unique_ptr<Harness> owned_;

public:
    Harness& h;
};

}  // namespace fixtures
