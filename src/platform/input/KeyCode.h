#pragma once

#include <cstddef>

namespace input {

// Escape is the back key; Home and Menu stand for the device keys of those
// names (the desktop host maps keys of its choice onto them).
enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete, Home, Menu,
    UpArrow, DownArrow, LeftArrow, RightArrow, End, LeftShift, RightShift,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count  // not a key: the number of codes
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

}  // namespace input
