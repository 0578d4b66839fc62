#pragma once
// A click action that calls a handler of the scene's button dispatcher, with
// the argument fixed in the binding when it takes one.

#include <functional>

#include "frontend/ButtonController.h"

namespace scenes {

template <class R>
std::function<void()> Handler(R (ButtonController::*handler)()) {
    return [handler] {
        if (ButtonController::_instance != nullptr) (ButtonController::_instance->*handler)();
    };
}

template <class R, class Parameter, class Argument>
std::function<void()> Handler(R (ButtonController::*handler)(Parameter), Argument argument) {
    return [handler, argument] {
        if (ButtonController::_instance != nullptr) (ButtonController::_instance->*handler)(argument);
    };
}

}  // namespace scenes
