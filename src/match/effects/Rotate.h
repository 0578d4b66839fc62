#pragma once
// Spins its object about the vertical axis at 100 degrees a second. On the
// flat canvas the turn shows as the object's width following the cosine of
// its angle.

#include "engine/Behaviour.h"
#include "engine/Math.h"

class Rotate : public engine::Behaviour {
public:
    engine::Vector3 angle;  // Euler angles, degrees

    void Start() override;
    void Update() override;

private:
    float width_ = 1;  // the horizontal scale at rest
};
