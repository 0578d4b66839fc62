#pragma once
// A list of listeners that a control raises (a button's click, a toggle's
// value change, an input field's edits). Listeners run in the order they were
// added; one added or removed while the event runs takes effect from the next
// raise. A copied control (Instantiate) keeps its listeners.

#include <functional>
#include <utility>
#include <vector>

namespace ui {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;  // listeners may change the list
        for (auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace ui
