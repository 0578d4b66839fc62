/*
 * Accumulates an angle in degrees and writes its cosine into the horizontal scale each frame;
 * negative values mirror the object.
 */
#include "match/effects/Rotate.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

void Rotate::Start() {
    angle = {0, 0, transform().localRotationZ};
    width_ = transform().localScale.x;
}

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * 100;
    transform().localScale.x = width_ * std::cos(angle.y * 0.017453293f);
}
