/*
 * Maps progress to an eased value by computing only In curves and deriving the Out and InOut forms
 * by mirroring. Evaluate settles both ends itself, so the curves need not hit 0 and 1 exactly.
 */
#include "tween/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace tween {
namespace {
constexpr float kBack = 1.70158f;  // overshoot of about 10%

float OutBounce(float t) {
    // Since n is d squared, each piece is a parabola in d * t that meets the next at 1: at t = 2 /
    // d the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The In curve of the family that `ease` belongs to.
float In(Ease family, float t) {
    using engine::math::Pi;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        // Gives about 0.001 at t = 0, which Evaluate's early return hides.
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::InElastic: return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        default: return t;
    }
}
}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // The enumeration lists each family as In, Out, InOut.
    const int offset = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    // Integer division rounds down to the family's In entry: InOutCubic has offset 8, so 8 / 3 * 3
    // = 6 leads to InCubic, and 8 % 3 = 2 picks the InOut form.
    const auto family = static_cast<Ease>(static_cast<int>(Ease::InSine) + offset / 3 * 3);
    switch (offset % 3) {
        case 0: return In(family, t);
        case 1: return 1 - In(family, 1 - t);
        default: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
    }
}

}  // namespace tween
