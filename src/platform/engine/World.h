#pragma once
// The engine of one device: its objects and scenes, clock, invocations,
// routines, random generator and per-device services. Each World belongs to
// one thread; World::Current() is the one bound to the calling thread (bound
// at construction), so several devices can run on separate threads.
//
// One frame (Frame()) advances the clock one tick, then runs, in this order:
//   1. Input handlers (the event system's pointer events)
//   2. Start of components that became live since the last Start step
//   3. Update
//   4. due named invocations (InvokeScheduler.h)
//   5. routines (Routine.h)
//   6. Tween handlers
//   7. Network handlers (HTTP completions, rooms-service messages)
//   8. deferred destroys (and delayed ones now due)
//   9. a pending scene load, then the destroys it caused
//  10. EndOfFrame handlers (the preference store's flush)
//  11. Gui handlers (the immediate-mode GUI pass, media/GuiSystem.h)
//  12. Render handlers (desktop only)
// Handlers of one phase run in the order they were added.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/InvokeScheduler.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"

namespace engine {

class Component;
class GameObject;

enum class FramePhase { Input, Tweens, Network, EndOfFrame, Gui, Render };

struct Clock {
    std::int64_t frame = 0;     // frames run
    std::int64_t ticks = 0;     // unscaled ticks
    double scaledTicks = 0;     // advances by timeScale per frame
    double scaledDelta = 0;     // this frame's scaled ticks
    float timeScale = 1;
};

using SceneBuilder = std::function<void()>;

class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();
    void MakeCurrent();

    void Frame();
    bool inFrame() const { return inFrame_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RandomGenerator& random() { return random_; }
    InvokeScheduler& invocations() { return invocations_; }
    RoutineScheduler& routines() { return routines_; }

    // The rectangle that root objects are laid out in.
    Vector2 canvasSize() const { return canvasSize_; }
    void SetCanvasSize(Vector2 size) { canvasSize_ = size; }

    int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);

    // ---- waking ----
    // What moves on its own (a tween, an animation) asks for the next frame
    // during each frame it runs.
    void RequestNextFrame() { nextFrameRequested_ = true; }
    // The first tick whose frame is due to do something of itself: the next
    // one when the last frame asked for it, a Start, destroy or scene load
    // is pending or a routine waits for the next frame; else the first that
    // reaches a pending invocation, timed routine wait or delayed destroy;
    // kNever when there is none. What an Update notices of its own accord,
    // a WaitUntil's condition and what comes from outside (input, replies)
    // are not known ahead: a host that sleeps till then wakes for them too.
    static constexpr std::int64_t kNever = INT64_MAX;
    std::int64_t NextBusyTick() const;

    // One instance of T per World, made on first use and destroyed after every
    // object, in reverse order of creation.
    template <class T> T& Service();

    // ---- scenes ----
    // Builders are shared by all Worlds of the process.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Inside a frame the load happens at its end (the last request wins);
    // outside one, at once, or (asked for while a scene is being loaded)
    // right after that load.
    void LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    const std::string& pendingSceneName() const { return pendingScene_; }
    // The notice after a scene's objects have woken up, before their Start.
    void SubscribeSceneLoaded(const Component* owner, std::function<void(const std::string&)> handler);
    void UnsubscribeSceneLoaded(const Component* owner);

    // ---- application events ----
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // ---- objects ----
    template <class Fn> void ForEachRoot(Fn&& fn) const {
        for (auto& r : roots_) fn(*r);
    }
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const;
    // Tears down every object now, persistent ones included.
    void DestroyAllObjects();

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject&, GameObject*);

    // Lifecycle, used by GameObject and Component.
    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    void OnComponentAdded(Component& c);
    void RefreshLive(Component& c);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void BeginAwakeBatch() { ++awakeBatch_; }
    void EndAwakeBatch();
    void Awaken(Component& c);
    void RequestDestroy(GameObject& object, double delayTicks);
    void RequestDestroy(Component& component);
    void ProcessDestroys();
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void LoadSceneNow(const std::string& name);
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    void CompactLiveList();
    template <class Fn> void NotifyLive(Fn&& fn);

    Clock clock_;
    RandomGenerator random_;
    InvokeScheduler invocations_;
    RoutineScheduler routines_;
    Vector2 canvasSize_{1080, 1920};
    bool inFrame_ = false;
    bool loadingScene_ = false;
    bool nextFrameRequested_ = false;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> awoken_;        // creation order; null once destroyed
    std::vector<Component*> awakeQueue_;    // added during a batch
    int awakeBatch_ = 0;
    std::vector<Weak<GameObject>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;
    std::vector<std::pair<double, Weak<GameObject>>> delayedDestroys_;

    struct Handler {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Handler> handlers_;
    int nextHandlerId_ = 0;

    struct SceneLoadedSubscriber {
        const Component* owner;
        std::function<void(const std::string&)> fn;
    };
    std::vector<SceneLoadedSubscriber> sceneLoaded_;
    std::string activeScene_;
    std::string pendingScene_;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    World* previous_ = nullptr;
};

template <class T> T& World::Service() {
    for (auto& [type, ptr] : services_)
        if (type == std::type_index(typeid(T))) return *static_cast<T*>(ptr.get());
    auto made = std::make_shared<T>();
    T& ref = *made;
    services_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return ref;
}

}  // namespace engine
