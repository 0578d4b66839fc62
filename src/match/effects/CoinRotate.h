#pragma once
// A coin picture that flips twice, then flies its child coins one by one to
// (`_targetX`, `_targetY`), each fading up and back while it flies.

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class CoinRotate : public engine::Behaviour {
public:
    float flipTime = 0.05f;  // seconds per half flip
    int rotateCount = 1;
    int totalRotateCount = 2;
    engine::GameObject* Target = nullptr;
    engine::Vector2 _targetPosition;
    int currentChild = 0;
    float _targetX = 0, _targetY = 0;

    void Awake() override;
    void Start() override;

    void StartRotate();
    void RotateCoin();
    void StartMoveCoins();
};
