/*
 * Keeps the scene tree, in which a parent's child list or the World's root list owns each object
 * and parent_ is a plain back pointer. Changes to the effective active state go through the World,
 * once the flags and links here are up to date. Instantiate builds a whole copy inside an awake
 * batch, so references are remapped before the batch ends. The lookups walk the same tree depth
 * first, in sibling order.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject() : transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<GameObject> made(new GameObject());
    GameObject* raw = made.get();
    raw->SetName(std::move(name));
    if (parent) {
        raw->parent_ = parent;
        // Copied directly, without the World's activation, because the new object has no
        // components to call yet.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(made));
    } else {
        World::Current().AddRoot(std::move(made));
    }
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes; its effective state stays
    // inactive either way.
    if (parent_ && !parent_->activeInHierarchy_) return;
    if (active)
        World::Current().Activate(*this);
    else
        World::Current().Deactivate(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        LogError("GetChild(", index, ") out of range on ", path());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// Returns a snapshot, so a caller may reparent or reorder children while looping over it.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // The walk starts at the object itself, so an object counts as its own child and SetParent
    // also refuses to put an object under itself.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        LogError("SetParent: ", name(), " cannot go under its own descendant ", parent->name());
        return;
    }
    World& world = World::Current();
    // Read before the links change, because the position in the world depends on the parent.
    Vector3 worldPosition = transform_.position();

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        // Ownership is taken out before the erase, which would otherwise delete this object.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = world.TakeRoot(this);
    }
    parent_ = parent;
    // isPersistent reads the flag on the root, so a moved object follows its new root, and one
    // moved to the top is handed over without the flag.
    persistent_ = false;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        world.AddRoot(std::move(self));

    if (worldPositionStays) transform_.SetPosition(worldPosition);

    // Done last, so that callbacks see the new parent and position. A move between two active
    // parents changes nothing here and causes no activation or deactivation.
    bool nowActive = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (nowActive != activeInHierarchy_) {
        if (nowActive)
            world.Activate(*this);
        else
            world.Deactivate(*this);
    }
}

namespace {
template <class Container>
int IndexIn(const Container& list, const GameObject* o) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}
}  // namespace

int GameObject::GetSiblingIndex() const {
    if (parent_) return IndexIn(parent_->children_, this);
    World& w = World::Current();
    return IndexIn(w.roots_, this);
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : World::Current().roots_;
    int from = IndexIn(list, this);
    if (from < 0) return;
    // The clamp turns the huge index from SetAsLastSibling into the last valid one.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    // The index refers to the list after the removal: moving A from 0 to 2 in A B C D leaves B C
    // D, then gives B C A D.
    list.insert(list.begin() + to, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" both mean "a/b".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // Takes the first child with the name and never goes back: if two children are called "a"
        // and only the second holds "b", "a/b" finds nothing.
        for (auto& c : at->children_)
            if (c->name() == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    // An empty path, or one of slashes only, never leaves this object and gives null.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    std::string p = name();
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name() + "/" + p;
    return p;
}

bool GameObject::isPersistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // The owner is set and the component stored before the World hears of it, because Awake may
    // run at once and use gameObject(). The reference is taken first, as the move empties c.
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    World::Current().OnComponentAdded(ref);
}

GameObject* GameObject::FindInScenes(std::string_view nameOrPath) {
    World& w = World::Current();
    std::size_t first = nameOrPath.find_first_not_of('/');
    if (first == std::string_view::npos) return nullptr;
    nameOrPath = nameOrPath.substr(first);
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (GameObject* r : w.roots()) {
            // Roots may share a name, so a root that is inactive or lacks the rest of the path
            // does not end the search.
            if (r->name() != rootName || !r->activeInHierarchy()) continue;
            GameObject* found = r->Find(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* r : w.roots()) {
        r->ForEachInSubtree(false, [&](const GameObject& o) {
            // The walk cannot be stopped from inside, so the check on found keeps the first match
            // from being overwritten.
            if (!found && o.name() == nameOrPath) found = const_cast<GameObject*>(&o);
        });
        if (found) break;
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Collects every match to return the first, so it costs as much as the full search.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachRoot([&](GameObject& r) {
        r.ForEachInSubtree(false, [&](const GameObject& o) {
            if (o.tag_ == tag) out.push_back(const_cast<GameObject*>(&o));
        });
    });
    return out;
}

// ---- Instantiate / Destroy / DontDestroyOnLoad --------------------------------------

GameObject* GameObject::CloneTree(const GameObject& src, GameObject* parent, CloneMap& map,
                                  std::vector<Component*>& made, const GameObject* rootCopy) {
    GameObject* copy = GameObject::Create(src.name(), parent);
    // Records original and copy for each object, which is what RemapReferences later looks up.
    map[&src] = copy;
    copy->SetTag(src.tag());
    copy->transform().CopyLayoutFrom(src.transform());
    if (!src.activeSelf()) copy->SetActive(false);  // nothing is awake yet: no callbacks
    for (auto& c : src.components()) {
        std::unique_ptr<Component> cc = Component::CloneOf(*c);
        if (!cc) {
            LogWarning("Instantiate: a component of ", src.path(), " cannot be copied");
            continue;
        }
        made.push_back(cc.get());
        copy->AttachComponent(std::move(cc));
    }
    // A copy placed inside its original's subtree is not copied into itself.
    if (!rootCopy) rootCopy = copy;
    // With Instantiate(a, a) the copy is already among the children of a when they are listed
    // here, and without the check the recursion would not end.
    for (GameObject* child : src.children())
        if (child != rootCopy) CloneTree(*child, copy, map, made, rootCopy);
    return copy;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    World& w = World::Current();
    // Holds back waking until EndAwakeBatch, so no Awake sees a reference that still points into
    // the original.
    w.BeginAwakeBatch();
    CloneMap map;
    std::vector<Component*> made;
    GameObject* copy = GameObject::CloneTree(original, parent, map, made);
    // Only the top object gets the suffix; descendants keep their names, so paths below it still
    // work.
    copy->SetName(original.name() + "(Clone)");
    for (Component* c : made) c->RemapReferences(map);
    w.EndAwakeBatch();
    return copy;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    // Marks the root, the one place isPersistent looks, so the whole tree around the object is
    // kept.
    root->persistent_ = true;
}

}  // namespace engine
