#pragma once
// One running tween: the timing side (delay, duration, loops, ease, callbacks)
// over a TweenDriver. Game code reaches tweens through TweenHandle; the
// semantics are listed in Tweens.h.

#include <functional>
#include <memory>

#include "tween/Ease.h"
#include "tween/Target.h"
#include "tween/TweenDriver.h"

namespace tween {

enum class LoopType {
    Restart,      // each loop runs from the start value again
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop adds the whole change again
};

// Seconds to ticks of the fixed step; negative and NaN give 0. Unlike
// engine::Time::SecondsToTicks this keeps fractions, so that loops shorter
// than a step still run at their own pace.
double TicksOf(float seconds);

class Tween {
public:
    struct Settings {
        Ease ease = kDefaultEase;
        double delayTicks = 0;
        int loops = 1;  // -1: endless
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
    };

    Tween(Target target, std::unique_ptr<TweenDriver> driver, double durationTicks);

    Settings settings;

    const Target& target() const { return target_; }
    // Not killed, not complete, and its target still exists.
    bool active() const { return !dead_ && target_.exists(); }
    bool dead() const { return dead_; }

    // One tween pass: `ticks` more of its own time.
    void Advance(double ticks);
    // Stops it; with `complete` it first jumps to its final value and runs
    // its completion (a tween still in its delay reads its start value then).
    void Kill(bool complete);

private:
    void Begin();
    void Show(long loop, double t);
    void Finish();
    void ReportLoopsUpTo(long loops);
    void Notify(const std::function<void()>& fn);

    Target target_;
    std::unique_ptr<TweenDriver> driver_;
    double durationTicks_;
    double elapsed_ = 0;  // ticks since it was made, delay included
    long loopsReported_ = 0;
    bool started_ = false;
    bool finishing_ = false;
    bool dead_ = false;
};

}  // namespace tween
