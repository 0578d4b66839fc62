// One frame of a busy scene: 1,000 objects (ten panels of 99 children), 200
// running tweens and 100 pending named invocations that re-arm themselves.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

namespace {

// Keeps one invocation pending: each run asks for the next, 5 to 15 s later.
class Rearming : public engine::Behaviour {
public:
    // The name is bound to its callback before the first Arm, which refers to the callback by that
    // name alone.
    void Awake() override {
        Method("tick", [this] { Arm(); });
        Arm();
    }

private:
    // Each run asks for exactly one successor, so the pending count holds steady at one per
    // component, and the random delay scatters the runs over different frames.
    void Arm() { Invoke("tick", engine::Random::Range(5.f, 15.f)); }
};

// Appends each panel followed by its 99 children, so panel p sits at index p * 100 and its child c
// at p * 100 + 1 + c. The index arithmetic here and in StartTweens relies on this order.
void BuildScene(std::vector<engine::GameObject*>& objects) {
    for (int p = 0; p < 10; ++p) {
        auto* panel = engine::GameObject::Create("Panel" + std::to_string(p));
        panel->transform().localRotationZ = 5.f * static_cast<float>(p);
        objects.push_back(panel);
        for (int c = 0; c < 99; ++c) {
            auto* o = engine::GameObject::Create("Item" + std::to_string(c), panel);
            o->transform().anchoredPosition = {static_cast<float>(c % 10) * 40, static_cast<float>(c / 10) * 40};
            objects.push_back(o);
        }
    }
    // Indices 1, 11, up to 991: ten children of every panel and never a panel, as those sit at
    // multiples of 100.
    for (int i = 0; i < 100; ++i) objects[static_cast<std::size_t>(i * 10 + 1)]->AddComponent<Rearming>();
}

// 200 endless tweens of the kinds the game runs most.
void StartTweens(const std::vector<engine::GameObject*>& objects) {
    using tween::LoopType;
    for (int i = 0; i < 200; ++i) {
        // Indices 2, 7, up to 997, so each tween has an object of its own. None is a panel, whose
        // motion would carry its children along, and none holds a Rearming, as those indices end
        // in 1.
        engine::GameObject& o = *objects[static_cast<std::size_t>(i * 5 + 2)];
        // Forty tweens of each of the five kinds.
        switch (i % 5) {
            case 0: tween::Move(o, {500, 900, 0}, 0.25f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: tween::Scale(o, 1.5f, 0.25f).SetLoops(-1, LoopType::Yoyo).SetEase(tween::Ease::Linear); break;
            case 2: tween::LocalRotate(o, -180, 0.5f).SetLoops(-1, LoopType::Incremental); break;
            case 3: tween::Fade(*o.AddComponent<ui::Image>(), 0.5f, 0.4f).SetLoops(-1, LoopType::Yoyo); break;
            default: tween::Jump(o, {100, 100, 0}, 25, 1, 0.25f).SetLoops(-1); break;
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    std::vector<engine::GameObject*> objects;
    BuildScene(objects);
    StartTweens(objects);
    for (int i = 0; i < 10; ++i) world.Frame();  // every tween started, every behaviour started
    for (auto _ : state) world.Frame();
    state.counters["objects"] = static_cast<double>(world.objectCount());
    state.counters["tweens"] = static_cast<double>(tween::TweenManager::Current().activeCount());
    state.counters["invocations"] = static_cast<double>(world.invocations().pendingCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
