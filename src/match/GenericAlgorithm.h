#pragma once
// The computer's and the bot seats' scoring of the tokens that can use a
// throw, on the board's rules model; the marks carry over the candidates of
// one choice.

#include <vector>

#include "engine/Behaviour.h"

class GameController;
class PlayerController;

class GenericAlgorithm : public engine::Behaviour {
public:
    std::vector<PlayerController*> activePlayers;
    GameController* gameController = nullptr;
    bool isKilling = false;  // a candidate of this choice would capture
    bool isWin = false;      // a candidate of this choice would reach the home path

    void setGameControllerReference(GameController* controller) { gameController = controller; }
    void initGenericAlgorithm(std::vector<PlayerController*> ActivePlayer);
    // The pieceNumber of the best candidate; ties keep the earlier one.
    int getBestPlayerPieceToMove();
    int calculateScore(PlayerController* p);

private:
    int Seat(const PlayerController* p) const;
};
