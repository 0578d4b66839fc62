#pragma once
// One token: its set, its squares and where it stands on its path.

#include <string>

#include "engine/Behaviour.h"

class GameController;

class PlayerController : public engine::Behaviour {
public:
    int playerNumber = 0;  // board corner 1..4 of the token's set
    int pieceNumber = 0;   // 0..3 within the set
    int homeAt = 0;
    int startAt = 0;
    int finalHomeStartAt = 0;
    int finalHomeAt = 0;
    int boardPoint = 0;
    int score = 0;  // steps made from startAt, 0..56
    bool activated = false;
    bool isAtFinalPath = false;
    bool atFinalHome = false;
    int playerTotalMoves = 0;  // the seat's forced-six counter as the rules keep it; token 0 only
    std::string color;
    float jumpFactor = 25;
    GameController* gameController = nullptr;

    void setGameController(GameController* controller) { gameController = controller; }
    // Ignores taps until the token is offered for a choice.
    void Start() override { SetEnabled(false); }
    bool OnPointerClick(const engine::PointerEvent& eventData) override;
};
