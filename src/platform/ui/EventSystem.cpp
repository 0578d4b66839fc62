/*
 * Keeps one Pointer record per finger and turns each touch phase into a step on it: Process hands
 * touches to Press, Move or Release, and Dispatch climbs the parents to deliver each call. Press
 * picks the objects that the later steps use, so a finger without a record is ignored until its
 * next Began. Records hold scene objects as Weak references, read again with get() in each step,
 * because handlers may destroy them between frames. The wheel comes last and needs no record.
 */
#include "ui/EventSystem.h"

#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "input/Input.h"
#include "ui/Graphic.h"
#include "ui/GraphicRaycaster.h"
#include "ui/ScreenMapping.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"

namespace ui {

namespace {
template <class T>
std::vector<T*> LiveComponents(const engine::GameObject& object) {
    std::vector<T*> live;
    for (T* c : object.GetComponents<T>())
        if (c->isActiveAndEnabled()) live.push_back(c);
    return live;
}

// Climbs from `a`, so the match nearest to it wins: for a press on a row's label and a release on
// the same row's icon, that is the row. Null when the two share no ancestor.
engine::GameObject* CommonAncestor(engine::GameObject* a, engine::GameObject* b) {
    for (engine::GameObject* o = a; o; o = o->parent())
        if (b->IsChildOf(*o)) return o;
    return nullptr;
}
}  // namespace

// The handler captures `this`, so it must be removed before this object goes. `world_` is kept so
// that the destructor reaches the same World, whichever is current by then.
EventSystem::EventSystem()
    : world_(&engine::World::Current()),
      handlerId_(world_->AddPhaseHandler(engine::FramePhase::Input, [this] { Process(); })) {}

EventSystem::~EventSystem() { world_->RemovePhaseHandler(handlerId_); }

EventSystem& EventSystem::current() { return engine::World::Current().Service<EventSystem>(); }

void EventSystem::SetSelectedGameObject(engine::GameObject* object) {
    engine::GameObject* old = selected_.get();
    if (old == object) return;
    if (old)
        for (Selectable* s : LiveComponents<Selectable>(*old)) s->OnDeselect();
    selected_ = object;
    if (object)
        for (Selectable* s : LiveComponents<Selectable>(*object)) s->OnSelect();
}

engine::GameObject* EventSystem::RaycastAt(engine::Vector2 screenPoint) {
    Graphic* hit = GraphicRaycaster::Raycast(ScreenMapping::ScreenToCanvas(screenPoint));
    return hit ? &hit->gameObject() : nullptr;
}

engine::Vector2 EventSystem::ScreenPointOf(const engine::GameObject& object) {
    const engine::RectTransform& t = object.transform();
    return ScreenMapping::CanvasToScreen(t.TransformPoint(engine::Vector3(t.rect().center())).xy());
}

bool EventSystem::TapAt(engine::Vector2 screenPoint) {
    input::InputState* state = input::Input::Current();
    if (!state) {
        engine::LogError("event system: no input installed on this thread; the tap is lost");
        return false;
    }
    // With fingers 0 and 2 down the search stops at 1, so a tap does not take over a touch in
    // progress.
    std::set<int> used;
    for (int i = 0; i < state->touchCount(); ++i) used.insert(state->GetTouch(i).fingerId);
    int finger = 0;
    while (used.count(finger)) ++finger;
    state->TouchBegin(finger, screenPoint);
    state->TouchEnd(finger, screenPoint);
    return true;
}

void EventSystem::Process() {
    std::set<int> seen;
    int count = input::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        input::Touch touch = input::Input::GetTouch(i);
        seen.insert(touch.fingerId);
        auto it = pointers_.find(touch.fingerId);
        if (touch.phase == input::TouchPhase::Began) {
            if (it != pointers_.end()) {  // a new press of a finger we still track
                Release(it->second, touch.position, false);
                pointers_.erase(it);
            }
            Press(touch);
            continue;
        }
        if (it == pointers_.end()) continue;
        switch (touch.phase) {
            case input::TouchPhase::Moved:
            case input::TouchPhase::Stationary: Move(it->second, touch.position); break;
            case input::TouchPhase::Ended:
            case input::TouchPhase::Canceled:
                Release(it->second, touch.position, touch.phase == input::TouchPhase::Ended);
                pointers_.erase(it);
                break;
            case input::TouchPhase::Began: break;
        }
    }
    // A finger missing from this frame's touches brings no Ended, so its press is closed here at
    // its last known position. Otherwise the pressed control would never get its OnPointerUp.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        Release(it->second, it->second.event.position, false);
        it = pointers_.erase(it);
    }
    Scroll();
}

void EventSystem::Press(const input::Touch& touch) {
    Pointer p;
    p.event.pointerId = touch.fingerId;
    p.event.position = p.event.pressPosition = touch.position;
    engine::GameObject* hit = RaycastAt(touch.position);
    p.hit = hit;
    p.event.pressed = hit;
    // Selection must change before OnPointerDown: InputField notes the frame in OnSelect, and its
    // OnPointerDown then leaves the caret where OnSelect put it.
    SetSelectedGameObject(SelectableAbove(hit));
    engine::GameObject* handler = Dispatch(hit, p.event, &engine::Component::OnPointerDown);
    p.pressHandled = handler != nullptr;
    engine::GameObject* pressed = handler ? handler : hit;
    p.pressed = pressed;
    p.event.pressed = pressed;
    lastPressed_ = pressed;
    p.scroll = ScrollRectAbove(hit);
    pointers_[touch.fingerId] = p;
}

void EventSystem::Move(Pointer& p, engine::Vector2 position) {
    p.event.position = position;
    ScrollRect* scroll = p.scroll.get();
    if (!scroll || !scroll->isActiveAndEnabled()) return;
    if (!p.dragging) {
        // At the default threshold a move of (6, 8) pixels has length 10 and starts the drag; a
        // shorter one leaves the press able to click.
        if ((position - p.event.pressPosition).Length() < dragThreshold) return;
        p.dragging = true;
        Dispatch(p.pressed.get(), p.event, &engine::Component::OnPointerUp);
        p.pressed = nullptr;
        // Begins at the press point; OnDrag below follows in the same call with the present
        // position, so the scroll view also learns of the distance covered before the threshold.
        scroll->OnBeginDrag(ScreenMapping::ScreenToCanvas(p.event.pressPosition));
    }
    scroll->OnDrag(ScreenMapping::ScreenToCanvas(position));
}

void EventSystem::Release(Pointer& p, engine::Vector2 position, bool click) {
    p.event.position = position;
    if (p.dragging) {
        if (ScrollRect* scroll = p.scroll.get()) scroll->OnEndDrag();
        return;
    }
    engine::GameObject* pressed = p.pressed.get();
    if (!pressed) return;
    Dispatch(pressed, p.event, &engine::Component::OnPointerUp);
    if (!click) return;
    engine::GameObject* over = RaycastAt(position);
    if (!over) return;
    engine::GameObject* from = nullptr;
    // A handled press clicks only when let go inside the object that took it. An unhandled one
    // clicks from the nearest object above both ends; if there is none, `from` stays null and
    // Dispatch calls nothing.
    if (p.pressHandled) {
        if (over->IsChildOf(*pressed)) from = pressed;
    } else if (engine::GameObject* hit = p.hit.get()) {
        from = CommonAncestor(hit, over);
    }
    Dispatch(from, p.event, &engine::Component::OnPointerClick);
}

void EventSystem::Scroll() {
    engine::Vector2 delta = input::Input::mouseScrollDelta();
    if (delta.x == 0 && delta.y == 0) return;
    if (ScrollRect* scroll = ScrollRectAbove(RaycastAt(input::Input::mousePosition()))) scroll->OnScroll(delta);
}

engine::GameObject* EventSystem::Dispatch(engine::GameObject* start, const engine::PointerEvent& event,
                                          bool (engine::Component::*handler)(const engine::PointerEvent&)) {
    for (engine::GameObject* o = start; o; o = o->parent()) {
        bool handled = false;
        // Each live component of this object hears the event, even after one has handled it;
        // `handled` only stops the climb. The live test is repeated because an earlier handler in
        // this loop may have disabled the next component.
        for (engine::Component* c : LiveComponents<engine::Component>(*o))
            if (c->isActiveAndEnabled() && (c->*handler)(event)) handled = true;
        if (handled) return o;
    }
    return nullptr;
}

ScrollRect* EventSystem::ScrollRectAbove(engine::GameObject* object) {
    for (engine::GameObject* o = object; o; o = o->parent())
        if (auto live = LiveComponents<ScrollRect>(*o); !live.empty()) return live.front();
    return nullptr;
}

// The nearest object with a live Selectable decides alone. If none of its controls is interactable
// the answer is null, so pressing a greyed-out button clears the selection instead of selecting a
// control further up.
engine::GameObject* EventSystem::SelectableAbove(engine::GameObject* object) {
    for (engine::GameObject* o = object; o; o = o->parent()) {
        auto live = LiveComponents<Selectable>(*o);
        if (live.empty()) continue;
        for (Selectable* s : live)
            if (s->IsInteractable()) return o;
        return nullptr;
    }
    return nullptr;
}

}  // namespace ui
