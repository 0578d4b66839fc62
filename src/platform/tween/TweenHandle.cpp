/*
 * Each setter locks the weak pointer, writes one or two fields of the tween's settings and returns
 * the same handle for chaining; once the tween is gone the write is skipped. The tween reads these
 * fields as it advances.
 */
#include "tween/TweenHandle.h"

#include <utility>

#include "engine/Log.h"

namespace tween {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return With([&](Tween& t) { t.settings.ease = ease; });
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    return With([&](Tween& t) { t.settings.delayTicks = TicksOf(seconds); });
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    // Zero must not get through: Tween::Advance completes only for counts above 0 and
    // Tween::Finish treats only negatives as endless.
    if (loops != -1 && loops < 1) {
        engine::LogWarning("tween: loops must be -1 (endless) or at least 1, not ", loops, "; taking 1");
        loops = 1;
    }
    return With([&](Tween& t) {
        t.settings.loops = loops;
        t.settings.loopType = type;
    });
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    return With([&](Tween& t) { t.settings.unscaled = unscaled; });
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    return With([&](Tween& t) { t.settings.onStart = std::move(fn); });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    return With([&](Tween& t) { t.settings.onUpdate = std::move(fn); });
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    return With([&](Tween& t) { t.settings.onStepComplete = std::move(fn); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    return With([&](Tween& t) { t.settings.onComplete = std::move(fn); });
}

bool TweenHandle::IsActive() const {
    // A dead tween can stay in the manager's list until a pass ends, so a successful lock alone
    // does not mean active.
    auto t = tween_.lock();
    return t && t->active();
}

void TweenHandle::Kill(bool complete) {
    // The locked pointer keeps the tween alive while its completion callbacks run.
    if (auto t = tween_.lock()) t->Kill(complete);
}

}  // namespace tween
