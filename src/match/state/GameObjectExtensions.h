#pragma once
// Whether a scene object is shown: active itself and under every parent.

namespace engine {
class GameObject;
}

class GameObjectExtensions {
public:
    static bool GetActive(const engine::GameObject* target);
};
