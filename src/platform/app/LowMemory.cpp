/*
 * Keeps a per-thread list of callbacks, each tied to its owner's lifetime.
 */
#include "app/LowMemory.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"

namespace app {
namespace {
// `owner` is only compared by address, never dereferenced; `life` tells whether it still exists
// without keeping it alive.
struct Listener {
    const engine::Object* owner;
    std::weak_ptr<char> life;
    std::function<void()> fn;
};
thread_local std::vector<Listener> listeners;

void DropGone() {
    std::erase_if(listeners, [](const Listener& l) { return l.life.expired(); });
}
}  // namespace

void LowMemory::Subscribe(const engine::Object& owner, std::function<void()> listener) {
    DropGone();
    listeners.push_back({&owner, owner.LifeToken(), std::move(listener)});
}

void LowMemory::Unsubscribe(const engine::Object& owner) {
    std::erase_if(listeners, [&owner](const Listener& l) { return l.owner == &owner; });
}

void LowMemory::Raise() {
    DropGone();
    engine::LogInfo("application: low memory");
    // A listener may subscribe or unsubscribe others: run a copy.
    const std::vector<Listener> now = listeners;
    // Expiry is checked again just before each call, because an earlier listener may have
    // destroyed a later one's owner.
    for (const Listener& l : now)
        if (!l.life.expired()) l.fn();
}

}  // namespace app
