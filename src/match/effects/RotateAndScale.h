#pragma once
// Pulses a target object and turns it steadily, one turn a second, without
// end, from 1 s after its first frame.

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class RotateAndScale : public engine::Behaviour {
public:
    engine::GameObject* _obj = nullptr;

    void Awake() override;
    void Start() override { Invoke("AnimateNow", 1); }

    void AnimateNow();
    void ShowActivePlayers();
};
