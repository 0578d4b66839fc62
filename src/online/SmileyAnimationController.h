#pragma once
// A thrown smiley's own animation: once it has landed it plays its loop
// three times (the clip calls CompletedLoop at the end of each pass) and
// then removes itself.

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class SmileyAnimationController : public engine::Behaviour {
public:
    static constexpr int kLoops = 3;

    engine::GameObject* _animObject = nullptr;
    int loopCounter = 0;

    void Awake() override;
    void Start() override;

    void ShowAnim();
    void CompletedLoop();
    void HideAnim();
};
