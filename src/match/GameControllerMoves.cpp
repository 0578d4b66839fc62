// A move played back: the tokens offered, the entry, the steps, the capture with its walk back, the finish.

#include "match/GameController.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/BoardHelpers.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"
#include "match/state/HexConverter.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using prefs::PlayerPrefs;
using namespace match;

namespace {
using rules::kHomeScore;
using rules::kLastLoopScore;
}  // namespace

// Asks the rules which tokens fit the throw, then takes one of three ways: no token commits an
// empty move, a forced choice moves at once, and anything else waits for a tap.
void GameController::movePlayerViaPlayer() {
    rules::Match::Pieces pieces;
    const int count = match_->MovablePieces(currentTurn, diceNum, pieces);
    std::vector<PlayerController*> movable;
    for (int i = 0; i < count; ++i) movable.push_back(getPlayer(pieces[i], playerColor[currentTurn]));
    if (movable.empty())
        CommitNoMove();
    else if (!checkAutomaticMove(movable))
        showActivePlayers(movable);
}

// The only movable token, or the first when all stand on one square.
bool GameController::checkAutomaticMove(const std::vector<PlayerController*>& movablePlayer) {
    const int piece = match_->AutomaticPiece(currentTurn, diceNum);
    // The rules name a piece number; it is matched against the offered tokens, and no match means
    // the player has to choose.
    for (PlayerController* p : movablePlayer)
        if (p->pieceNumber == piece) {
            moveOriginalPlayer(p);
            return true;
        }
    return false;
}

void GameController::showActivePlayers(std::vector<PlayerController*> movablePlayer) {
    const bool local = IsMode("LocalMode");
    stage_ = rules::TurnStage::AwaitingChoice;
    // Online only the device whose seat moves takes the tap.
    const bool tappable = !GameObj::isOnline || (GameObj::isLocal && currentTurn == 0);
    for (PlayerController* p : movablePlayer) {
        p->SetEnabled(tappable);
        if (local) {
            // In local mode the token's picture pulses; other modes show a pointer instead. A loop
            // count of -1 repeats until the tween is stopped.
            if (GameObject* image = p->gameObject().Find("Player"))
                tween::Scale(image->transform(), Vector3{1.1f, 1.1f, 1.1f}, 0.25f)
                    .SetEase(tween::Ease::Linear)
                    .SetLoops(-1, tween::LoopType::Yoyo);
        } else if (GameObject* pointer = p->gameObject().Find("Indicator")) {
            pointer->SetActive(true);
            AnimateIndicator(pointer);
        }
    }
    ResizeActivePlayers(movablePlayer);
    const MultiplayerController* mc = GameObj::isOnline ? MultiplayerController::_instance : nullptr;
    // Every device shows the bot's tokens, but just the master schedules its choice; otherwise
    // each device would play a move for the same seat.
    if (mc != nullptr && currentTurn >= 0 && currentTurn < 4 && mc->isDummy[currentTurn] &&
        online::RoomsClient().IsMasterClient())
        Invoke("MoveDummyPlayer", static_cast<float>(engine::Random::Range(2, 4)));
    // Comes last, when the stage is AwaitingChoice and the tokens are already on offer.
    if (GameObj::isOnline && MultiplayerController::_instance != nullptr) MultiplayerController::_instance->RetryEarlyMoves();
}

// Online the tap is handed to the multiplayer controller and no move is committed here; offline it
// moves the token directly.
void GameController::onPlayerClicked(GameObject* player) {
    if (player == nullptr) return;
    if (GameObj::isOnline) {
        if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->onPlayerClicked(player);
        return;
    }
    if (auto* p = player->GetComponent<PlayerController>()) moveOriginalPlayer(p);
}

void GameController::moveOriginalPlayer(PlayerController* player) {
    if (player == nullptr) return;
    // Stage and highlights change before the move is committed, so the other tokens are no longer
    // on offer once this one sets off.
    stage_ = rules::TurnStage::Moving;
    deactiveAllPlayers();
    if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->isResettime = true;
    CommitMove(player);
}

// The rules decide the whole move up front and the result is kept in move_; what follows on the
// board just plays it back. A refused move is logged and leaves move_, animating_ and the token
// untouched. The token must not be null.
void GameController::CommitMove(PlayerController* token) {
    auto result = match_->Apply(currentTurn, diceNum, token->pieceNumber);
    if (!result) {
        engine::LogError("move refused: seat ", currentTurn, " throw ", diceNum, " piece ", token->pieceNumber);
        return;
    }
    move_ = *result;
    // RemovePlayer reads this to tell whether a removed seat owns the token in motion.
    animating_ = token;
    if (move_.entered)
        setPlayerToOrigin(token);
    else
        calculatePlayerScore(token, 1);
}

// The rules hear about a turn without a move as well, with piece -1. There is no tween to wait
// for, so the end of the move is reported directly.
void GameController::CommitNoMove() {
    stage_ = rules::TurnStage::Moving;
    if (auto result = match_->Apply(currentTurn, diceNum, -1))
        move_ = *result;
    else
        engine::LogError("no move refused: seat ", currentTurn, " throw ", diceNum);
    playerAnimationCompleted(nullptr);
}

void GameController::setPlayerToOrigin(PlayerController* player) {
    player->activated = true;
    // The token is looked up through its old boardPoint, so it has to leave the base square before
    // the entry square is stored.
    playerToRemoveFromTile(player);
    player->boardPoint = move_.walk[0];
    tileAt(player->boardPoint)->listOfPlayer.push_back(player);
    playAnimationToOrigin(player);
}

void GameController::playAnimationToOrigin(PlayerController* player) {
    if (Audio() != nullptr) Audio()->PlayActiveSound();
    // The move ends when the token arrives; the resize in local mode runs on beside it and is not
    // waited for.
    tween::Move(player->transform(), tileAt(player->boardPoint)->transform().position(), 0.3f).OnComplete([this, player] {
        if (IsMode("LocalMode"))
            if (GameObject* image = player->gameObject().Find("Player"))
                tween::SizeDelta(image->transform(), Vector2{tokenOnBoardWidthHeight, tokenOnBoardWidthHeight}, 0.15f);
        playerAnimationCompleted(player);
    });
}

// The stored choice counts offline only; online the tokens always take the normal steps.
bool GameController::IsFastMove() const {
    return IsOfflineMode() && (PlayerPrefs::GetInt("IsFastMove") == 1 || IsFirstTime());
}

// Plays one step per call and is called again by the tween's completion. A walk of three squares
// runs with currMovePt 1, 2 and 3, and the call with 4 finds the walk used up and ends the move.
void GameController::calculatePlayerScore(PlayerController* player, int currMovePt) {
    playerLastBoardPoint = player->boardPoint;
    if (currMovePt > move_.walk.size()) {
        // A move that ends in the home column or at home is not on a safe square.
        if (player->boardPoint < rules::kLoopLength && tileAt(player->boardPoint)->isStop && Audio() != nullptr)
            Audio()->PlaySafeSound();
        playerAnimationCompleted(player);
        return;
    }
    if (Audio() != nullptr) {
        if (!IsFastMove())
            Audio()->PlayJumpSound();
        else if (fastSoundBool) {
            // The flag is cleared on the first step, so a fast move makes one sound instead of one
            // per square.
            fastSoundBool = false;
            Audio()->PlayFastMoveSound();
        }
    }
    CheckTilesContainsMorePlayer();
    // The score grows with every square, not by the whole throw, so the two flags below turn on at
    // the very step that crosses their limit.
    player->score += 1;
    if (player->score > kLastLoopScore) player->isAtFinalPath = true;
    if (player->score == kHomeScore) player->atFinalHome = true;
    const int next = move_.walk[currMovePt - 1];
    // Leaving the old square relies on boardPoint still naming it, so the new value is stored two
    // lines later.
    playerToRemoveFromTile(player);
    tileAt(next)->listOfPlayer.push_back(player);
    player->boardPoint = next;
    playAnimationOfMove(player, next, currMovePt, playerLastBoardPoint);

    if (player->atFinalHome) {
        // The tween to the home square has just begun, so the shake runs alongside it, and the
        // tokens sharing squares are looked at again when it ends.
        if (GameObject* image = player->gameObject().Find("Player"))
            tween::ShakeScale(image->transform(), 0.9f, 1.f, 10, 90.f, true).OnComplete([this] {
                CheckTilesContainsMorePlayer();
            });
    } else {
        // In the home column the dot is white; on the loop it takes the token's own colour.
        const engine::Color dot = HexConverter::ColorStringToColor(player->isAtFinalPath ? "WHITE" : player->color);
        StartCoroutine(tileAt(next)->DoDotEffectWithDelay(dot, 0.2f, 0.1f));
    }
}

void GameController::playAnimationOfMove(PlayerController* p, int currBoardPt, int currPt, int) {
    const Vector3 target = tileAt(currBoardPt)->transform().position();
    auto next = [this, p, currPt] { calculatePlayerScore(p, currPt + 1); };
    if (IsFastMove()) {
        // Fast steps get shorter for long throws, which keeps the total close: a 3 takes 3 * 0.07
        // = 0.21 seconds and a 6 takes 6 * 0.05 = 0.30.
        tween::Move(p->transform(), target, diceNum < 4 ? 0.07f : 0.05f).SetEase(tween::Ease::Linear).OnComplete(next);
    } else {
        tween::Jump(p->transform(), target, p->jumpFactor, 1, _jumpTime).OnComplete(next);
    }
}

// Takes the token off the list of the square named by its boardPoint, matching by player and piece
// number. It gives null when the token is not listed there, which callers here ignore.
PlayerController* GameController::playerToRemoveFromTile(PlayerController* currPlayer) {
    auto& list = tileAt(currPlayer->boardPoint)->listOfPlayer;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->playerNumber == currPlayer->playerNumber && (*it)->pieceNumber == currPlayer->pieceNumber) {
            PlayerController* found = *it;
            list.erase(it);
            return found;
        }
    }
    return nullptr;
}

// Tells whether this one token got home; whether the seat has finished is a matter for
// move_.seatFinished.
bool GameController::checkForWin(PlayerController* player) {
    if (!player->atFinalHome) return false;
    if (Audio() != nullptr) Audio()->PlaySuccessSound();
    return true;
}

const GameObj::player& GameController::SeatEntry(int seat) const {
    // A shared empty entry stands in when no player fits, so a reference can be returned in every
    // case.
    static thread_local GameObj::player none;
    PlayerController* first = seat >= 0 && seat < static_cast<int>(playerColor.size()) ? getPlayer(0, playerColor[seat])
                                                                                        : nullptr;
    int index = first != nullptr ? first->playerNumber - 1 : -1;
    // In a two-seat local match the second seat reads entry 1 whatever number its tokens carry.
    if (IsMode("LocalMode") && numOfPlayer == 2 && seat == 1) index = 1;
    if (index < 0 || index >= static_cast<int>(GameObj::playerData.size())) return none;
    return GameObj::playerData[index];
}

// Ranks start at 1 and the sprites at 0, so first place shows winTrophy[0]; a rank outside 1 to 4
// shows nothing.
void GameController::ShowTrophy(int corner, int rank) {
    if (WinnerTrophy == nullptr || rank < 1 || rank > 4) return;
    GameObject* trophy = WinnerTrophy->Find("Winner" + std::to_string(corner));
    if (trophy == nullptr) return;
    trophy->SetActive(true);
    if (auto* image = trophy->GetComponent<ui::Image>()) image->sprite = winTrophy[rank - 1];
}

// The rules' finish order, the seats still playing after the finishers.
void GameController::CompleteFinishOrder() {
    // Started from empty, because CheckForPlayerWin may already have added some finishers, who
    // would otherwise appear twice.
    winnerList.clear();
    for (int seat : match_->finishOrder()) winnerList.push_back(SeatEntry(seat));
}

// Returns whether the match is over, not whether the seat finished: a finish with play still going
// on is recorded here and gives false. For a computer player nothing is recorded.
bool GameController::CheckForPlayerWin(bool isCompPlayer) {
    if (!move_.seatFinished) return false;
    if (isCompPlayer) return move_.matchOver;
    MultiplayerController* mc = MultiplayerController::_instance;
    if (mc != nullptr) ReflectActiveStatus(mc->GetPhotonIdByTurn(currentTurn));
    totalPlayers = match_->totalPlayers();
    winnerList.push_back(SeatEntry(currentTurn));
    winnerTurnList.push_back(currentTurn);
    // The seat was just added, so the list's size is its rank: the first finisher gets 1.
    ShowTrophy(GetCurrentPlayerNumber(), static_cast<int>(winnerList.size()));
    if (mc != nullptr && GameObj::isOnline) {
        const int actor = mc->GetPhotonIdByTurn(currentTurn);
        if (bool* done = mc->PerActor(mc->finishStatusP1, mc->finishStatusP2, mc->finishStatusP3, mc->finishStatusP4, actor)) {
            *done = true;
            *mc->PerActor(mc->rankStatusP1, mc->rankStatusP2, mc->rankStatusP3, mc->rankStatusP4, actor) =
                static_cast<int>(winnerList.size());
        }
        mc->SetFinishStatusInRoom();
    }
    if (mc != nullptr) mc->WinPlayerRecords(currentTurn >= 0 && currentTurn < 4 && mc->isDummy[currentTurn]);
    // Must follow the trophy and the rank, which both read the list's size. In a two-seat match an
    // earlier call would make it 2 and rank the winner second.
    if (move_.matchOver) CompleteFinishOrder();
    // Reached just on the device whose own player finished, so each device reports its own win.
    if (mc != nullptr && GameObj::isOnline && GameObj::isLocal && currentTurn == 0) {
        mc->SetPositionsInRoom();
        mc->isMeWon = true;
        // Fewer finishers ahead leave more to gain: with totalPlayers at 3 the count grows by 4.
        GameObj::winCount += totalPlayers + 1;
        mc->MakeTurn(true, 0, 0, false, false, true);
    }
    return move_.matchOver;
}

bool GameController::checkForCurrentPlayerAllWin() const {
    return currentTurn >= 0 && currentTurn < match_->seats() && match_->finished(currentTurn);
}

// The committed move's capture: its victim leaves the square and walks back.
bool GameController::checkPlayerKillOtherPlayer(PlayerController*) {
    if (!move_.captured()) return false;
    PlayerController* captured = getPlayer(move_.victimPiece, playerColor[move_.victimSeat]);
    // Done while boardPoint still names the square of the capture, before the walk back changes
    // it.
    playerToRemoveFromTile(captured);
    if (Audio() != nullptr) Audio()->PlayKillSound();
    // From here the victim is the token in motion. Removing its seat during the walk counts as an
    // interrupted move, while removing the capturing seat lets the walk run to its end.
    animating_ = captured;
    playAnimationBackToHome(captured);
    // True tells the caller that the move is not over yet; the walk back reports its end later.
    return true;
}

// Goes back one square per call, each tween starting the next, until the score is 0, and then
// makes the last hop to the base. The squares passed do not list the token; it is listed again
// once it is back in base.
void GameController::playAnimationBackToHome(PlayerController* player) {
    const rules::SquareRun& walk = move_.victimWalk;
    if (player->score > 0) {
        player->score -= 1;
        // With a score of 5 and a walk of 6 squares, the score drops to 4 and the index is 6 - 2 -
        // 4 = 0. At score 0 the index is 4, which leaves the last entry, 5, for the base square.
        player->boardPoint = walk[walk.size() - 2 - player->score];
        tween::Move(player->transform(), tileAt(player->boardPoint)->transform().position(), 0.025f)
            .OnComplete([this, player] { playAnimationBackToHome(player); });
        return;
    }
    player->activated = false;
    player->boardPoint = walk.back();
    tileAt(player->boardPoint)->listOfPlayer.push_back(player);
    player->score = 0;
    player->transform().localScale = {1, 1, 1};
    tween::Move(player->transform(), tileAt(player->boardPoint)->transform().position(), 0.2f).OnComplete([this, player] {
        if (Audio() != nullptr) Audio()->StopKillSound();
        if (IsMode("LocalMode"))
            if (GameObject* image = player->gameObject().Find("Player"))
                tween::SizeDelta(image->transform(), Vector2{tokenWidthHeight, tokenWidthHeight}, 0.15f);
        // The end is reported without a token, as it is for a turn without a move.
        playerAnimationCompleted(nullptr);
    });
}

void GameController::ReflectActiveStatus(int _photonID) {
    if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->SetActorActive(_photonID, false);
}
