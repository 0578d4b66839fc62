#pragma once
// Input as the game reads it: static functions over the InputState that the
// host installed on this thread. With none installed the game sees no input.
// Mouse buttons: 0 left, 1 right, 2 middle. See InputState for the frame
// rules and how the mouse counts as a finger.

#include <string>

#include "input/InputState.h"

namespace input {

class Input {
public:
    static void Install(InputState* state);
    static InputState* Current();

    static int touchCount();
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static std::string inputString();
};

}  // namespace input
