/*
 * Runs one device's game loop and the life of its objects. Frame advances the clock, then drives
 * handlers, component callbacks, timers, routines, deferred destroys and a pending scene load in a
 * fixed order. Woken components sit in awoken_ at their slot_; teardown nulls the slot instead of
 * erasing it, so loops by index keep their place. Destroy requests queue up until ProcessDestroys
 * empties the queues, and a scene load does so before its builder runs. The current World is per
 * thread, while live Worlds and scene builders are shared under mutexes.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
thread_local World* current = nullptr;

// Every World of the process, so that one going away can unlink itself from
// the others' `previous_` whatever order they go in.
std::mutex& LiveWorldsMutex() {
    static std::mutex m;
    return m;
}
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

std::mutex& SceneRegistryMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, SceneBuilder>& SceneRegistry() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}

// Pre-order list of `root` and its descendants; with `activeOnly`, only those
// whose own flags are on (the subtree that becomes active with `root`).
void CollectSubtree(GameObject& root, bool activeOnly, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* child : root.children())
        if (!activeOnly || child->activeSelf()) CollectSubtree(*child, activeOnly, out);
}

std::vector<Component*> ComponentsOf(const GameObject& o) {
    std::vector<Component*> out;
    for (auto& c : o.components()) out.push_back(c.get());
    return out;
}
}  // namespace

World::World(std::uint64_t seed) : random_(seed), previous_(current) {
    current = this;
    std::lock_guard lock(LiveWorldsMutex());
    LiveWorlds().push_back(this);
}

World::~World() {
    // Made current so that teardown callbacks reaching for World::Current() or Destroy() act on
    // this World, even when another one is bound to the thread.
    World* before = current;
    current = this;
    DestroyAllObjects();
    while (!services_.empty()) services_.pop_back();  // reverse order of creation
    {
        std::lock_guard lock(LiveWorldsMutex());
        std::erase(LiveWorlds(), this);
        // With Worlds A, B and C made in turn on one thread, destroying B makes C's previous_
        // point to A, so ending C later does not bring back a freed B.
        for (World* w : LiveWorlds())
            if (w->previous_ == this) w->previous_ = previous_;
    }
    current = (before == this) ? previous_ : before;
}

World& World::Current() {
    if (!current) {
        LogError("no engine World on this thread");
        std::abort();
    }
    return *current;
}

World* World::CurrentOrNull() { return current; }
void World::MakeCurrent() { current = this; }

// ---- frame ---------------------------------------------------------------------

void World::Frame() {
    inFrame_ = true;
    // Cleared before any phase runs, so a request made during this frame still stands when
    // NextBusyTick is asked afterwards.
    nextFrameRequested_ = false;
    ++clock_.frame;
    ++clock_.ticks;
    clock_.scaledDelta = clock_.timeScale;
    clock_.scaledTicks += clock_.timeScale;

    RunPhase(FramePhase::Input);
    RunStarts();
    RunUpdates();
    invocations_.Step(clock_.scaledTicks);
    routines_.Step(clock_.frame, clock_.scaledTicks, clock_.ticks);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Network);
    ProcessDestroys();
    if (!pendingScene_.empty()) {
        // The name is taken out first: a load requested by the new scene's callbacks sets
        // pendingScene_ again and waits for the end of the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(name);
    }
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Gui);
    RunPhase(FramePhase::Render);
    CompactLiveList();
    inFrame_ = false;
}

int World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    handlers_.push_back({++nextHandlerId_, phase, std::move(handler)});
    return nextHandlerId_;
}

void World::RemovePhaseHandler(int id) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.id == id; });
}

std::int64_t World::NextBusyTick() const {
    const std::int64_t next = clock_.ticks + 1;
    if (nextFrameRequested_ || !pendingScene_.empty() || !destroyObjects_.empty() || !destroyComponents_.empty() ||
        !awakeQueue_.empty())
        return next;
    for (const Component* c : awoken_)
        if (c && c->live_ && !c->started_) return next;
    const RoutineScheduler::Wakes routines = routines_.NextWakes();
    if (routines.nextFrame) return next;
    std::int64_t due = kNever;
    const auto reach = [&](double ticks) {
        // Bounds the value before the cast to int64, which is undefined for doubles out of range.
        if (ticks >= static_cast<double>(kNever / 2)) return;
        // An overdue time maps to the next tick, not to a past one. The 1e-9 absorbs rounding from
        // the division: 106.0000000001 gives 106, where a plain ceil would give 107.
        due = std::min(due, std::max(next, static_cast<std::int64_t>(std::ceil(ticks - 1e-9))));
    };
    // Scaled time advances timeScale ticks a frame; frozen, it reaches
    // nothing.
    const auto reachScaled = [&](double scaledTicks) {
        if (clock_.timeScale <= 0 || !std::isfinite(scaledTicks)) return;
        // At tick 100 with scaledTicks 40 and timeScale 0.5, an event due at 43 is 3 / 0.5 = 6
        // frames away, so tick 106.
        reach(static_cast<double>(clock_.ticks) + (scaledTicks - clock_.scaledTicks) / clock_.timeScale);
    };
    if (const auto invocation = invocations_.NextDue()) reachScaled(*invocation);
    reachScaled(routines.scaledDue);
    if (std::isfinite(routines.realtimeDue)) reach(routines.realtimeDue);
    for (const auto& [at, object] : delayedDestroys_) reachScaled(at);
    return due;
}

void World::RunPhase(FramePhase phase) {
    // Ids are gathered first because a handler may add or remove handlers and so move the vector's
    // elements. One added meanwhile is not run in this pass.
    std::vector<int> ids;
    for (auto& h : handlers_)
        if (h.phase == phase) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.id == id; });
        if (it == handlers_.end()) continue;  // removed by an earlier handler
        // Copied so that a handler that removes itself does not destroy the function it is running
        // in.
        auto fn = it->fn;
        fn();
    }
}

void World::RunStarts() {
    // The length is fixed up front: a component woken by one of these Starts has to wait for the
    // next frame's step.
    const std::size_t n = awoken_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = awoken_[i];
        if (!c || !c->live_ || c->started_ || c->destroyPending_ || c->gameObject_->destroyPending_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunUpdates() {
    const std::size_t n = awoken_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = awoken_[i];
        if (c && c->live_ && c->started_) c->Update();
    }
}

// Runs at the end of a frame, after the loops by index, since it shifts entries. The slots are
// renumbered because TearDown nulls awoken_[slot_]; a stale index would wipe out another
// component's entry.
void World::CompactLiveList() {
    if (std::find(awoken_.begin(), awoken_.end(), nullptr) == awoken_.end()) return;
    std::erase(awoken_, nullptr);
    for (std::size_t i = 0; i < awoken_.size(); ++i) awoken_[i]->slot_ = i;
}

// ---- lifecycle -------------------------------------------------------------------

void World::AddRoot(std::unique_ptr<GameObject> root) { roots_.push_back(std::move(root)); }

std::unique_ptr<GameObject> World::TakeRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

void World::OnComponentAdded(Component& c) {
    if (awakeBatch_ > 0)
        awakeQueue_.push_back(&c);
    else if (c.gameObject_->activeInHierarchy_)
        Awaken(c);
}

void World::EndAwakeBatch() {
    if (--awakeBatch_ > 0) return;
    std::vector<Component*> queue;
    // Swapped out so that an Awake that starts a batch of its own fills a fresh queue instead of
    // growing the one being walked.
    queue.swap(awakeQueue_);
    // The queue may hold a component twice, from its adding and from an activation, or one whose
    // object is inactive. The checks wake each at most once and leave the inactive ones for a
    // later Activate.
    for (Component* c : queue)
        if (!c->awoken_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_) Awaken(*c);
}

void World::Awaken(Component& c) {
    c.awoken_ = true;
    c.slot_ = awoken_.size();
    awoken_.push_back(&c);
    c.Awake();
    RefreshLive(c);
}

// Brings live_ in line with its four conditions and calls OnEnable or OnDisable only on a change.
// live_ is written before the callback so that a nested call with the same outcome returns early.
void World::RefreshLive(Component& c) {
    bool live = c.awoken_ && c.enabled_ && !c.destroyed_ && c.gameObject_->activeInHierarchy_;
    if (live == c.live_) return;
    c.live_ = live;
    if (live)
        c.OnEnable();
    else
        c.OnDisable();
}

void World::Activate(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, true, subtree);
    // All flags go on before any callback, so the first Awake or OnEnable finds the whole subtree
    // already switched on.
    for (GameObject* o : subtree) o->activeInHierarchy_ = true;
    for (GameObject* o : subtree) {
        for (Component* c : ComponentsOf(*o)) {
            if (!o->activeInHierarchy_) break;  // a callback deactivated it again
            if (c->awoken_)
                RefreshLive(*c);
            else if (awakeBatch_ == 0)
                Awaken(*c);
            else
                awakeQueue_.push_back(c);  // wakes with the batch being built
        }
    }
}

void World::Deactivate(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, true, subtree);
    for (GameObject* o : subtree) o->activeInHierarchy_ = false;
    for (GameObject* o : subtree) {
        for (Component* c : ComponentsOf(*o)) {
            RefreshLive(*c);
            // Routines end here even for a behaviour that was already disabled, where RefreshLive
            // changes nothing. Named invocations are not cancelled by this step; Forget does that
            // at teardown.
            if (auto* b = dynamic_cast<Behaviour*>(c)) routines_.StopAll(b);
        }
    }
}

void World::RequestDestroy(GameObject& object, double delayTicks) {
    if (delayTicks > 0) {
        // Timed in scaled ticks, so timeScale 0 holds it back. destroyPending_ stays unset until
        // the time comes: the object keeps running, and an immediate destroy can still overtake
        // this one.
        delayedDestroys_.emplace_back(clock_.scaledTicks + delayTicks, Weak<GameObject>(&object));
        return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::RequestDestroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

void World::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (clock_.scaledTicks + 1e-9 >= it->first) {
            if (GameObject* o = it->second.get()) RequestDestroy(*o, 0);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Teardown callbacks may ask for more destroys; they go in the same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queues are moved out because callbacks append to them; additions land in the emptied
        // members and the outer loop picks them up.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& w : components) {
            Component* c = w.get();
            if (!c) continue;
            TearDown(*c);
            std::erase_if(c->gameObject_->components_, [&](auto& owned) { return owned.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& w : objects)
            if (GameObject* o = w.get()) TearDown(*o);
    }
}

namespace {
// Drops the timers, routines and scene subscriptions tied to this component; left behind, they
// could call into it after it is freed.
void Forget(World& world, Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        world.invocations().CancelAll(b);
        world.routines().StopAll(b);
    }
    world.UnsubscribeSceneLoaded(&c);
}
}  // namespace

void World::TearDown(Component& c) {
    c.destroyPending_ = true;
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    // OnDestroy pairs with Awake: a component that never woke gets no OnDestroy and has no slot to
    // clear.
    if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        c.OnDestroy();
        awoken_[c.slot_] = nullptr;
    }
    c.destroyed_ = true;
    Forget(*this, c);
}

void World::TearDown(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, false, subtree);
    for (GameObject* o : subtree) o->destroyPending_ = true;
    // Every component live at this point gets its OnDisable before the pass below sends the first
    // OnDestroy, so an OnDisable can still reach relatives that are not torn down.
    for (GameObject* o : subtree)
        for (Component* c : ComponentsOf(*o))
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
    for (GameObject* o : subtree)
        for (Component* c : ComponentsOf(*o)) TearDown(*c);

    std::unique_ptr<GameObject> owned;
    if (GameObject* p = object.parent_) {
        auto& siblings = p->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& ch) { return ch.get() == &object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else {
        owned = TakeRoot(&object);
    }
    // `owned` frees the subtree here.
}

// The component's own destroy (not its object's).
void Destroy(Component* component) {
    if (component) World::Current().RequestDestroy(*component);
}

void Destroy(GameObject* object, float delay) {
    if (object) World::Current().RequestDestroy(*object, Time::SecondsToTicks(delay));
}

void World::DestroyAllObjects() {
    // Teardown callbacks may create new roots, hence the repeats. The limit stops a callback that
    // does so each time from keeping this loop going, and clear() frees what is left.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        for (GameObject* r : roots()) RequestDestroy(*r, 0);
        ProcessDestroys();
    }
    roots_.clear();
    awoken_.clear();
    awakeQueue_.clear();
    delayedDestroys_.clear();
}

// ---- scenes ----------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    std::lock_guard lock(SceneRegistryMutex());
    SceneRegistry()[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) {
    std::lock_guard lock(SceneRegistryMutex());
    return SceneRegistry().count(name) != 0;
}

void World::LoadScene(const std::string& name) {
    pendingScene_ = name;
    if (inFrame_ || loadingScene_) return;
    // One asked for while this one is built (in a creation callback) follows
    // it: tearing the scene down under its own callbacks would free them.
    while (!pendingScene_.empty()) {
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(next);
    }
}

void World::LoadSceneNow(const std::string& name) {
    SceneBuilder builder;
    {
        std::lock_guard lock(SceneRegistryMutex());
        auto it = SceneRegistry().find(name);
        // Copied under the lock and called after releasing it: a builder may register scenes
        // itself, and relocking a std::mutex on the same thread is undefined.
        if (it != SceneRegistry().end()) builder = it->second;
    }
    if (!builder) {
        LogError("no scene named \"", name, "\"");
        return;
    }
    const bool wasLoading = loadingScene_;
    loadingScene_ = true;
    ProcessDestroys();
    for (GameObject* r : roots())
        if (!r->persistent_) RequestDestroy(*r, 0);
    ProcessDestroys();

    activeScene_ = name;
    // Inside the batch components queue up instead of waking one by one, so an Awake finds the
    // scene completely built.
    BeginAwakeBatch();
    builder();
    EndAwakeBatch();
    LogInfo("scene loaded: ", name);

    // The copy keeps the iteration valid while handlers subscribe or unsubscribe. The check below
    // skips those whose owner has unsubscribed meanwhile, and new subscribers are not told of this
    // load.
    auto subscribers = sceneLoaded_;
    for (auto& s : subscribers) {
        bool stillThere = std::any_of(sceneLoaded_.begin(), sceneLoaded_.end(),
                                      [&](const SceneLoadedSubscriber& x) { return x.owner == s.owner; });
        if (stillThere) s.fn(name);
    }
    ProcessDestroys();
    loadingScene_ = wasLoading;
}

void World::SubscribeSceneLoaded(const Component* owner, std::function<void(const std::string&)> handler) {
    sceneLoaded_.push_back({owner, std::move(handler)});
}

void World::UnsubscribeSceneLoaded(const Component* owner) {
    std::erase_if(sceneLoaded_, [&](const SceneLoadedSubscriber& s) { return s.owner == owner; });
}

// ---- application events --------------------------------------------------------

// By index: a notice may tear components down at once (a scene load outside
// a frame), which clears their slots; those woken during it are not told.
template <class Fn> void World::NotifyLive(Fn&& fn) {
    const std::size_t n = awoken_.size();
    // The second bound covers a notice that empties awoken_ through DestroyAllObjects.
    for (std::size_t i = 0; i < n && i < awoken_.size(); ++i)
        if (Component* c = awoken_[i]; c && c->live_) fn(*c);
}

void World::SendApplicationPause(bool paused) {
    NotifyLive([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    NotifyLive([](Component& c) { c.OnApplicationQuit(); });
}

// ---- objects ---------------------------------------------------------------------

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

std::size_t World::objectCount() const {
    std::size_t n = 0;
    std::vector<GameObject*> all;
    for (auto& r : roots_) {
        all.clear();
        CollectSubtree(*r, false, all);
        n += all.size();
    }
    return n;
}

}  // namespace engine
