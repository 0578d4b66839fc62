// The turn protocol: the start of play, the moves every device replays, and
// which of them a device takes. Only the device whose seat is to move sends
// its seat's moves; every device, the sender first, applies them.

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameController.h"
#include "match/PlayerController.h"
#include "match/rules/TurnMove.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "rooms/TurnManager.h"

using rules::TurnMove;

// Sent to all devices, the caller's included, so the caller also begins through StartMasterCall
// and not here.
void MultiplayerController::LetsStartMultiplayer() {
    online::RoomsClient().Rpc(kViewId, "StartMasterCall", rooms::RpcTarget::All());
}

// Zero in startMaster_ means that play has not begun, so a repeated call changes nothing. The
// stored actor is what StartTurn later uses on the other devices to find the first seat.
void MultiplayerController::StartMasterCall(int sender) {
    if (sender != online::RoomsClient().MasterActor() || startMaster_ != 0) {
        engine::LogWarning("start of play from actor ", sender, " ignored: not the master, or play has begun");
        return;
    }
    startMaster_ = sender;
    if (GameController::_instance != nullptr) GameController::_instance->Invoke("HideGameLoadingScreen", 4.f);
}

void MultiplayerController::StartTurn() {
    if (GameManager* gm = GameManager::_obj) {
        gm->isGameStarted = true;
        gm->isGameFinished = false;
        gm->isGamePlayStarted = true;
    }
    GameObj::screenName = "LudoScreen";
    GameController* gc = GameController::_instance;
    if (gc == nullptr) return;
    // The master's player throws first, on every device.
    if (online::RoomsClient().IsMasterClient()) {
        RestartAllTurns();
        gc->currentTurn = 0;
        GameObj::isLocal = true;
    } else {
        // Needs startMaster_ from StartMasterCall; a negative lookup result falls back to turn 0.
        // The master takes turn 0 itself, while the same player may have another turn index here.
        gc->currentTurn = std::max(0, GetTurnIdByPhotonId(startMaster_));
        GameObj::isLocal = false;
    }
    gc->setOnlinePlayers();
    ConstructPrizeScreen();
    SetPositionsInRoom();
    SetConnectStatusInRoom();
    SetMissedTurnStatusInRoom();
}

void MultiplayerController::RestartAllTurns() {
    if (turnManager) turnManager->BeginTurn();
}

// Changes nothing on this device: the sender applies its own move when it comes back through
// OnPlayerMove or OnPlayerFinished, like everyone else.
void MultiplayerController::MakeTurn(bool isFinished, int diceValue, int piece, bool isDice, bool isPlayer, bool isWin) {
    if (turnManager) turnManager->SendMove(MoveText(diceValue, piece, isDice, isPlayer, isWin), isFinished);
}

// The flags are tested in order, so isDice outranks isPlayer, and isWin counts only when both are
// false. A dice value of 4 with isDice set gives a Throw of 4, whatever the piece.
std::string MultiplayerController::MoveText(int diceValue, int piece, bool isDice, bool isPlayer, bool isWin) {
    if (isDice) return TurnMove{TurnMove::Kind::Throw, diceValue}.Text();
    if (isPlayer) return TurnMove{TurnMove::Kind::Piece, piece}.Text();
    return TurnMove{isWin ? TurnMove::Kind::Winner : TurnMove::Kind::Finished, 0}.Text();
}

// A tap only sends the piece number; the token moves once ApplyMove admits the move.
void MultiplayerController::onPlayerClicked(engine::GameObject* player) {
    auto* token = player != nullptr ? player->GetComponent<PlayerController>() : nullptr;
    if (token == nullptr || !GameObj::isLocal) return;
    MakeTurn(false, 0, token->pieceNumber, false, true, false);
}

// A dummy seat has no device of its own, so the master moves for it. If isDummy[2] is set and
// currentTurn is 2, a bot move from the master passes and a plain move from any actor fails.
bool MultiplayerController::SenderMoves(int actor, bool botMove) const {
    const GameController* gc = GameController::_instance;
    if (gc == nullptr || gc->currentTurn < 0 || gc->currentTurn >= static_cast<int>(isDummy.size())) return false;
    if (botMove) return isDummy[gc->currentTurn] && actor == online::RoomsClient().MasterActor();
    return !isDummy[gc->currentTurn] && actor == GetPhotonIdByTurn(gc->currentTurn);
}

bool MultiplayerController::Admits(int actor, const TurnMove& move, bool botMove) const {
    const GameController* gc = GameController::_instance;
    if (gc == nullptr || !gc->hasMatch()) return false;
    // Null means the move is allowed; otherwise the text is the reason to log.
    const char* refusal =
        rules::Refusal(gc->match(), gc->turnStage(), gc->currentTurn, gc->diceNum, move, SenderMoves(actor, botMove));
    if (refusal == nullptr) return true;
    engine::LogWarning("move \"", move.Text(), "\" from actor ", actor, " dropped: ", refusal);
    return false;
}

void MultiplayerController::ApplyMove(int actor, const TurnMove& move, bool botMove) {
    GameController* gc = GameController::_instance;
    // Comes before Admits, which would judge the move against a stage this device has not reached
    // and drop it for good.
    if (gc != nullptr && gc->hasMatch() && rules::Early(gc->turnStage(), move)) {
        // Kept for when this device reaches that part of the turn; the oldest goes when too many wait.
        if (earlyMoves_.size() >= kEarlyMoves) earlyMoves_.erase(earlyMoves_.begin());
        // The actor and the bot flag are kept with the move, so the replay faces the same sender
        // test.
        earlyMoves_.push_back({actor, move, botMove});
        return;
    }
    // Admits also refuses when there is no controller or match, so gc is not null below.
    if (!Admits(actor, move, botMove)) return;
    // A bot's move is not this player's, even on the master that sent it, so isLocal becomes false
    // for it.
    const bool mine = !botMove && actor == Me();
    if (move.kind == TurnMove::Kind::Throw) {
        gc->diceNum = move.value;
        gc->playDiceAnim(mine);
        GameObj::isLocal = mine;
    } else if (move.kind == TurnMove::Kind::Piece) {
        GameObj::isLocal = mine;
        gc->moveOriginalPlayer(gc->getPlayer(move.value, gc->playerColor[gc->currentTurn]));
    }
}

void MultiplayerController::OnPlayerMove(int actor, int, const std::string& move) {
    if (isReconnected) return;  // the rebuild takes the state from the room
    GameController* gc = GameController::_instance;
    if (gc == nullptr) return;
    const TurnMove m = TurnMove::Parse(move);
    // Noted before the move is judged, so a move that is dropped later counts too.
    NoteTableMoved();
    switch (m.kind) {
        case TurnMove::Kind::Throw:
        case TurnMove::Kind::Piece: ApplyMove(actor, m, false); break;
        case TurnMove::Kind::Finished:
            // After a bonus turn: this device's seat throws again. Others pass turns by themselves.
            if (actor == Me()) {
                GameObj::isLocal = true;
                gc->changePlayer();
            }
            break;
        default: engine::LogWarning("move \"", move, "\" from actor ", actor, " is not a plain move; dropped"); break;
    }
}

void MultiplayerController::OnPlayerFinished(int actor, int, const std::string& move) {
    if (isReconnected) return;
    GameController* gc = GameController::_instance;
    if (gc == nullptr || !gc->hasMatch()) return;
    const TurnMove m = TurnMove::Parse(move);
    if (m.kind == TurnMove::Kind::TimeOut) {
        // A time-out can overtake the throw or move it follows, so it waits in the same queue and
        // RetryEarlyMoves brings it back here.
        if (rules::Early(gc->turnStage(), m)) {
            if (earlyMoves_.size() >= kEarlyMoves) earlyMoves_.erase(earlyMoves_.begin());
            earlyMoves_.push_back({actor, m, false});
            return;
        }
        if (!Admits(actor, m, false)) return;
        gc->PassTurnOnTimeOut();
        CheckForKick(actor);
        // Read straight after CheckForKick, as its signal. Calling changePlayer as well would pass
        // the turn twice and skip a seat.
        if (isKicked) {
            isKicked = false;  // the removal has passed the turn
            return;
        }
        gc->changePlayer();
        if (actor == Me()) GameObj::isLocal = false;
        return;
    }
    // Just the device that sent the move acts on it. Once the match is over the turn stays where
    // it is.
    if ((m.kind == TurnMove::Kind::Finished || m.kind == TurnMove::Kind::Winner) && actor == Me()) {
        GameObj::isLocal = false;
        if (!gc->match().over()) gc->changePlayer();
    }
}

// Resets the local state that belongs to the refused move: the isResettime flag for a time-out,
// the die for a throw.
void MultiplayerController::OnMoveRefused(const std::string& move, bool) {
    GameController* gc = GameController::_instance;
    switch (TurnMove::Parse(move).kind) {
        case TurnMove::Kind::TimeOut: isResettime = false; break;
        case TurnMove::Kind::Throw:
            if (gc != nullptr) gc->ReleaseDie();
            break;
        default: break;  // the offered tokens still take a tap
    }
}

void MultiplayerController::OnTurnCompleted(int) {
    // One device begins the next turn for the whole room; otherwise each would begin its own.
    if (online::RoomsClient().IsMasterClient()) RestartAllTurns();
}

// Replays in order of arrival and stops at the first move that is still early, so a later one
// cannot overtake it. Each replay may advance the stage, which is why the test is repeated: an
// admitted throw can make room for the piece move behind it.
void MultiplayerController::RetryEarlyMoves() {
    const GameController* gc = GameController::_instance;
    while (!earlyMoves_.empty() && gc != nullptr && gc->hasMatch()) {
        const EarlyMove next = earlyMoves_.front();
        if (rules::Early(gc->turnStage(), next.move)) return;
        // Removed before the replay, which can add to the queue or drop the oldest entry; next is
        // a copy and stays valid.
        earlyMoves_.erase(earlyMoves_.begin());
        if (next.move.kind == TurnMove::Kind::TimeOut)
            OnPlayerFinished(next.actor, 0, next.move.Text());
        else
            ApplyMove(next.actor, next.move, next.botMove);
    }
}
