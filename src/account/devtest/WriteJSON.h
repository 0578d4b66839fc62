#pragma once
// A developer's placeholder component: its first frame does nothing.

#include "engine/Behaviour.h"

class WriteJSON : public engine::Behaviour {
public:
    void Start() override {}
};
