#pragma once
// Shakes its object with a jitter that decays each frame, then puts it back.
// On the flat canvas the jitter moves the object within a circle and turns
// it about the screen's axis.

#include "engine/Behaviour.h"
#include "engine/Math.h"

class ShakeScript : public engine::Behaviour {
public:
    float shakeStrength = 0.1f;
    float shakeDecay = 0.005f;
    float shake_intensity = 0;
    engine::Vector2 originPosition;
    float originRotation = 0;  // degrees

    // One step at once, then one a frame until the jitter has decayed.
    void Shake();

private:
    engine::Routine ShakeIt();
};
