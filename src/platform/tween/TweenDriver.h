#pragma once
// The property side of a tween: reads the start value when the tween starts
// and writes values along the way. Tween (the timing side) calls Apply with
// `loop` whole changes already made (incremental loops) plus `eased` of one.

namespace tween {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Start() = 0;
    virtual void Apply(double loop, float eased) = 0;
};

}  // namespace tween
