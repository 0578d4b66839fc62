#pragma once
// A five-dot loading animation: the dots enter from the left one every
// 0.25 s and line up, leave to the right, jump back and start again. A dot
// is a child of `_dotContainer` named with a three-character prefix and its
// number 1..5.

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class CustomLoader : public engine::Behaviour {
public:
    engine::GameObject* _dotContainer = nullptr;
    int repeatCount = 0;
    std::string _location = "center";

    void Awake() override;
    void Start() override;

    void TestRepeat();
    void StartLoading(int _dotIndex);
    void MoveToCenter(engine::GameObject* _obj);
    void MoveToRight(engine::GameObject* _obj);
    void ResetToLeft(engine::GameObject* _obj);

private:
    // The number in the dot's name after its prefix; 0 when there is none.
    static int DotNumber(const engine::GameObject* dot);
};
