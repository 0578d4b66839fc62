#include "match/GenericAlgorithm.h"

#include "match/GameController.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"

using rules::kLoopLength;

void GenericAlgorithm::initGenericAlgorithm(std::vector<PlayerController*> ActivePlayer) {
    activePlayers = std::move(ActivePlayer);
    isKilling = false;
    isWin = false;
}

int GenericAlgorithm::getBestPlayerPieceToMove() {
    if (activePlayers.empty()) return 0;
    int best = -10;
    PlayerController* chosen = activePlayers.front();
    for (PlayerController* p : activePlayers) {
        const int s = calculateScore(p);
        if (s > best) {
            best = s;
            chosen = p;
        }
    }
    return chosen->pieceNumber;
}

int GenericAlgorithm::calculateScore(PlayerController* p) {
    if (isKilling || isWin) return 0;
    if (p->atFinalHome) return -9;
    const int d = gameController->diceNum;
    const int landing = (p->boardPoint + d) % kLoopLength;
    TileController* L = gameController->tileAt(landing);
    int score = 0;

    if (!L->listOfPlayer.empty() && !L->isStop && L->listOfPlayer.front()->playerNumber != p->playerNumber &&
        !p->isAtFinalPath) {
        score += 6;
        isKilling = true;
    }
    if (p->score + d > 56) return -7;
    if (p->score + d >= 51 && p->score + d <= 55 && L->isHomePath) {
        score += 4;
        isWin = true;
    }
    bool safeLanding = false;
    if (L->isStop) {
        if (p->score >= 1) score += 3;
        if (p->score > 0) safeLanding = true;
    }
    if (!gameController->tileAt(p->boardPoint)->isStop) {
        for (int i = 0; i <= 6; ++i) {
            if (p->score + d + i > 49) continue;
            TileController* ahead = gameController->tileAt((p->boardPoint + d + i) % kLoopLength);
            if (!ahead->isStop && !ahead->listOfPlayer.empty() &&
                ahead->listOfPlayer.front()->playerNumber != p->playerNumber && !safeLanding)
                score += 1;
        }
    }
    for (int k = 1; k <= 6; ++k) {
        if (isKilling || isWin || safeLanding || p->score + d > 49) continue;
        TileController* behind = gameController->tileAt(((landing - k) % kLoopLength + kLoopLength) % kLoopLength);
        if (!behind->listOfPlayer.empty() && behind->listOfPlayer.front()->color != p->color) score -= k;
    }
    if (p->score > 0) score += 1;
    return score;
}
