#include "tween/TweenManager.h"

#include <algorithm>

#include "engine/World.h"
#include "tween/Tween.h"

namespace tween {

TweenManager::TweenManager()
    : world_(&engine::World::Current()),
      handler_(world_->AddPhaseHandler(engine::FramePhase::Tweens, [this] { Step(); })) {}

TweenManager::~TweenManager() { world_->RemovePhaseHandler(handler_); }

TweenManager& TweenManager::Current() { return engine::World::Current().Service<TweenManager>(); }

TweenHandle TweenManager::Add(Target target, std::unique_ptr<TweenDriver> driver, float durationSeconds) {
    auto t = std::make_shared<Tween>(std::move(target), std::move(driver), TicksOf(durationSeconds));
    tweens_.push_back(t);
    world_->RequestNextFrame();
    return TweenHandle(t);
}

// Tweens made during the pass (by callbacks) wait for the next one. Nothing
// is removed from the list before the pass ends, so callbacks may kill and
// make tweens freely.
void TweenManager::Step() {
    const double scaled = world_->clock().scaledDelta;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (t->dead()) continue;
        if (!t->target().exists()) {
            t->Kill(false);
            continue;
        }
        t->Advance(t->settings.unscaled ? 1.0 : scaled);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->dead(); });
    if (!tweens_.empty()) world_->RequestNextFrame();
}

// The matching tweens are gathered first: tweens that completion callbacks
// start on the same target are not killed by this call.
void TweenManager::Kill(const engine::Object& object, TargetKind kind, bool complete) {
    std::vector<std::shared_ptr<Tween>> matching;
    for (auto& t : tweens_)
        if (!t->dead() && t->target().Is(object, kind)) matching.push_back(t);
    for (auto& t : matching) t->Kill(complete);
}

void TweenManager::KillAll() {
    for (auto& t : tweens_) t->Kill(false);
}

bool TweenManager::IsTweening(const engine::Object& object, TargetKind kind) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const std::shared_ptr<Tween>& t) { return !t->dead() && t->target().Is(object, kind); });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) { return t->active(); }));
}

}  // namespace tween
