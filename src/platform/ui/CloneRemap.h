#pragma once
// Points a component reference that a control keeps into its own subtree at
// the matching component of a copy (Instantiate). References outside the
// copied subtree stay as they are.

#include <cstddef>

#include "engine/GameObject.h"

namespace ui {

template <class T>
void RemapComponent(T*& ref, const engine::CloneMap& map) {
    if (!ref) return;
    auto it = map.find(&ref->gameObject());
    if (it == map.end()) return;
    const auto& from = ref->gameObject().components();
    const auto& to = it->second->components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == ref) {
            ref = dynamic_cast<T*>(to[i].get());
            return;
        }
}

}  // namespace ui

namespace ui {

inline void RemapTransform(engine::RectTransform*& ref, const engine::CloneMap& map) {
    if (!ref) return;
    auto it = map.find(&ref->gameObject());
    if (it != map.end()) ref = &it->second->transform();
}

}  // namespace ui
