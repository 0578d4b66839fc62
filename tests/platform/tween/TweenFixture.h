/*
 * A base for tween tests that check exact frames. Run steps the world, Note returns a callback
 * that appends a name and the current frame count to events, and a test then compares that list
 * with the one it expects. InUpdateOf plants an UpdateHook that runs code in the middle of a frame
 * rather than between frames.
 */
#pragma once
// A World with one object and helpers to run frames and note when callbacks
// come.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace tween_test {

// Runs `fn` in its Update of frame `frame`.
class UpdateHook : public engine::Behaviour {
public:
    int frame = 0;
    std::function<void()> fn;
    void Update() override {
        if (engine::Time::frameCount() == frame && fn) fn();
    }
};

struct TweenFixture : ::testing::Test {
    engine::World world;
    // Declared after world, because members are initialised in declaration order and the object
    // needs that World in place.
    engine::GameObject* obj = engine::GameObject::Create("Obj");
    engine::RectTransform& tr = obj->transform();
    std::vector<std::pair<std::string, int>> events;  // (what, frame)

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { events.emplace_back(what, engine::Time::frameCount()); };
    }
    void InUpdateOf(int frame, std::function<void()> fn) {
        auto* hook = engine::GameObject::Create("Hook")->AddComponent<UpdateHook>();
        hook->frame = frame;
        hook->fn = std::move(fn);
    }
    engine::GameObject* Make(const std::string& name) { return engine::GameObject::Create(name); }
    std::size_t running() { return tween::TweenManager::Current().activeCount(); }
};

using Events = std::vector<std::pair<std::string, int>>;

}  // namespace tween_test
