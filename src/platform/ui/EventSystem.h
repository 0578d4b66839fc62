#pragma once
// Turns this device's touches (the mouse is one of them, see input::InputState)
// into pointer calls on the scene, once per frame in the Input phase. One per
// World, made on first use (current()).
//
// For each finger:
//  - press (touch Began): the raycast (GraphicRaycaster.h) finds the object
//    under the finger. The nearest control on it or its parents that can be
//    used becomes the selected object (none: the selection is cleared); then
//    OnPointerDown goes to that object and up its parents, to the first object
//    where a live component returns true. That object (or, when none handled
//    the press, the object hit) is the pressed object.
//  - release (Ended): OnPointerUp goes to the pressed object and up. Then, when
//    the finger is over the pressed object's subtree (when no object handled
//    the press: over some object above the one hit), OnPointerClick goes up
//    from there.
//  - a finger that moves dragThreshold pixels from its press point over a
//    scroll view drags it instead: the press gets its OnPointerUp at once and
//    no click follows. The mouse wheel scrolls the scroll view under the mouse.
//  - Canceled, or a finger that vanished: release without a click.
// Components are called only while live; handlers may change the scene.

#include <map>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerEvent.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace input {
struct Touch;
}

namespace ui {

class ScrollRect;

class EventSystem {
public:
    EventSystem();  // joins the Input phase of the current World
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& current();

    float dragThreshold = 10;  // screen pixels

    engine::GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object (its controls' OnDeselect run while it is
    // still the selected one), then selects the new one (OnSelect).
    void SetSelectedGameObject(engine::GameObject* object);
    // The pressed object of the latest press.
    engine::GameObject* lastPressedGameObject() const { return lastPressed_.get(); }

    // What a press at this screen point would land on (null: nothing).
    static engine::GameObject* RaycastAt(engine::Vector2 screenPoint);
    // The screen point of the centre of the object's rectangle.
    static engine::Vector2 ScreenPointOf(const engine::GameObject& object);
    // Puts a tap into this thread's input as a finger would make it: down in
    // the coming frame, up in the one after (so call it after the input's
    // BeginFrame for that frame). The finger is the lowest id not down. False
    // (and logged) when the host installed no input.
    static bool TapAt(engine::Vector2 screenPoint);

    // One frame's pointer events (run by the Input phase).
    void Process();

private:
    struct Pointer {
        engine::PointerEvent event;
        engine::Weak<engine::GameObject> hit;      // under the finger at the press
        engine::Weak<engine::GameObject> pressed;  // null once a drag took over
        bool pressHandled = false;
        engine::Weak<ScrollRect> scroll;           // what a drag would move
        bool dragging = false;
    };

    void Press(const input::Touch& touch);
    void Move(Pointer& p, engine::Vector2 position);
    void Release(Pointer& p, engine::Vector2 position, bool click);
    void Scroll();
    // Calls `handler` on the live components of `start` and up its parents,
    // to the first object where one returns true; returns that object.
    static engine::GameObject* Dispatch(engine::GameObject* start, const engine::PointerEvent& event,
                                        bool (engine::Component::*handler)(const engine::PointerEvent&));
    static ScrollRect* ScrollRectAbove(engine::GameObject* object);
    static engine::GameObject* SelectableAbove(engine::GameObject* object);

    engine::World* world_;
    int handlerId_;
    std::map<int, Pointer> pointers_;  // by finger id
    engine::Weak<engine::GameObject> selected_;
    engine::Weak<engine::GameObject> lastPressed_;
};

}  // namespace ui
