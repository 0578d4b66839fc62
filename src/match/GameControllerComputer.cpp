// The computer seats: their roll and their choice of token.

#include "match/GameController.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "match/AnimationController.h"
#include "match/BoardHelpers.h"
#include "match/DiceController.h"
#include "match/GenericAlgorithm.h"
#include "match/PlayerController.h"
#include "match/rules/Board.h"
#include "match/rules/ComputerPlayer.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"

using namespace match;

void GameController::DiceAnimation() { RollOwnDie(false); }

// The seat to move's die shown and rolled by code; `isDummy`: a bot's roll.
void GameController::RollOwnDie(bool isDummy) {
    const int corner = GetCurrentPlayerNumber();
    if (corner < 1 || dices[corner - 1] == nullptr) return;
    auto* dc = dices[corner - 1]->GetComponent<DiceController>();
    if (dc == nullptr || dc->animController == nullptr) return;
    dc->animController->SetActive(true);
    if (auto* roll = dc->animController->GetComponent<AnimationController>()) roll->onDiceClicked(isDummy);
}

int GameController::SelectPieceViaGA(const std::string& color) {
    rules::Match::Pieces pieces;
    const int count = rules::CandidatePieces(*match_, currentTurn, diceNum, pieces);
    if (count == 0) return 0;
    if (count == 1) return pieces[0];
    std::vector<PlayerController*> candidates;
    for (int i = 0; i < count; ++i) candidates.push_back(getPlayer(pieces[i], color));
    genericAlgo->initGenericAlgorithm(candidates);
    return genericAlgo->getBestPlayerPieceToMove();
}

// A six brings out the lowest token in base whatever the choice; otherwise
// the chosen token moves if the throw fits it.
bool GameController::movePlayerViaComputer(int pieceNum, int number, const std::string& color) {
    int piece = rules::LowestBasePiece(*match_, currentTurn, number);
    if (piece < 0 && pieceNum >= 0 && pieceNum < rules::kPieces && match_->CanMove(currentTurn, pieceNum, number))
        piece = pieceNum;
    PlayerController* token = piece >= 0 ? getPlayer(piece, color) : nullptr;
    if (token == nullptr)
        CommitNoMove();
    else
        CommitMove(token);
    return true;
}

// The master plays a bot seat: its drawn value on the hidden face, then its roll.
void GameController::BotMove() {
    const int corner = GetCurrentPlayerNumber();
    if (corner < 1 || dices[corner - 1] == nullptr) return;
    if (auto* dc = dices[corner - 1]->GetComponent<DiceController>()) dc->setDiceFace();
    Invoke("BotDiceAnimation", 0.5f);
}

void GameController::BotDiceAnimation() { RollOwnDie(true); }

void GameController::MoveDummyPlayer() {
    if (MultiplayerController* mc = MultiplayerController::_instance)
        mc->MakeDummyTurn(false, 0, DummyPlayerSelect(), false, true, false);
}

int GameController::DummyPlayerSelect() {
    const int chosen = SelectPieceViaGA(playerColor[currentTurn]);
    const int base = SelectGenericDummyPlayerViaGA(chosen, diceNum, playerColor[currentTurn]);
    return base >= 0 && base < rules::kPieces ? base : chosen;
}

int GameController::SelectGenericDummyPlayerViaGA(int, int number, const std::string&) {
    return rules::LowestBasePiece(*match_, currentTurn, number);
}
