#pragma once
// The blocking progress overlay: a message over the dimmed screen, on a
// persistent root above every scene's, that takes every tap while shown.
// Its look is this platform's own; the caller decides when it goes.

#include <string>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

class Preloader {
public:
    // Replaces the message of an overlay already shown.
    void Show(const std::string& msg);
    void Hide();
    bool shown() const { return static_cast<bool>(overlay_); }
    std::string message() const;

    static constexpr int kSortingOrder = 1000;

private:
    engine::Weak<engine::GameObject> overlay_;
};
