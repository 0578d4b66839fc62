#pragma once
// Shakes the local scale (x and y) around its start value: `vibrato` random
// offsets reached one after another and then the start value again. Each
// offset has length `strength` (shrinking linearly towards the end with
// `fadeOut`) and a direction that turns from the previous one by half a turn
// plus a random angle within ±`randomness` degrees. The offsets come from the
// device's random generator when the shake starts.

#include <vector>

#include "engine/Math.h"
#include "tween/TweenDriver.h"

namespace engine {
class RectTransform;
}

namespace tween {

class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(engine::RectTransform& transform, float strength, int vibrato, float randomness, bool fadeOut);
    void Start() override;
    void Apply(double loop, float eased) override;

private:
    engine::RectTransform* transform_;
    float strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    engine::Vector3 start_;
    std::vector<engine::Vector2> points_;  // offsets, first and last zero
};

}  // namespace tween
