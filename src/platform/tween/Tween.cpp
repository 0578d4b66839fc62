#include "tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Time.h"

namespace tween {
namespace {
// The engine's tolerance for "time reached" (Time.h): 0.1 s is six ticks.
constexpr double kEpsilon = 1e-4;
}  // namespace

double TicksOf(float seconds) {
    return seconds > 0 ? static_cast<double>(seconds) * engine::Time::kTicksPerSecond : 0.0;
}

Tween::Tween(Target target, std::unique_ptr<TweenDriver> driver, double durationTicks)
    : target_(std::move(target)), driver_(std::move(driver)), durationTicks_(durationTicks) {}

void Tween::Advance(double ticks) {
    if (dead_) return;
    elapsed_ += ticks;
    if (!started_) {
        if (elapsed_ + kEpsilon < settings.delayTicks) return;
        Begin();
        if (dead_) return;
    }
    const double at = elapsed_ - settings.delayTicks;
    const int loops = settings.loops;
    if (durationTicks_ <= 0 || (loops > 0 && at + kEpsilon >= durationTicks_ * loops)) {
        Finish();
        return;
    }
    const long loop = static_cast<long>(std::floor((at + kEpsilon) / durationTicks_));
    Show(loop, std::clamp((at - static_cast<double>(loop) * durationTicks_) / durationTicks_, 0.0, 1.0));
    Notify(settings.onUpdate);
    ReportLoopsUpTo(loop);
}

void Tween::Kill(bool complete) {
    if (dead_) return;
    if (!complete || !target_.exists()) {
        dead_ = true;
        return;
    }
    if (finishing_) return;  // completing already
    if (!started_) {
        Begin();
        if (dead_) return;
    }
    Finish();
}

void Tween::Begin() {
    started_ = true;
    driver_->Start();
    Notify(settings.onStart);
}

void Tween::Show(long loop, double t) {
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = Evaluate(settings.ease, static_cast<float>(backwards ? 1 - t : t));
    driver_->Apply(settings.loopType == LoopType::Incremental ? static_cast<double>(loop) : 0.0, eased);
}

// The final value: after the last loop, or for an endless tween the end of a
// forward loop (incremental: of the loop it is in).
void Tween::Finish() {
    finishing_ = true;
    const bool endless = settings.loops < 0;
    const long last = endless ? (settings.loopType == LoopType::Incremental ? loopsReported_ : 0) : settings.loops - 1;
    Show(last, 1);
    Notify(settings.onUpdate);
    ReportLoopsUpTo(endless ? loopsReported_ + 1 : settings.loops);
    if (dead_) return;
    dead_ = true;
    auto done = std::move(settings.onComplete);
    settings.onComplete = nullptr;
    if (done) done();
}

void Tween::ReportLoopsUpTo(long loops) {
    if (!settings.onStepComplete) {
        loopsReported_ = std::max(loopsReported_, loops);
        return;
    }
    while (loopsReported_ < loops && !dead_) {
        ++loopsReported_;
        Notify(settings.onStepComplete);
    }
}

// A copy, so that a callback may replace or clear its own slot.
void Tween::Notify(const std::function<void()>& fn) {
    if (!fn || dead_) return;
    auto call = fn;
    call();
}

}  // namespace tween
