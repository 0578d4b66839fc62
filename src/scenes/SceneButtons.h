#pragma once
// A click action that calls a handler of the scene's button dispatcher.

#include <functional>

#include "frontend/ButtonController.h"

namespace scenes {

template <class R>
std::function<void()> Handler(R (ButtonController::*handler)()) {
    return [handler] {
        if (ButtonController::_instance != nullptr) (ButtonController::_instance->*handler)();
    };
}

}  // namespace scenes
