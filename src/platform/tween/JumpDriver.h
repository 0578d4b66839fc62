#pragma once
// A move to a world position in hops: the eased progress carries the object
// along the straight line, and each of `jumps` equal shares of it lifts the
// object on a parabola `power` units high (canvas y up).

#include "engine/Math.h"
#include "tween/TweenDriver.h"

namespace engine {
class RectTransform;
}

namespace tween {

class JumpDriver final : public TweenDriver {
public:
    JumpDriver(engine::RectTransform& transform, engine::Vector3 end, float power, int jumps);
    void Start() override;
    void Apply(double loop, float eased) override;

private:
    engine::RectTransform* transform_;
    engine::Vector3 start_;
    engine::Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace tween
