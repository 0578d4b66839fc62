#pragma once
// A scene object: a name, a tag, an active flag, a parent and ordered children
// (sibling order is draw order), a RectTransform and components.
//
// Objects are created with GameObject::Create and removed with Destroy, which
// takes effect at the end of the frame (World.h): until then the object and
// its components stay usable.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class World;

class GameObject : public Object {
public:
    // A new active object, last child of `parent` (a root of the active scene
    // when null).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    std::vector<GameObject*> children() const;
    // Moves this object under `parent` (root when null), as its last child.
    // With `worldPositionStays` the world position is kept, else the layout
    // values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by name or by path "a/b/c" (inactive ones included); null when none.
    GameObject* Find(std::string_view path) const;
    // "Root/child/grandchild".
    std::string path() const;
    // Whether this root survives scene loads (see DontDestroyOnLoad).
    bool isPersistent() const;
    bool isDestroyPending() const { return destroyPending_; }

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Scene-wide lookups (active objects only, loaded scenes and persistent ones).
    // A name with '/' is a path from a root.
    static GameObject* FindInScenes(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class World;
    friend class RectTransform;
    friend GameObject* Instantiate(const GameObject&, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    GameObject();
    static GameObject* CloneTree(const GameObject& src, GameObject* parent, CloneMap& map,
                                 std::vector<Component*>& made, const GameObject* rootCopy = nullptr);

    void AttachComponent(std::unique_ptr<Component> c);
    template <class Fn> void ForEachInSubtree(bool includeInactive, Fn&& fn) const;

    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_;
};

// A copy of `original` and its subtree with every copyable component, placed
// under `parent` (root when null) with the original's layout values. The copy
// is named "<name>(Clone)"; its components wake up after the whole copy exists.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// Deferred to the end of the frame (or after `delay` seconds of scaled time).
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
// Keeps the root of `object` across scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- templates ------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_copy_constructible_v<T>)
        c->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
    AttachComponent(std::move(c));
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class Fn> void GameObject::ForEachInSubtree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_) return;
    fn(*this);
    for (auto& child : children_) child->ForEachInSubtree(includeInactive, fn);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInSubtree(includeInactive, [&](const GameObject& o) {
        if (!found) found = o.GetComponent<T>();
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInSubtree(includeInactive, [&](const GameObject& o) {
        for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }

}  // namespace engine

#include "engine/World.h"

namespace engine {

template <class T> T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::Current().ForEachRoot([&](GameObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <class T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World::Current().ForEachRoot([&](GameObject& root) {
        for (T* t : root.GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    });
    return out;
}

}  // namespace engine
