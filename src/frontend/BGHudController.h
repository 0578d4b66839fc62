#pragma once
// A backdrop that only the scene editor shows: hidden on its first frame.

#include "engine/Behaviour.h"

class BGHudController : public engine::Behaviour {
public:
    void Start() override;
};
