// Players leaving the table during a match, the last player standing, and
// the stall watchdog with the master's recovery of a table whose turns have
// stopped.

#include <string>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "match/BoardHelpers.h"
#include "match/GameController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "online/TableState.h"

using engine::GameObject;
using match::SetActive;
namespace ts = online::table_state;

namespace {

bool Started() { return GameManager::_obj != nullptr && GameManager::_obj->isGameStarted; }

}  // namespace

// ---- departures ----------------------------------------------------------------------

void MultiplayerController::OnPlayerLeftRoom(const rooms::ActorInfo& player, bool) {
    rooms::Client& client = online::RoomsClient();
    if (GameManager::_obj != nullptr) client.SetPlayerTtl(GameManager::_obj->playerTtl);
    // Before the match starts, a departure only renews the room's player time-to-live; no seat is
    // taken out.
    if (!Started()) return;
    RemoveDepartedPlayer(player.number);
}

void MultiplayerController::RemoveDepartedPlayer(int actor) {
    const bool* removed = PerActor(isRemovedP1, isRemovedP2, isRemovedP3, isRemovedP4, actor);
    // A departure can be reported for a seat already gone, and StuckLogic calls here as well. A
    // removed actor, an own time-out or an ended match therefore stops everything below.
    if ((removed != nullptr && *removed) || isMeTimedOut || matchEnded_) return;
    GameController* gc = GameController::_instance;
    if (gc == nullptr) return;
    engine::LogInfo("actor ", actor, " left the table");
    const int popup = GetPopupIndexByPhotonId(actor);
    // The room keeps the removal, so that the leaver's rejoin finds its seat gone.
    SetActorActive(actor, false);
    if (bool* connected = PerActor(connectedStatusP1, connectedStatusP2, connectedStatusP3, connectedStatusP4, actor))
        *connected = false;
    SetConnectStatusInRoom();
    RemovePlayerFromRoomByID(actor);
    // With three at the table, one leaving keeps two, and the match goes on. With two, one is left
    // and the steps below end it.
    if (TableCount() >= 2) {
        gc->RemovePlayer(popup, false);
        return;
    }
    // This path does not go through RemovePlayer, so the mark is set here. A second report of the
    // same actor then stops at the first test.
    if (bool* gone = PerActor(isRemovedP1, isRemovedP2, isRemovedP3, isRemovedP4, actor)) *gone = true;
    if (actor >= 1 && actor <= GameObj::numOfPlayers) gc->ShowPlayerExitOnBoard(popup);
    SinglePlayerRemaining();
    gc->ShowGameOverScreen("disconnected");
}

void MultiplayerController::SinglePlayerRemaining() {
    if (isWinner) return;  // counted once a match
    CloseSendMsgPanel();
    CloseSmileyPanel();
    SetActive(messageRequest, false);
    // Each card is hidden as well as their parent. Otherwise an old request would show again when
    // CustomMessageRequest next switches the parent on.
    if (messageRequest != nullptr)
        for (const char* frame : {"Frame2", "Frame3", "Frame4"}) SetActive(messageRequest->Find(frame), false);
    if (GameController* gc = GameController::_instance) SetActive(gc->removePlayerScreen, false);
    HidePlayerStats();
    HidePrizeDetails();
    if (GameManager::_obj != nullptr) GameManager::_obj->isGamePlayStarted = false;
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isHasCountUpdated = false;
    // Also the guard tested at the top, which keeps the win count below from being raised twice.
    isWinner = true;
    // Stops the turn clock: TurnClock neither counts nor times out while this is set.
    isResettime = true;
    if (const GameController* gc = GameController::_instance) GameObj::winCount += gc->numOfPlayer;
}

// ---- the stall watchdog ----------------------------------------------------------------

void MultiplayerController::RestartStallWatchdog() {
    // Without this, an earlier repeat would go on beside the new one and the count would rise
    // twice a second.
    CancelInvoke("GameStuckTimerStart");
    gameStuckTime = 0;
    // The first tick comes without delay, so a limit of 60 is reached about 59 seconds after the
    // restart.
    InvokeRepeating("GameStuckTimerStart", 0.f, 1.f);
}

void MultiplayerController::GameStuckTimerStart() {
    gameStuckTime += 1;
    if (gameStuckTime >= gameStuckTimeLimit) GameStuckLogic();
}

void MultiplayerController::GameStuckLogic() {
    // Stops the count on every device that gets here, master or not. It runs again only after
    // RestartStallWatchdog.
    CancelInvoke("GameStuckTimerStart");
    rooms::Client& client = online::RoomsClient();
    if (!client.IsMasterClient() || !GameObj::isOnline || !client.InRoom()) return;
    engine::LogInfo("no turn has started for a minute: the table is rebuilt from the room");
    SetDisconnected(false);
    isNetworkGone = false;
    rejoin = false;
    // Holds the turn clock during the rebuild, so that no seat times out on a board that is not
    // yet up to date.
    isReconnected = true;
    // Pending rejoin attempts are dropped, as the table is about to be rebuilt within the present
    // room.
    CancelInvoke("ReJoinServer");
    CancelInvoke("RejoinLogic");
    // To the others first, then here: what this device's recovery writes to
    // the room must reach them after the call, as it does on every device.
    client.Rpc(kViewId, "UpdateGameStuckState", rooms::RpcTarget::Others());
    StuckLogic();
}

void MultiplayerController::UpdateGameStuckState(int sender) {
    if (sender != online::RoomsClient().MasterActor()) {
        engine::LogWarning("stall recovery from actor ", sender, " ignored: not the master");
        return;
    }
    StuckLogic();
}

void MultiplayerController::StuckLogic() {
    rooms::Client& client = online::RoomsClient();
    GameController* gc = GameController::_instance;

    // With fewer than two at the table there is no turn to recover. A started match without a
    // winner is left for the selection screen, after a toast.
    if (TableCount() < 2) {
        SetDisconnected(true);
        if (GameObj::isOnline && Started() && !isWinner) {
            if (Utility::_obj != nullptr && GameManager::_obj != nullptr)
                Utility::_obj->ShowToastMessage(GameManager::_obj->serverConnectionFailedText);
            engine::World::Current().LoadScene("GameSelection");
        }
        HideTimeOutLoading();
        return;
    }
    if (client.IsConnected() && gc != nullptr && gc->hasMatch()) {
        if (client.RoomProperties().count(ts::kFinish) != 0) {
            int finished = 0, unfinished = 0;
            ReadFinishStatus(finished, unfinished);
            // The match is decided once someone has finished and at most one has not, for example
            // 3 finished and 1 unfinished. Then there is no turn to restore.
            if (finished >= 1 && unfinished < 2) {
                HideTimeOutLoading();
                return;
            }
        }
        // Comes before currentTurn is read, so that the checks below judge the turn the room holds
        // and not an older one on this device.
        ReadTurnFromRoom();
        const int seat = gc->currentTurn;
        const int actor = GetPhotonIdByTurn(seat);
        const bool bot = seat >= 0 && seat < 4 && isDummy[seat];
        const rooms::ActorInfo* mover = client.Player(actor);
        // A bot has no player in the room, so being absent says nothing about it; only a human
        // seat is judged this way.
        if (!bot && actor > 0 && (mover == nullptr || !mover->active)) {
            // Nobody will ever move this seat: it leaves the table as a departure would.
            engine::LogInfo("the seat to move (actor ", actor, ") has no player in the room: it is taken out");
            // No rebuild follows on this path, and a flag left set would keep the turn clock
            // standing for the next seat.
            isReconnected = false;
            RemoveDepartedPlayer(actor);
            HideTimeOutLoading();
            return;
        }
        // A first stall at seat 2 stores 2 below and rebuilds the board. A second one at seat 2
        // lands here and removes the player, and the -1 then forgets the seat.
        if (stalledSeat_ == seat && actor > 0) {
            // Stalled twice at the same seat with no move between: it goes as if it missed its turns.
            engine::LogInfo("the table stalled again at actor ", actor, "'s seat: it is removed");
            stalledSeat_ = -1;
            isReconnected = false;
            KickPlayer(actor);
            HideTimeOutLoading();
            return;
        }
        stalledSeat_ = seat;
        isReconnected = true;
        GetTurnAndConnectStatusAfterReconnect();
        GetMissedCountStatusAfterReconnect();
        // Tested again because the two calls above may have ended the recovery; the state is
        // applied only if the flag is still set.
        if (isReconnected) gc->ApplyReconnectState();
    }
    HideTimeOutLoading();
}
