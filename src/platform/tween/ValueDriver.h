#pragma once
// A driver for one value reached through a getter and a setter; the value
// moves along the straight line from start to end (and beyond it, for eases
// that overshoot and for incremental loops).

#include <functional>
#include <utility>

#include "tween/TweenDriver.h"

namespace tween {

template <class T>
class ValueDriver final : public TweenDriver {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts the start and end once the start is read (the shortest way round
    // for rotations).
    using Route = std::function<void(T& start, T& end)>;

    ValueDriver(Getter get, Setter set, T end, Route route = {})
        : get_(std::move(get)), set_(std::move(set)), route_(std::move(route)), end_(end) {}

    void Start() override {
        start_ = get_();
        if (route_) route_(start_, end_);
    }
    void Apply(double loop, float eased) override {
        set_(Along(start_, end_, loop + eased));
    }

private:
    Getter get_;
    Setter set_;
    Route route_;
    T start_{};
    T end_;
};

}  // namespace tween
