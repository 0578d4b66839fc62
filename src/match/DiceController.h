#pragma once
// A corner's die face: shows the result of a throw. A tap on the face does
// nothing: the face only shows a throw already rolled, and one throw is
// rolled once.

#include <array>

#include "engine/Behaviour.h"
#include "media/Sprite.h"

namespace ui {
class Image;
}

class GameController;

class DiceController : public engine::Behaviour {
public:
    using Faces = std::array<media::SpritePtr, 6>;
    Faces blueDiceImages{}, redDiceImages{}, greenDiceImages{}, yellowDiceImages{};
    ui::Image* diceSprite = nullptr;
    engine::GameObject* animController = nullptr;  // the corner's animated die
    GameController* gameController = nullptr;
    int currentPlayer = 1;

    void Start() override;
    // The die waits for its roll: face hidden, animated die shown.
    void setIdleAnimation();
    void setDice() { setIdleAnimation(); }
    void setGameControllerReference(GameController* controller) { gameController = controller; }
    void setDiceFace();
    media::SpritePtr getDiceSprite(int value) const;
    void animationCompleted();
};
