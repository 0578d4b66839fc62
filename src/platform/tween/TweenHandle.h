#pragma once
// A handle on a tween, returned by the tween functions (Tweens.h), with
// chainable settings:
//
//   tween::Scale(*popup, 1.0f, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([this] { ... });
//
// Settings belong in the statement that makes the tween; a tween takes them
// in its first pass. The handle may be kept after its tween died: then
// IsActive() is false and every call does nothing.

#include <functional>
#include <memory>

#include "tween/Ease.h"
#include "tween/Tween.h"

namespace tween {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // `loops` is -1 (endless) or a count of at least 1; anything else is
    // logged and taken as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs one step per frame whatever the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);

    // When it starts (after its delay, with its start value read).
    TweenHandle& OnStart(std::function<void()> fn);
    // After every pass that wrote a value.
    TweenHandle& OnUpdate(std::function<void()> fn);
    // At the end of each loop.
    TweenHandle& OnStepComplete(std::function<void()> fn);
    // Once, when it completes (not when killed without completing).
    TweenHandle& OnComplete(std::function<void()> fn);

    bool IsActive() const;
    void Kill(bool complete = false);

private:
    template <class Fn> TweenHandle& With(Fn&& fn) {
        if (auto t = tween_.lock()) fn(*t);
        return *this;
    }
    std::weak_ptr<Tween> tween_;
};

}  // namespace tween
