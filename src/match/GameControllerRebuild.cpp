// The board rebuilt from the room after a rejoin or a stalled table: the
// rules model from every seat's token places, the finish order and the seat
// to move the room holds, then the tokens placed without animation and the
// turn started again.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/BoardHelpers.h"
#include "match/GameController.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"
#include "online/MultiplayerController.h"
#include "online/TableState.h"
#include "tween/Tweens.h"

using namespace match;
namespace ts = online::table_state;

namespace {

// Rebuilding goes through a table of places by seat and piece: local places first, then the room's
// records over them, looked up by actor in playerPositions. rules::Match::FromScores makes the new
// match, and match_ is replaced only when that succeeds. The tokens, winner lists and turn are
// then taken from match_, so they must follow it. A place is accepted from 0 up to and including
// home, and this is tested for tokens in base as well.
bool ValidPlace(const online::TokenPlace& p) { return p.score >= 0 && p.score <= rules::kHomeScore; }

}  // namespace

void GameController::ApplyReconnectState() {
    MultiplayerController* mc = MultiplayerController::_instance;
    if (mc == nullptr || !match_) return;
    // A second request still waiting would repeat the whole rebuild.
    CancelInvoke("ApplyReconnectState");
    mc->isReconnected = false;
    mc->ViewAndAssignRoomProperties();
    mc->HideConnectionCheck();
    mc->DropEarlyMoves();
    // Whatever this device was playing back is replaced by the room's state.
    for (const char* step : {"setDice", "BotMove", "MoveDummyPlayer", "BotDiceAnimation", "DiceAnimation"})
        CancelInvoke(step);
    // Running tweens are stopped before the tokens are placed, or they could carry them off again.
    deactiveAllPlayers();
    isMoving_ = false;
    animating_ = nullptr;
    stage_ = rules::TurnStage::Idle;

    // Every seat of the table, whatever records the room lost: a missing or
    // unreadable one keeps what this device holds.
    const int seats = match_->seats();
    // The table starts from this device's places, so a seat skipped below still has a full set.
    std::vector<rules::Match::Pieces> places(seats);
    for (int seat = 0; seat < seats; ++seat)
        for (int piece = 0; piece < rules::kPieces; ++piece) places[seat][piece] = match_->place(seat, piece);
    for (int actor : mc->seats().actors()) {
        const int seat = mc->GetTurnIdByPhotonId(actor);
        auto record = playerPositions.find(ts::SeatKey(actor));
        if (seat < 0 || seat >= seats || record == playerPositions.end()) continue;
        // One bad piece rejects the whole record, so a seat never mixes room places with local
        // ones.
        if (!std::all_of(record->second.begin(), record->second.end(), ValidPlace)) {
            engine::LogWarning("positions of actor ", actor, " in the room are out of range; kept as they were");
            continue;
        }
        for (int piece = 0; piece < rules::kPieces; ++piece) {
            const online::TokenPlace& p = record->second[piece];
            // The score counts only for an activated token; otherwise the token is in base
            // whatever score came with it.
            places[seat][piece] = p.activated ? p.score : rules::kInBase;
        }
    }

    // The finishers: those this device saw, then those the room ranks, each once.
    std::vector<int> finishOrder;
    auto allHome = [&places](int seat) {
        return std::all_of(places[seat].begin(), places[seat].end(), [](int p) { return p == rules::kHomeScore; });
    };
    auto addFinisher = [&](int seat) {
        // The range test comes first because allHome indexes places by seat.
        if (seat >= 0 && seat < seats && allHome(seat) &&
            std::find(finishOrder.begin(), finishOrder.end(), seat) == finishOrder.end())
            finishOrder.push_back(seat);
    };
    // This device's order wins over the room's. If it saw seat 2 finish and the room ranks seats 0
    // and 2, the order becomes 2, 0.
    for (int seat : match_->finishOrder()) addFinisher(seat);
    for (int actor : mc->offlineWinnerListByPhotonID) {
        // An actor number of 0 ends the list.
        if (actor == 0) break;
        addFinisher(mc->GetTurnIdByPhotonId(actor));
    }
    // Seats that are all home but ranked by neither source come last, in seat order.
    for (int seat = 0; seat < seats; ++seat) addFinisher(seat);

    int turn = std::clamp(currentTurn, 0, seats - 1);
    // The turn moves past seats that are all home: of four seats, with 3 and 0 home, turn 3
    // becomes 1. The step limit ends the loop even when every seat is home.
    for (int step = 0; step < seats && allHome(turn); ++step) turn = (turn + 1) % seats;
    std::optional<rules::Match> rebuilt =
        rules::Match::FromScores(match_->mode(), seats, match_->ownActor(), places, finishOrder, turn);
    if (!rebuilt) {
        engine::LogError("the room's table state does not make a match; the board is kept");
    } else {
        // FromScores isn't told about removed seats, so the marks are carried over while the old
        // match still exists.
        for (int seat = 0; seat < seats; ++seat)
            if (match_->removed(seat)) rebuilt->RemoveSeat(seat);
        match_ = std::move(*rebuilt);
    }

    for (int seat = 0; seat < seats && seat < static_cast<int>(_playerArray.size()); ++seat) {
        if (match_->removed(seat)) continue;
        for (int piece = 0; piece < rules::kPieces; ++piece)
            if (PlayerController* token = getPlayer(piece, playerColor[seat])) {
                const int place = match_->place(seat, piece);
                // For a token in base the score is ignored, because isActivated is false.
                CalculateRepositionPlayerScore(token, place != rules::kInBase, std::max(place, 0));
            }
    }
    // This needs the new match_, since it records only seats that match_ reports as finished.
    CheckOfflineWin();
    CheckUpwardDownwardTiles();
    totalPlayers = match_->totalPlayers();
    currentTurn = match_->turn();
    GameObj::isLocal = false;
    mc->isMeReconnected = true;
    // A match that is over goes to the results and returns before setDice, so no new turn starts.
    if (match_->over()) {
        CompleteFinishOrder();
        ShowGameOverScreen("");
        return;
    }
    setDice();
}

// Sets one token's state and square without animation. Its flags follow the same rules as in
// PlaceTokensFromRules, but one token is handled at a time, so its old square has to be dealt with
// as well.
void GameController::CalculateRepositionPlayerScore(PlayerController* player, bool isActivated, int _score) {
    if (player == nullptr) return;
    tween::Kill(player->transform());
    player->activated = isActivated;
    player->score = isActivated ? _score : 0;
    player->isAtFinalPath = isActivated && _score > rules::kLastLoopScore;
    player->atFinalHome = isActivated && _score == rules::kHomeScore;
    // At this point boardPoint still holds the old square; it is overwritten only further down.
    playerToRemoveFromTile(player);
    const int square = rules::PathSquare(player->playerNumber, player->pieceNumber, isActivated ? _score : rules::kInBase);
    TileController* tile = tileAt(square);
    if (tile == nullptr) return;
    if (isActivated) CheckTilesContainsMorePlayer();
    tile->listOfPlayer.push_back(player);
    const engine::Vector3 at = tile->transform().position();
    player->transform().SetPosition({at.x, at.y, 0});
    if (!isActivated) player->transform().localScale = {1, 1, 1};
    player->boardPoint = square;
    // The square's count has changed, so sizes and offsets are worked out again, replacing the
    // centred position set above.
    CheckTilesContainsMorePlayer();
}

// Adds finishers ranked by the room to the local winner lists. The finish flag for each actor
// makes repeated calls record a finisher once.
void GameController::CheckOfflineWin() {
    MultiplayerController* mc = MultiplayerController::_instance;
    if (mc == nullptr || mc->offlineWinnerListByPhotonID.empty()) return;
    for (int actor : mc->offlineWinnerListByPhotonID) {
        if (actor == 0) break;
        bool* done = mc->PerActor(mc->finishStatusP1, mc->finishStatusP2, mc->finishStatusP3, mc->finishStatusP4, actor);
        if (done == nullptr || *done) continue;
        const int seat = mc->GetTurnIdByPhotonId(actor);
        // A seat that the rules don't show as finished is left unflagged, so a later call can
        // still record it.
        if (seat < 0 || seat >= match_->seats() || !match_->finished(seat)) continue;
        auto entry = playerFinishedJSON.find(ts::SeatKey(actor));
        const int rank = entry != playerFinishedJSON.end() ? entry->second.rank : 0;
        ReflectActiveStatus(actor);
        // Both lists grow together, because the results read them by the same position.
        winnerList.push_back(SeatEntry(seat));
        winnerTurnList.push_back(seat);
        *done = true;
        *mc->PerActor(mc->rankStatusP1, mc->rankStatusP2, mc->rankStatusP3, mc->rankStatusP4, actor) = rank;
        const PlayerController* token = getPlayer(0, playerColor[seat]);
        if (token != nullptr) ShowTrophy(token->playerNumber, rank);
        mc->WinPlayerRecords(seat < 4 && mc->isDummy[seat]);
    }
}
