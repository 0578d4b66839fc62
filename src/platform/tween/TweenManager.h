#pragma once
// The tweens of one World (a per-World service): runs them in the World's
// tween phase and kills them by target. See Tweens.h for the semantics.

#include <cstddef>
#include <memory>
#include <vector>

#include "tween/Target.h"
#include "tween/TweenHandle.h"

namespace engine {
class World;
}

namespace tween {

class Tween;
class TweenDriver;

class TweenManager {
public:
    // Made by World::Service on the World that is current.
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();

    TweenHandle Add(Target target, std::unique_ptr<TweenDriver> driver, float durationSeconds);
    void Kill(const engine::Object& object, TargetKind kind, bool complete);
    void KillAll();
    bool IsTweening(const engine::Object& object, TargetKind kind) const;
    std::size_t activeCount() const;

private:
    void Step();

    engine::World* world_;
    int handler_;
    std::vector<std::shared_ptr<Tween>> tweens_;  // in the order they were made
};

}  // namespace tween
