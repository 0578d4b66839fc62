#pragma once
// One square of the board and the tokens standing on it, in arrival order.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class PlayerController;

class TileController : public engine::Behaviour {
public:
    bool isStop = false;      // safe square
    bool isHomePath = false;  // read by the computer's scoring
    bool isHome = false;
    bool isFinalBox = false;
    bool isDotEffect = false;
    std::vector<PlayerController*> listOfPlayer;

    void Awake() override;
    std::string getTileName() const;

    // Flashes the square's dot in `_color` after `_delay`, over `_tweenTime`.
    engine::Routine DoDotEffectWithDelay(engine::Color _color, float _delay, float _tweenTime);
    void HideDotEffect();
    void DoDotEffect(engine::Color _color, float _delay);
};
