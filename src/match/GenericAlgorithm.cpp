/*
 * Chooses the token a seat should move by passing the candidates and the current throw to the
 * rules model. A choice begins with initGenericAlgorithm, which stores the candidates and clears
 * both marks; the scoring calls then hand the marks to the rules and copy them back.
 */
#include "match/GenericAlgorithm.h"

#include <algorithm>
#include <array>

#include "match/GameController.h"
#include "match/PlayerController.h"
#include "match/rules/ComputerPlayer.h"

void GenericAlgorithm::initGenericAlgorithm(std::vector<PlayerController*> ActivePlayer) {
    activePlayers = std::move(ActivePlayer);
    isKilling = false;
    isWin = false;
}

// The candidates are tokens of one seat, at most four.
int GenericAlgorithm::getBestPlayerPieceToMove() {
    // An empty list answers 0, which is also a valid piece number, so callers should have
    // candidates before asking.
    if (activePlayers.empty()) return 0;
    std::array<int, rules::kPieces> pieces{};
    const int count = std::min(static_cast<int>(activePlayers.size()), rules::kPieces);
    for (int i = 0; i < count; ++i) pieces[i] = activePlayers[i]->pieceNumber;
    rules::ChoiceMarks marks{isKilling, isWin};
    // The first candidate stands for the seat of them all.
    const int chosen = rules::ChooseAmong(gameController->match(), Seat(activePlayers.front()), gameController->diceNum,
                                          pieces.data(), count, marks);
    isKilling = marks.capture;
    isWin = marks.homeColumn;
    return chosen;
}

int GenericAlgorithm::calculateScore(PlayerController* p) {
    rules::ChoiceMarks marks{isKilling, isWin};
    const int score =
        rules::ScoreMove(gameController->match(), Seat(p), p->pieceNumber, gameController->diceNum, marks);
    isKilling = marks.capture;
    isWin = marks.homeColumn;
    return score;
}

// playerNumber is a board corner, while the rules count seats: with two players, corner 3 holds
// the second seat.
int GenericAlgorithm::Seat(const PlayerController* p) const { return gameController->match().seatAt(p->playerNumber); }
