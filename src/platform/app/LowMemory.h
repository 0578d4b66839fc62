#pragma once
// The application's low-memory notice: the platform tells the game that
// memory runs short, so that it lets go of what it can rebuild. Listeners
// register with an owner and are dropped once it is destroyed. Each device
// thread has its own listeners. Raise runs them on the calling thread, in the
// order they registered: the desktop host raises it on Ctrl+Shift+M and on
// SIGUSR1, tests call it.

#include <functional>

namespace engine {
class Object;
}

namespace app {

class LowMemory {
public:
    static void Subscribe(const engine::Object& owner, std::function<void()> listener);
    static void Unsubscribe(const engine::Object& owner);
    static void Raise();
};

}  // namespace app
