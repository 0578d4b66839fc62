#pragma once
// A component: a part of a GameObject with lifecycle callbacks.
//
// Lifecycle (see World.h for the order inside a frame):
//  - Awake: once, when the component exists on an object that is active in the
//    hierarchy (at once for AddComponent at run time; after the whole scene or
//    clone is built for scene loads and Instantiate; at the first activation
//    for an object created inactive).
//  - OnEnable / OnDisable: each time the component becomes live (awoken,
//    enabled, object active in hierarchy) or stops being live.
//  - Start: once, in the Start step of the first frame after it became live,
//    before its first Update.
//  - Update: every frame while live and started.
//  - OnDestroy: when the deferred destroy of the component or its object runs,
//    for components that were awoken.
// A disabled component gets no Update and no pointer calls.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/PointerEvent.h"

namespace engine {

class GameObject;
class RectTransform;

using CloneMap = std::unordered_map<const GameObject*, GameObject*>;

class Component : public Object {
public:
    Component() = default;
    // A copy (used by Instantiate) keeps the settings, not the lifecycle state.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Awoken, enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    bool isDestroyPending() const { return destroyPending_; }

    template <class T> T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Pointer handlers; return true when the component handled the event. The
    // event system calls them on the topmost target's object and then its
    // parents, up to the first object where one of them returns true.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    virtual bool OnPointerClick(const PointerEvent&) { return false; }

    // After Instantiate: point references into the original subtree at the copy.
    virtual void RemapReferences(const CloneMap&) {}

private:
    friend class GameObject;
    friend class World;

    static std::unique_ptr<Component> CloneOf(const Component& c) {
        if (!c.cloner_) return nullptr;
        auto copy = c.cloner_(c);
        copy->cloner_ = c.cloner_;
        return copy;
    }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::size_t slot_ = 0;  // index in the World's list of awoken components
    std::function<std::unique_ptr<Component>(const Component&)> cloner_;
};

}  // namespace engine

// Component::GetComponent is defined at the end of GameObject.h.
#include "engine/GameObject.h"
