#pragma once
// The property side of a tween: reads the start value when the tween starts
// and writes values along the way. Tween (the timing side) calls Apply with
// `loop` whole changes already made (incremental loops) plus `eased` of one.

#include "engine/Math.h"

namespace tween {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Start() = 0;
    virtual void Apply(double loop, float eased) = 0;
};

// The value `k` changes past `start` towards `end`; exactly `end` at 1.
template <class T> T Along(const T& start, const T& end, double k) {
    return k == 1 ? end : engine::math::Lerp(start, end, static_cast<float>(k));
}

}  // namespace tween
