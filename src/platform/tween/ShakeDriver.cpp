/*
 * Start draws a random path of scale offsets and Apply walks it by eased progress, so Start must
 * come first. The path stays fixed until the next Start, and equal progress gives equal scale.
 */
#include "tween/ShakeDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/RectTransform.h"

namespace tween {

ShakeDriver::ShakeDriver(engine::RectTransform& transform, float strength, int vibrato, float randomness,
                         bool fadeOut)
    : transform_(&transform),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      fadeOut_(fadeOut) {}

void ShakeDriver::Start() {
    start_ = transform_->localScale;
    // Assigning drops the path of an earlier start and begins at rest.
    points_.assign(1, {0, 0});
    float angle = engine::Random::Range(0.f, 360.f);
    for (int i = 0; i < vibrato_; ++i) {
        if (i > 0) angle += 180 + engine::Random::Range(-randomness_, randomness_);
        // With strength 1, vibrato 4 and fading, the lengths are 1, 0.75, 0.5 and 0.25.
        float length = fadeOut_ ? strength_ * static_cast<float>(vibrato_ - i) / vibrato_ : strength_;
        float rad = angle * engine::math::Pi / 180;
        points_.push_back({std::cos(rad) * length, std::sin(rad) * length});
    }
    points_.push_back({0, 0});
}

void ShakeDriver::Apply(double /*loop*/, float eased) {
    const float segments = static_cast<float>(points_.size() - 1);
    const float at = std::clamp(eased, 0.f, 1.f) * segments;
    // At eased 1 the index would be the last point; the cap keeps i + 1 in range, and the blend
    // weight of 1 lands on the closing zero offset.
    const auto i = std::min(static_cast<std::size_t>(at), points_.size() - 2);
    const engine::Vector2 offset = engine::math::Lerp(points_[i], points_[i + 1], at - static_cast<float>(i));
    transform_->localScale = {start_.x + offset.x, start_.y + offset.y, start_.z};
}

}  // namespace tween
