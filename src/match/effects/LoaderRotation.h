#pragma once
// The spinner of a loading screen: turns clockwise by 0.1 degree per loop of
// `_tweenTime` seconds while shown.

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class LoaderRotation : public engine::Behaviour {
public:
    static inline thread_local LoaderRotation* _obj = nullptr;

    engine::GameObject* _loader = nullptr;
    float _tweenTime = 0.001f;
    engine::Vector3 rot{0, 0, 359.9f};

    void Awake() override { _obj = this; }
    void OnDestroy() override;

    void StartRotate();
    void StopRotate();
};
