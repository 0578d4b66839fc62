#pragma once
// A device with input and helpers to build rectangles and tap them through
// the event system, as the headless host does.

#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "input/Input.h"
#include "input/InputState.h"
#include "ui/EventSystem.h"

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        input::Input::Install(&input);
        ui::EventSystem::current();
    }

    // A rectangle of `size` centred at `center` of its parent (canvas units).
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent = nullptr,
                                   engine::Vector2 center = {0, 0}, engine::Vector2 size = {100, 100}) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->transform().anchoredPosition = center;
        o->transform().sizeDelta = size;
        return o;
    }

    // One frame; `inject` puts this frame's input in.
    template <class Fn = void (*)()>
    void Step(Fn inject = [] {}) {
        input.BeginFrame();
        inject();
        world.Frame();
    }
    void TapAt(engine::Vector2 screenPoint) {
        Step([&] { ui::EventSystem::TapAt(screenPoint); });
        Step();
    }
    void Tap(const engine::GameObject& target) { TapAt(ui::EventSystem::ScreenPointOf(target)); }

    engine::World world;
    input::InputState input;
};
