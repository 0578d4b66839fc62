/*
 * Forwards each static read to the InputState installed on the calling thread, or to an empty one
 * when there is none, so the getters need no null check.
 */
#include "input/Input.h"

namespace input {
namespace {

thread_local InputState* current = nullptr;

// The fallback is const and lives as long as its thread, so the reference stays valid.
const InputState& State() {
    thread_local const InputState none;
    return current ? *current : none;
}

}  // namespace

// The pointer is not owned; an InputState destroyed on this thread while installed removes itself.
void Input::Install(InputState* state) { current = state; }
InputState* Input::Current() { return current; }

int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
Vector2 Input::mousePosition() { return State().mousePosition(); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector2 Input::mouseScrollDelta() { return State().mouseScrollDelta(); }
bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
std::string Input::inputString() { return State().inputString(); }

}  // namespace input
