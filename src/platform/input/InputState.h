#pragma once
// One device's input for the current frame, fed by its host (or a test) and
// read by the game through Input. The host calls BeginFrame() once at the
// start of every frame, before it injects that frame's events.
//
// Frame rules:
//  - "down" and "up" (keys, mouse buttons) are true for exactly one frame;
//    a press and release within one frame show as down in that frame and up
//    in the next, so no press is lost (PressKey does exactly that).
//  - a touch is Began in its first frame, then Stationary unless it moves
//    (Moved); Ended or Canceled shows for one frame and the touch is gone in
//    the next. A touch that begins and ends within one frame shows Began,
//    then Ended in the next frame.
//  - scroll delta and typed text hold what arrived since BeginFrame().
//
// The mouse is one finger: while the left button is held it appears among
// the touches with fingerId MouseFingerId, so the game, which reads touches
// and counts fingers, treats a click like a tap. Touches do not move the
// mouse; a host whose system already turns touches into mouse events (or the
// reverse) must pass each contact only once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "input/KeyCode.h"
#include "input/Touch.h"

namespace input {

using engine::Vector2;

class InputState {
public:
    static constexpr int MouseFingerId = -1;
    static constexpr int MouseButtonCount = 3;  // left, right, middle

    InputState() = default;
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    void BeginFrame();

    void PressKey(KeyCode key);  // down this frame, up the next
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    void TouchBegin(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId, Vector2 position);
    void TouchCancel(int fingerId);

    void MouseDown(int button, Vector2 position);
    void MouseMove(Vector2 position);
    void MouseUp(int button, Vector2 position);
    void Scroll(Vector2 delta);

    // Text typed this frame ('\b' for a backspace, '\n' for return).
    void TypeText(const std::string& text);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // An index outside [0, touchCount()) logs an error and gives a Canceled touch.
    Touch GetTouch(int index) const;
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    const std::string& inputString() const { return typed_; }

private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
        bool releaseNextFrame = false;
        void Press();
        void Release();
        void Advance();
    };
    struct TrackedTouch {
        Touch touch;
        std::optional<TouchPhase> endNextFrame;
    };

    Button* KeyButton(KeyCode key);
    const Button* KeyButton(KeyCode key) const;
    const Button* MouseButton(int button) const;
    TrackedTouch* Find(int fingerId);
    // The finger's touch while it is still down (not ended or ending).
    TrackedTouch* FindDown(int fingerId);
    void Finish(int fingerId, TouchPhase phase, std::optional<Vector2> position);

    std::array<Button, kKeyCodeCount> keys_{};
    std::array<Button, MouseButtonCount> mouseButtons_{};
    std::vector<TrackedTouch> touches_;
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    std::string typed_;
};

}  // namespace input
