#pragma once
// The board scene's link to the rooms service: connects with the game's
// version text, and on each lobby room list finds the table's room
// (Matchmaking.h). One request at a time: nothing more is sent while a join
// or create is in flight, and a failed one decides again at once without that
// room. The room-name tests read only the client's cached lobby list, so the
// front end calls them from any scene. Present in every mode; it connects
// only online, on its first frame, after MultiplayerController's.

#include <set>
#include <string>
#include <vector>

#include "media/ImmediateGui.h"
#include "rooms/ClientListener.h"
#include "rooms/RoomOptions.h"

namespace rooms {
class Client;
}

class NetworkManager : public media::ImmediateGui, public rooms::ClientListener {
public:
    static inline thread_local NetworkManager* _instance = nullptr;
    static constexpr const char* kGameVersion = "OrrindaleV2.3";
    static constexpr const char* kAppId = "ludo";
    static constexpr int kBackgroundTimeoutMs = 60000;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The client's connection state, top left, while a match is online.
    void OnGUI(media::GuiContext& gui) override;

    // Connects to "roomsServerHost":"roomsServerPort" of the settings.
    void connect();
    // True when no listed room is named "Room_" + `roomCode` (the name is free).
    static bool checkForRoomExists(const std::string& roomCode);
    // True when a listed room is named "Room_" + the code and holds numOfPlayers players.
    static bool CheckForJoinedRoom(double roomCode);
    // The matchmaking step on the client's current room list.
    void OnReceivedRoomListUpdate();
    // Maximum players and player time-to-live of every room this game opens.
    static rooms::RoomOptions TableOptions();

    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<rooms::RoomInfo>&) override { OnReceivedRoomListUpdate(); }
    void OnJoinRoomFailed(rooms::ResultCode, const std::string&) override { RetryWithout(); }
    void OnCreateRoomFailed(rooms::ResultCode, const std::string&) override { RetryWithout(); }
    void OnJoinedRoom() override { requested_.clear(); }
    void OnDisconnected(rooms::DisconnectCause) override { requested_.clear(); }

private:
    void RetryWithout();

    std::string requested_;  // the room asked for while its answer is due
    std::set<std::string> failed_;
};
