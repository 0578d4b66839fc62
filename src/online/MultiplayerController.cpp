/*
 * Builds the roster of an online table from room events and derives the seat order from it. Awake
 * registers with the rooms client; OnJoinedRoom puts this device's record at index 0, and
 * OnPlayerEnteredRoom and RefreshUI add the others through AddPlayer. A record with an uploaded
 * picture waits in awaitingPicture_ until GetOtherPlayerImage reports back, and Knows searches
 * both places so that no player is added twice. SortPlayers has to run before ConstructIdSequence,
 * which uses its player count; the seat lookups then combine seats_ with the current actor number.
 */
#include "online/MultiplayerController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "media/PngCodec.h"
#include "net/HttpClient.h"
#include "online/NetworkManager.h"
#include "online/PlayerProperties.h"
#include "online/RoomsClient.h"
#include "prefs/PlayerPrefs.h"
#include "rooms/TurnManager.h"

namespace {

// Percent-encodes all but the unreserved characters, so a peer's id stays one path segment.
std::string UrlSegment(const std::string& text) {
    // A slash in an id would otherwise start a new path segment: "a/b" becomes "a%2Fb". The loop
    // takes unsigned chars because std::isalnum must not get a negative value and each byte has to
    // print as exactly two hex digits.
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::shared_ptr<media::Texture> NoPhoto() {
    return Utility::_obj != nullptr ? Utility::_obj->noPhotoSelected : nullptr;
}

online::PlayerProperties::Limits PeerLimits() {
    online::PlayerProperties::Limits limits;
    if (Utility::_obj != nullptr) limits.avatars = static_cast<int>(Utility::_obj->AvatarSprites.size());
    return limits;
}

}  // namespace

MultiplayerController::MultiplayerController() = default;
MultiplayerController::~MultiplayerController() = default;

void MultiplayerController::Awake() {
    Method("ShowCoinAnimation", [this] { ShowCoinAnimation(); });
    Method("ResetIsTweening", [this] { ResetIsTweening(); });
    RegisterChatCalls();
    RemoteMethod<engine::Value>("StartCallByMaster", [this](const engine::Value& actors, const engine::CallInfo& info) {
        StartCallByMaster(actors, info.senderActor);
    });
    Method("StartTurn", [this] { StartTurn(); });
    Method("ReJoinServer", [this] { ReJoinServer(); });
    Method("RejoinLogic", [this] { RejoinLogic(); });
    Method("GameStuckTimerStart", [this] { GameStuckTimerStart(); });
    Method("ShowCoinReturnedScreen", [this] { ShowCoinReturnedScreen(); });
    Method("HideConnectionCheck", [this] { HideConnectionCheck(); });
    RemoteMethod<>("UpdateGameStuckState", [this](const engine::CallInfo& info) { UpdateGameStuckState(info.senderActor); });
    RemoteMethod<>("StartMasterCall", [this](const engine::CallInfo& info) { StartMasterCall(info.senderActor); });
    RemoteMethod<std::string, bool>("OnDummyPlayerMove",
                                    [this](const std::string& move, bool isFinished, const engine::CallInfo& info) {
                                        OnDummyPlayerMove(move, isFinished, info.senderActor);
                                    });
    rooms::Client& client = online::RoomsClient();
    client.AddCallbackTarget(this);
    client.RegisterView(kViewId, &methods());
}


// Undoes the registrations of Awake, which gave the client pointers to this object and its method
// table; left in place, they would outlive the object. The static pointer is cleared only when it
// still points here, so another controller's registration is kept.
void MultiplayerController::OnDestroy() {
    turnManager.reset();
    rooms::Client& client = online::RoomsClient();
    client.RemoveCallbackTarget(this);
    client.UnregisterView(kViewId);
    if (_instance == this) _instance = nullptr;
}

// ---- connection -------------------------------------------------------------------

std::string MultiplayerController::PlayerName() {
    const std::string name = prefs::PlayerPrefs::GetString("m_pname");
    return name.empty() ? "Guest" + std::to_string(engine::Random::Range(10000, 50000)) : name;
}

void MultiplayerController::OnConnectionWithPhoton() {
    isRoomJoined = false;
    rooms::Client& client = online::RoomsClient();
    if (GameObj::isGuest) {
        // The name is fetched once and reused, because without a stored name each call of
        // PlayerName draws a new guest number, and the user id, nickname and properties have to
        // agree. All three are set before the connection starts.
        const std::string name = PlayerName();
        client.SetUserId(name + "_" + GameObj::UDID);
        client.SetNickname(name);
        client.SetLocalPlayerProperties(online::PlayerProperties::Build(name));
    }
    if (NetworkManager::_instance != nullptr)
        NetworkManager::_instance->connect();
    else
        engine::LogError("OnConnectionWithPhoton: no NetworkManager in the scene");
    client.StopFallbackThread();
}

void MultiplayerController::DisconnectPhoton() { GameManager::DisconnectPhoton(); }

void MultiplayerController::OnLeftRoom() { GameManager::DisconnectPhoton(); }

// ---- roster -------------------------------------------------------------------------

int MultiplayerController::Me() { return online::RoomsClient().LocalActor(); }

media::SpritePtr MultiplayerController::Picture(const std::shared_ptr<media::Texture>& texture) {
    return texture ? std::make_shared<media::Sprite>("PlayerPicture", texture) : nullptr;
}

void MultiplayerController::OnJoinedRoom() {
    isRoomJoined = true;
    // A rejoin keeps the table's roster, its bots and this device's record.
    const bool started = GameManager::_obj != nullptr && GameManager::_obj->isGameStarted;
    if (started) return;
    if (!rejoin) {
        // The own record must be the first one in: Knows skips index 0, and SortPlayers writes
        // this device's actor number there.
        playerList.clear();
        awaitingPicture_.clear();
        PlayerDataStruct own = online::PlayerProperties::Own();
        own.PROFILE_IMAGE = Picture(Utility::_obj != nullptr ? Utility::_obj->userPic : nullptr);
        playerList.push_back(own);
        if (online::RoomsClient().IsMasterClient() && GameObj::modeSelected == "OnlineMode") GenerateRandomDummyIndexList();
    }
    RefreshUI();
}

void MultiplayerController::OnPlayerEnteredRoom(const rooms::ActorInfo& player, bool) {
    const bool started = GameManager::_obj != nullptr && GameManager::_obj->isGameStarted;
    // Once an online match runs on the board, a newcomer no longer changes the roster.
    if (GameObj::isOnline && started && engine::World::Current().activeSceneName() == "LudoBoard") return;
    if (Knows(player.number)) return;
    AddPlayer(player);
}

// A player whose picture is still loading counts as known, or a refresh in the meantime would add
// it a second time. The search starts after this device's own record; the test for an empty list
// keeps the start from passing the end.
bool MultiplayerController::Knows(int actor) const {
    if (awaitingPicture_.count(actor) != 0) return true;
    return std::any_of(playerList.begin() + (playerList.empty() ? 0 : 1), playerList.end(),
                       [actor](const PlayerDataStruct& r) { return r.PHOTON_ID == actor; });
}

void MultiplayerController::AddPlayer(const rooms::ActorInfo& player) {
    PlayerDataStruct record = online::PlayerProperties::Read(player, PeerLimits());
    // The no-photo picture is set first, so the record can be shown even if neither an upload nor
    // an avatar replaces it.
    record.PROFILE_IMAGE = Picture(NoPhoto());
    if (record.HasUploadedPicture()) {
        awaitingPicture_[record.PHOTON_ID] = record;
        // The callback captures the actor number, not the record, and looks it up again, because
        // the roster may have changed while the download ran. An entry still waiting moves into
        // playerList, and the refresh that follows can fetch the next player.
        StartCoroutine(GetOtherPlayerImage(record.IMAGE_URL, [this, actor = record.PHOTON_ID](std::shared_ptr<media::Texture> t) {
            auto waiting = awaitingPicture_.find(actor);
            if (waiting == awaitingPicture_.end()) {
                // The table started without it: the picture replaces the no-photo one.
                for (PlayerDataStruct& r : playerList)
                    if (r.PHOTON_ID == actor) r.PROFILE_IMAGE = Picture(t);
                return;
            }
            PlayerDataStruct arrived = waiting->second;
            awaitingPicture_.erase(waiting);
            arrived.PROFILE_IMAGE = Picture(t);
            playerList.push_back(arrived);
            RefreshUI();
        }));
        return;
    }
    if (record.HasAvatar() && record.AVATAR_INDEX >= 0 && Utility::_obj != nullptr)
        record.PROFILE_IMAGE = Utility::_obj->AvatarSprites[record.AVATAR_INDEX];
    playerList.push_back(record);
    RefreshUI();
}

void MultiplayerController::RefreshUI() {
    if (profilePicture != nullptr)
        if (engine::GameObject* seat = profilePicture->Find("BG1")) seat->SetActive(true);
    if (missedCounter != nullptr)
        if (engine::GameObject* hearts = missedCounter->Find("P1")) hearts->SetActive(true);

    rooms::Client& client = online::RoomsClient();
    // Bots are subtracted because the client counts only real players. AddPlayer calls this method
    // again when it appends at once, so the nested calls bring in the rest and one addition per
    // pass is enough. With three players in the room and only the own record here, two nested
    // passes fill the roster.
    if (!client.IsMasterClient() && !playerList.empty() &&
        static_cast<int>(playerList.size()) - BotSeats() < client.PlayerCount()) {
        // The first player already in the room that the roster lacks, lowest actor first.
        for (const rooms::ActorInfo& other : client.OtherPlayers())
            if (!Knows(other.number)) {
                AddPlayer(other);
                break;
            }
    }
    AssignFoundPlayers();
    // The master decides the table; every device completes on its call.
    if (isWaiting && client.IsMasterClient() && RosterWhole()) SendStartCall();
    TryStart();
}

// Both parameters are taken by value because the coroutine is suspended at co_await, when the
// caller's arguments may be gone. A failed download, an undecodable picture and a good one all end
// in the callback, so a waiting record is not left behind by a failure.
engine::Routine MultiplayerController::GetOtherPlayerImage(
    std::string _imageID, std::function<void(std::shared_ptr<media::Texture>)> callback) {
    const ServerRequest* server = ServerRequest::_obj;
    const std::string url = (server != nullptr ? server->baseAddressAndroid + server->imageLink : std::string()) +
                            "/" + UrlSegment(_imageID) + ".png";
    net::HttpRequestPtr reply = net::HttpClient::Current().Get(url);
    co_await reply;
    std::shared_ptr<media::Texture> texture;
    if (reply->isError())
        engine::LogInfo("player picture not loaded: ", reply->error());
    else if (!(texture = media::PngCodec::Decode({reply->text().begin(), reply->text().end()})))
        engine::LogWarning("player picture is not a PNG: ", url);
    callback(texture ? texture : NoPhoto());
}

// Gives the own record its actor number, drops later records with a number already seen, then
// orders and counts the rest. For actor 3 holding 3, 5, bot 7, 1, 5 the result is 3, 1, 5, bot 7:
// four players, three of them real. The own record survives the duplicate check because it comes
// first, and it is left out of both reorderings.
void MultiplayerController::SortPlayers() {
    if (playerList.empty()) return;
    playerList[0].PHOTON_ID = Me();
    std::vector<PlayerDataStruct> kept;
    for (const PlayerDataStruct& r : playerList)
        if (std::none_of(kept.begin(), kept.end(), [&r](const PlayerDataStruct& k) { return k.PHOTON_ID == r.PHOTON_ID; }))
            kept.push_back(r);
    GameObj::numOfPlayers = static_cast<int>(kept.size());
    if (GameController::_instance != nullptr) {
        GameController::_instance->numOfPlayer = GameObj::numOfPlayers;
        GameController::_instance->totalPlayers = GameObj::numOfPlayers;
    }
    // This device, the other players by actor number, then the bots as they were added.
    auto bots = std::stable_partition(kept.begin() + 1, kept.end(),
                                      [](const PlayerDataStruct& r) { return r.IS_DUMMY == 0; });
    std::stable_sort(kept.begin() + 1, bots,
                     [](const PlayerDataStruct& a, const PlayerDataStruct& b) { return a.PHOTON_ID < b.PHOTON_ID; });
    totalDummyPlayersCount = totalRealPlayersCount = 0;
    for (const PlayerDataStruct& r : kept) {
        if (r.IS_DUMMY == 1)
            totalDummyPlayersCount += 1;
        else
            totalRealPlayersCount += 1;
    }
    playerList = std::move(kept);
}

// Real actors are sorted, and the bots get the numbers that follow the highest: actors 3 and 1
// with two bots give 1, 3, 4, 5. Only the number of bots matters here, not their PHOTON_ID. Since
// the own record gets no special place, devices with the same roster compute the same table.
std::vector<int> MultiplayerController::TableActors() const {
    std::vector<int> actors;
    int bots = 0;
    for (const PlayerDataStruct& r : playerList) {
        if (r.IS_DUMMY == 1)
            ++bots;
        else
            actors.push_back(r.PHOTON_ID);
    }
    std::sort(actors.begin(), actors.end());
    for (int b = 0, next = actors.empty() ? 1 : actors.back() + 1; b < bots; ++b) actors.push_back(next++);
    return actors;
}

void MultiplayerController::ConstructIdSequence() {
    seats_ = online::SeatMap(TableActors());

    const int n = GameObj::numOfPlayers;
    const int me = Me();
    // Both lists start as zeros, and stay so when the seat map's size differs from the player
    // count; a turn without an actor also keeps its 0.
    photonIdSequence.assign(std::max(n, 0), 0);
    idSequence.assign(std::max(n, 0), 0);
    if (seats_.size() != n) return;
    for (int t = 0; t < n; ++t) {
        const int actor = seats_.PhotonIdByTurn(me, t);
        if (actor < 0) continue;
        photonIdSequence[t] = actor;
        idSequence[t] = seats_.ListIdByPhotonId(me, actor);
    }
}

// ---- seat mapping -----------------------------------------------------------------------

int MultiplayerController::GetPhotonIdByTurn(int _turnNumber) const { return seats_.PhotonIdByTurn(Me(), _turnNumber); }
int MultiplayerController::GetTurnIdByPhotonId(int photonID) const { return seats_.TurnIdByPhotonId(Me(), photonID); }
int MultiplayerController::GetPopupIndexByPhotonId(int _photonID) const {
    return seats_.PopupIndexByPhotonId(Me(), _photonID);
}
int MultiplayerController::GetPhotonIdByPoupupNum(const std::string& boxNum) const {
    // Only a single digit from 1 to 4 passes, so "3" becomes popup 3, while "" and "12" give 0.
    if (boxNum.size() != 1 || boxNum[0] < '1' || boxNum[0] > '4') return 0;
    return seats_.PhotonIdByPopup(Me(), boxNum[0] - '0');
}
int MultiplayerController::GetListIdByPopupNumber(int _popupNum) const { return seats_.ListIdByPopup(Me(), _popupNum); }
int MultiplayerController::GetListIdByPhotonId(int _photonId) const { return seats_.ListIdByPhotonId(Me(), _photonId); }
int MultiplayerController::skippableNum() const { return seats_.SkippablePosition(Me()); }

// With seats 1, 3, 4 and this device as actor 3, the index is 1 and the place 2.
int MultiplayerController::OwnPlace() const {
    const std::vector<int>& table = seats_.actors();
    const auto own = std::find(table.begin(), table.end(), Me());
    return own == table.end() ? 0 : static_cast<int>(own - table.begin()) + 1;
}

void MultiplayerController::WinPlayerRecords(bool isDummyWon) {
    if (isDummyWon)
        dummyPlayersWonCount += 1;
    else
        realPlayersWonCount += 1;
    // The totals come from SortPlayers, so it must have run before the first finisher is recorded.
    // At a table without bots both bot counts are 0, and allDummyPlayersWon becomes true as soon
    // as a real player finishes.
    allDummyPlayersWon = totalDummyPlayersCount == dummyPlayersWonCount;
    allRealPlayersWon = totalRealPlayersCount == realPlayersWonCount;
}

void MultiplayerController::SetActorActive(int _photonID, bool active) {
    // Only actors 1 to 4 have a flag; a bot numbered from dummyPhotonIdStart, which is 7 by
    // default, changes nothing here.
    switch (_photonID) {
        case 1: isActiveP1 = active; break;
        case 2: isActiveP2 = active; break;
        case 3: isActiveP3 = active; break;
        case 4: isActiveP4 = active; break;
        default: break;
    }
}
