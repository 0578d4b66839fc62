/*
 * Ties the board scene to the rooms service and gets this device into a room for its table. Awake
 * registers for the client's callbacks, and Start hands the online start to MultiplayerController.
 * Each lobby list then goes through Matchmaking, which chooses a room to join or create. The name
 * in requested_ blocks further requests until an answer clears it, and a failed room goes into
 * failed_ so that the next decision passes it over.
 */
#include "online/NetworkManager.h"

#include "app/Settings.h"
#include "engine/Log.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "online/Matchmaking.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"

namespace {
bool IsOnlineMode() { return GameObj::modeSelected == "OnlineMode" || GameObj::modeSelected == "ChallengeMode"; }
}  // namespace

void NetworkManager::Awake() {
    _instance = this;
    online::RoomsClient().AddCallbackTarget(this);
}

void NetworkManager::Start() {
    if (!GameObj::isOnline) return;
    if (MultiplayerController::_instance == nullptr) {
        engine::LogError("NetworkManager: no MultiplayerController, the online start cannot begin");
        return;
    }
    // The online start is left out when the player cannot cover the entry.
    if (MultiplayerController::_instance->notEnoughCoins) return;
    MultiplayerController::_instance->OnConnectionWithPhoton();
}

void NetworkManager::OnDestroy() {
    online::RoomsClient().RemoveCallbackTarget(this);
    // A newer instance may have taken the pointer already, and it must keep it.
    if (_instance == this) _instance = nullptr;
}

// The connection state is a developer's aid: a player never sees it.
void NetworkManager::OnGUI(media::GuiContext& gui) {
    const bool diagnostics = BuildSettings::instance != nullptr && BuildSettings::instance->enableLogViewer;
    if (diagnostics && IsOnlineMode()) gui.LayoutLabel(rooms::Name(online::RoomsClient().State()));
}

void NetworkManager::connect() {
    const app::Settings& settings = app::Settings::Current();
    rooms::ConnectSettings s;
    s.address = settings.GetString("roomsServerHost") + ":" + std::to_string(settings.GetInt("roomsServerPort"));
    s.appId = kAppId;
    if (!online::RoomsClient().Connect(s, kGameVersion)) engine::LogWarning("NetworkManager: already connecting");
}

// An empty cached list also gives true, so the answer is only as fresh as the last list received.
bool NetworkManager::checkForRoomExists(const std::string& roomCode) {
    for (const rooms::RoomInfo& room : online::RoomsClient().RoomList())
        if (room.name == "Room_" + roomCode) return false;
    return true;
}

bool NetworkManager::CheckForJoinedRoom(double roomCode) {
    for (const rooms::RoomInfo& room : online::RoomsClient().RoomList())
        if (room.name == "Room_" + online::Matchmaking::Decimal(roomCode) && room.playerCount == GameObj::numOfPlayers)
            return true;
    return false;
}

rooms::RoomOptions NetworkManager::TableOptions() {
    rooms::RoomOptions options;
    options.settings.maxPlayers = GameObj::numOfPlayers;
    // Without a GameManager the time-to-live falls back to 30000.
    options.settings.playerTtl = GameManager::_obj != nullptr ? GameManager::_obj->playerTtl : 30000;
    return options;
}

void NetworkManager::OnJoinedLobby() { online::RoomsClient().SetBackgroundTimeout(kBackgroundTimeoutMs); }

void NetworkManager::OnReceivedRoomListUpdate() {
    rooms::Client& client = online::RoomsClient();
    if (!requested_.empty() || !client.InLobby()) return;
    online::Matchmaking::Table table;
    table.random = GameObj::isWorldWide;
    table.entryAmount = GameManager::_obj != nullptr ? GameManager::_obj->selectedLobbyAmount : 0;
    table.seats = GameObj::numOfPlayers;
    table.roomCode = GameObj::roomCode;
    const auto decision = online::Matchmaking::Decide(table, client.RoomList(), failed_);
    using Kind = online::Matchmaking::Decision::Kind;
    bool sent = false;
    if (decision.kind == Kind::Join) sent = client.JoinRoom(decision.room);
    if (decision.kind == Kind::JoinOrCreate) sent = client.JoinOrCreateRoom(decision.room, TableOptions());
    // Stored only if the client took the request; after a refusal the next list update may try
    // again.
    if (sent) requested_ = decision.room;
}

void NetworkManager::RetryWithout() {
    if (requested_.empty()) return;  // not ours (a rejoin)
    // Both steps must precede the new decision: a name left in requested_ would make it return at
    // once, and a room missing from failed_ could be chosen again.
    failed_.insert(requested_);
    requested_.clear();
    OnReceivedRoomListUpdate();
}
