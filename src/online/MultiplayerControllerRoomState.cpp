// The table's state in the room's properties: written by every device as its
// copy changes, read back when a board is rebuilt.

#include <string>

#include "engine/Log.h"
#include "match/GameController.h"
#include "match/PlayerController.h"
#include "match/state/GameManager.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "online/TableState.h"

namespace ts = online::table_state;

namespace {

// Gates the room writes below: once the match is finished, the room keeps the last state written.
// A missing manager counts as not finished.
bool Finished() { return GameManager::_obj != nullptr && GameManager::_obj->isGameFinished; }

// A JSON text replaces the room's one in two updates: the old one deleted first.
void WriteText(const std::string& key, const std::string& text) {
    rooms::Client& client = online::RoomsClient();
    // An empty Value deletes the key. On the first write there is nothing to delete, so a single
    // update goes out.
    if (client.RoomProperties().count(key) != 0) client.SetRoomProperties({{key, engine::Value()}});
    client.SetRoomProperties({{key, engine::Value(text)}});
}

}  // namespace

// Collects this device's view of the seats in photonIdSequence order, as input for the connect,
// missed and finish texts. An actor number for which PerActor has no slot still gets an entry,
// with the defaults of SeatStatus.
std::vector<online::SeatStatus> MultiplayerController::SeatStatuses() const {
    std::vector<online::SeatStatus> seats;
    for (int actor : photonIdSequence) {
        online::SeatStatus s;
        s.actor = actor;
        // This null test covers the lookups below as well: they use the same actor number, so they
        // find a slot whenever this one does.
        if (const bool* c = PerActor(connectedStatusP1, connectedStatusP2, connectedStatusP3, connectedStatusP4, actor)) {
            s.connected = *c;
            s.missed = *MissedCount(actor);
            s.finished = *PerActor(finishStatusP1, finishStatusP2, finishStatusP3, finishStatusP4, actor);
            s.rank = *PerActor(rankStatusP1, rankStatusP2, rankStatusP3, rankStatusP4, actor);
        }
        seats.push_back(s);
    }
    return seats;
}

// Writes the actor number, not the turn index. Turn indexes are local, with seat 0 being this
// device's own, so another device would read the same index as a different player.
void MultiplayerController::SetCurrentTurnInRoomProperties(int turnNumber) {
    if (Finished()) return;
    online::RoomsClient().SetRoomProperties(
        {{ts::kTurn, engine::Value(static_cast<std::int32_t>(GetPhotonIdByTurn(turnNumber)))}});
}

void MultiplayerController::SetPositionsInRoom() {
    const GameController* gc = GameController::_instance;
    if (Finished() || gc == nullptr) return;
    // Bounded by both lists, because the actor sequence and the piece array need not have the same
    // length.
    for (int t = 0; t < static_cast<int>(photonIdSequence.size()) && t < static_cast<int>(gc->_playerArray.size()); ++t) {
        const int id = photonIdSequence[t];
        // A dropped seat and those after it in this device's order are left to others.
        if (const bool* c = PerActor(connectedStatusP1, connectedStatusP2, connectedStatusP3, connectedStatusP4, id);
            c != nullptr && !*c)
            return;
        // A piece without a token or PlayerController keeps the default place, so the text is
        // still written for the seat.
        online::SeatPlaces places;
        for (int piece = 0; piece < 4; ++piece)
            if (engine::GameObject* token = gc->_playerArray[t][piece])
                if (const auto* p = token->GetComponent<PlayerController>()) places[piece] = {p->score, p->activated};
        WriteText(ts::SeatKey(id), ts::PositionsText(id, places));
    }
}

// Writes the status of all seats as one text, not only the seat that changed, so a reader gets a
// whole picture from a single key. The missed and finish texts work the same way.
void MultiplayerController::SetConnectStatusInRoom() {
    if (!Finished()) WriteText(ts::kConnect, ts::ConnectText(SeatStatuses()));
}

void MultiplayerController::SetMissedTurnStatusInRoom() {
    if (!Finished()) WriteText(ts::kMissed, ts::MissedText(SeatStatuses()));
}

void MultiplayerController::SetFinishStatusInRoom() {
    if (!Finished()) WriteText(ts::kFinish, ts::FinishText(SeatStatuses()));
}

// Deletes the seat's positions key, which is what OwnSeatRemovedInRoom looks for when the removed
// device returns. The doRemove flag records it locally, so GetTurnAndConnectStatusAfterReconnect
// does not take the seat out a second time.
void MultiplayerController::RemovePlayerFromRoomByID(int photonID) {
    if (Finished()) return;
    online::RoomsClient().SetRoomProperties({{ts::SeatKey(photonID), engine::Value()}});
    if (bool* removing = PerActor(doRemoveP1, doRemoveP2, doRemoveP3, doRemoveP4, photonID)) *removing = true;
}

namespace {

// Gives null for a key that is absent or not a string. The pointer refers to text inside the
// client's property map, so it should be parsed at once and not kept across a property update.
const std::string* RoomText(const std::string& key) {
    const engine::ValueMap& room = online::RoomsClient().RoomProperties();
    auto found = room.find(key);
    return found != room.end() && found->second.isString() ? &found->second.asString() : nullptr;
}

}  // namespace

void MultiplayerController::ReadTurnFromRoom() {
    const engine::ValueMap& room = online::RoomsClient().RoomProperties();
    auto turn = room.find(ts::kTurn);
    if (turn == room.end() || !turn->second.isInteger() || GameController::_instance == nullptr) return;
    // The room names an actor; the board needs this device's seat index. An actor without a seat
    // here gives a negative index, and the current turn then stays as it was.
    const int seat = GetTurnIdByPhotonId(static_cast<int>(turn->second.asInt()));
    if (seat >= 0) GameController::_instance->currentTurn = seat;
}

void MultiplayerController::ViewAndAssignRoomProperties() {
    GameController* gc = GameController::_instance;
    if (!online::RoomsClient().IsConnected() || gc == nullptr) return;
    // Emptied first, so a seat whose text is missing or does not parse ends up without an entry
    // instead of with old positions.
    gc->playerPositions.clear();
    ReadTurnFromRoom();
    for (int actor = 1; actor <= GameObj::numOfPlayers; ++actor) {
        const std::string* text = RoomText(ts::SeatKey(actor));
        online::SeatPlaces places;
        if (text != nullptr && ts::ReadPositions(*text, places)) gc->playerPositions[ts::SeatKey(actor)] = places;
    }
}

// Takes over the missed-turn counts kept while this device was away. A seat without an entry goes
// back to 0, and a seat already at the limit is kicked at once: with a limit of 3, a stored 3 is
// kicked and a 2 is not.
void MultiplayerController::GetMissedCountStatusAfterReconnect() {
    GameController* gc = GameController::_instance;
    if (gc == nullptr) return;
    const std::string* text = RoomText(ts::kMissed);
    gc->missedCountJSON = text != nullptr ? ts::ReadMissed(*text) : std::map<std::string, int>{};
    for (int id : photonIdSequence) {
        int* missed = MissedCount(id);
        if (missed == nullptr) continue;
        auto entry = gc->missedCountJSON.find(ts::SeatKey(id));
        *missed = entry != gc->missedCountJSON.end() ? entry->second : 0;
        if (*missed >= maxMissedCounter) KickPlayer(id);
    }
}

// Brings the turn and the seats up to date after a rejoin, then settles who acts as master. The
// turn is read first because the steps at the end depend on currentTurn.
void MultiplayerController::GetTurnAndConnectStatusAfterReconnect() {
    GameController* gc = GameController::_instance;
    if (gc == nullptr) return;
    ReadTurnFromRoom();
    const std::string* text = RoomText(ts::kConnect);
    gc->connectStatus = text != nullptr ? ts::ReadConnect(*text) : std::map<std::string, bool>{};
    for (int id : photonIdSequence) {
        bool* removing = PerActor(doRemoveP1, doRemoveP2, doRemoveP3, doRemoveP4, id);
        if (removing == nullptr) continue;
        auto entry = gc->connectStatus.find(ts::SeatKey(id));
        // A seat stays only if its entry says true; a missing entry counts as dropped. A seat
        // already marked for removal is passed over, so offlinePlayerTimedOutCount is not raised
        // twice for it.
        if ((entry != gc->connectStatus.end() && entry->second) || *removing) continue;
        SetActorActive(id, false);
        offlinePlayerTimedOutCount += 1;
        gc->RemovePlayer(GetPopupIndexByPhotonId(id), true);
    }
    rooms::Client& client = online::RoomsClient();
    // Remembered before the flag is cleared, because the last step needs to know whether this
    // device was master before it lost the connection.
    const bool wasMaster = isMeMaster;
    if (!wasMaster || !client.IsMasterClient()) isMeMaster = false;
    // This device's seat is to move: nobody else will move first, the rebuild runs now.
    if (gc->currentTurn == 0 && isReconnected) gc->ApplyReconnectState();
    // A former master asks for the role back only when the seat to move is a bot's. On a person's
    // turn the new master keeps it. The range test guards the index into isDummy.
    if (GameObj::isOnline && wasMaster && !client.IsMasterClient() && gc->currentTurn >= 0 && gc->currentTurn < 4 &&
        isDummy[gc->currentTurn])
        isMeMaster = client.SetMasterClient(client.LocalActor());
}
