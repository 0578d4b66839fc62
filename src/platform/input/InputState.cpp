/*
 * Turns the host's events into input that the game polls frame by frame. Events change buttons and
 * touches at once, and BeginFrame() ages them; it has to run before a frame's events, or it would
 * clear their edges before they are read. A press and release within one frame are spread over
 * two, through releaseNextFrame for buttons and endNextFrame for touches, so that a quick tap
 * shows both its start and its end. The left mouse button also drives a touch, under
 * MouseFingerId.
 */
#include "input/InputState.h"

#include <algorithm>

#include "engine/Log.h"
#include "input/Input.h"

namespace input {
namespace {

bool Ending(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

template <class Button>
bool Flag(const Button* button, bool Button::*field) {
    return button && button->*field;
}

}  // namespace

void InputState::Button::Press() {
    if (releaseNextFrame) {
        releaseNextFrame = false;  // released and pressed again within the frame
        return;
    }
    if (held) return;  // key repeat
    held = true;
    down = true;
}

// A release in the frame of its press waits: frame 1 shows held and down, Advance() makes frame 2
// show only up, and frame 3 shows nothing. A release without a press, or a second one, does
// nothing.
void InputState::Button::Release() {
    if (!held || releaseNextFrame) return;
    if (down) {
        releaseNextFrame = true;  // keep this frame's press visible
        return;
    }
    held = false;
    up = true;
}

void InputState::Button::Advance() {
    down = false;
    up = false;
    if (releaseNextFrame) {
        releaseNextFrame = false;
        held = false;
        up = true;
    }
}

InputState::~InputState() {
    if (Input::Current() == this) Input::Install(nullptr);
}

void InputState::BeginFrame() {
    for (auto& key : keys_) key.Advance();
    for (auto& button : mouseButtons_) button.Advance();
    // Finished touches go before pending ends are applied; the other way round, a deferred end
    // would be erased before the game saw it.
    std::erase_if(touches_, [](const TrackedTouch& t) { return Ending(t.touch.phase); });
    for (auto& tracked : touches_) {
        // Without a pending end, Began and Moved both fall back to Stationary.
        tracked.touch.phase = tracked.endNextFrame.value_or(TouchPhase::Stationary);
        tracked.endNextFrame.reset();
    }
    scrollDelta_ = {};
    typed_.clear();
}

// Null for None and for codes past the table: presses of them are dropped and reads give false.
InputState::Button* InputState::KeyButton(KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    return key != KeyCode::None && index < keys_.size() ? &keys_[index] : nullptr;
}

const InputState::Button* InputState::KeyButton(KeyCode key) const {
    return const_cast<InputState*>(this)->KeyButton(key);
}

// Relies on the deferred release: a key that was idle reads as down in this frame and up in the
// next.
void InputState::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void InputState::KeyDown(KeyCode key) {
    if (Button* button = KeyButton(key)) button->Press();
}

void InputState::KeyUp(KeyCode key) {
    if (Button* button = KeyButton(key)) button->Release();
}

bool InputState::GetKey(KeyCode key) const { return Flag(KeyButton(key), &Button::held); }

bool InputState::GetKeyDown(KeyCode key) const { return Flag(KeyButton(key), &Button::down); }

bool InputState::GetKeyUp(KeyCode key) const { return Flag(KeyButton(key), &Button::up); }

InputState::TrackedTouch* InputState::Find(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const TrackedTouch& t) { return t.touch.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

// A finger whose end is recorded or pending no longer counts as down, so later moves and ends
// leave it alone.
InputState::TrackedTouch* InputState::FindDown(int fingerId) {
    TrackedTouch* tracked = Find(fingerId);
    return tracked && !Ending(tracked->touch.phase) && !tracked->endNextFrame ? tracked : nullptr;
}

void InputState::TouchBegin(int fingerId, Vector2 position) {
    if (FindDown(fingerId)) {
        TouchMove(fingerId, position);  // the finger is already down
        return;
    }
    TrackedTouch fresh{Touch{fingerId, position, TouchPhase::Began}, std::nullopt};
    // An ending touch stays listed until BeginFrame() removes it. Overwriting it keeps its index
    // and means that no id is listed twice.
    if (TrackedTouch* leaving = Find(fingerId))
        *leaving = fresh;
    else
        touches_.push_back(fresh);
}

void InputState::TouchMove(int fingerId, Vector2 position) {
    TrackedTouch* tracked = FindDown(fingerId);
    if (!tracked || tracked->touch.position == position) return;
    tracked->touch.position = position;
    // A touch that moves in its first frame stays Began; only its position follows.
    if (tracked->touch.phase != TouchPhase::Began) tracked->touch.phase = TouchPhase::Moved;
}

void InputState::TouchEnd(int fingerId, Vector2 position) { Finish(fingerId, TouchPhase::Ended, position); }

void InputState::TouchCancel(int fingerId) { Finish(fingerId, TouchPhase::Canceled, std::nullopt); }

void InputState::Finish(int fingerId, TouchPhase phase, std::optional<Vector2> position) {
    TrackedTouch* tracked = FindDown(fingerId);
    if (!tracked) return;
    if (position) tracked->touch.position = *position;
    // The end of a touch that began in this frame waits for BeginFrame(), so that Began is seen
    // first. The position is updated at once.
    if (tracked->touch.phase == TouchPhase::Began)
        tracked->endNextFrame = phase;
    else
        tracked->touch.phase = phase;
}

Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        engine::LogError("input: no touch ", index, " (", touchCount(), " touches)");
        return Touch{};
    }
    return touches_[static_cast<std::size_t>(index)].touch;
}

void InputState::MouseDown(int button, Vector2 position) {
    // Done before the range check, so even a button that is not tracked moves the pointer.
    MouseMove(position);
    if (button < 0 || button >= MouseButtonCount) return;
    mouseButtons_[static_cast<std::size_t>(button)].Press();
    if (button == 0) TouchBegin(MouseFingerId, position);
}

void InputState::MouseMove(Vector2 position) {
    mousePosition_ = position;
    // Without a mouse touch down this is ignored, so hovering makes no touch.
    TouchMove(MouseFingerId, position);
}

void InputState::MouseUp(int button, Vector2 position) {
    MouseMove(position);
    if (button < 0 || button >= MouseButtonCount) return;
    mouseButtons_[static_cast<std::size_t>(button)].Release();
    if (button == 0) TouchEnd(MouseFingerId, position);
}

const InputState::Button* InputState::MouseButton(int button) const {
    return button >= 0 && button < MouseButtonCount ? &mouseButtons_[static_cast<std::size_t>(button)] : nullptr;
}

bool InputState::GetMouseButton(int button) const { return Flag(MouseButton(button), &Button::held); }

bool InputState::GetMouseButtonDown(int button) const { return Flag(MouseButton(button), &Button::down); }

bool InputState::GetMouseButtonUp(int button) const { return Flag(MouseButton(button), &Button::up); }

// Several scroll events in one frame add up; BeginFrame() resets the sum.
void InputState::Scroll(Vector2 delta) { scrollDelta_ = scrollDelta_ + delta; }

void InputState::TypeText(const std::string& text) { typed_ += text; }

}  // namespace input
