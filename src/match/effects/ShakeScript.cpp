/*
 * Records the rest pose, then lets a coroutine offset the object from that pose, never from the
 * previous step, until the intensity is used up.
 */
#include "match/effects/ShakeScript.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}

void ShakeScript::Shake() {
    originPosition = transform().anchoredPosition;
    originRotation = transform().localRotationZ;
    shake_intensity = shakeStrength;
    StartCoroutine(ShakeIt());
}

engine::Routine ShakeScript::ShakeIt() {
    while (shake_intensity > 0) {
        // A point in the unit circle, drawn evenly.
        const float angle = engine::Random::Range(0.f, 6.2831853f);
        // The root evens out the density: a quarter of the draws fall within half the radius,
        // which is a quarter of the area.
        const float radius = std::sqrt(engine::Random::value());
        transform().anchoredPosition = originPosition + engine::Vector2{std::cos(angle), std::sin(angle)} *
                                                            (radius * shake_intensity);
        transform().localRotationZ =
            originRotation + engine::Random::Range(-shake_intensity, shake_intensity) * 0.2f * kRadiansToDegrees;
        // From 0.1 in steps of 0.005 the shake lasts about 20 frames.
        shake_intensity -= shakeDecay;
        co_await engine::NextFrame();
    }
    transform().anchoredPosition = originPosition;
    transform().localRotationZ = originRotation;
}
