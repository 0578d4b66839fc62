/*
 * Checks the life of worlds, objects and components: creation, activation, scene changes, copying,
 * destruction and notices. Components write their callbacks to a journal that a test compares in
 * full, so an extra or missing call fails as surely as a wrong order. Objects made by hand wake at
 * once, while those made by a scene's builder get the scene notice after the whole builder has
 * run. A scene load asked for outside a frame takes place at once; inside a frame it waits for the
 * end, as destruction does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {
using Journal = std::vector<std::string>;

// Records its callbacks into a shared journal.
class Recorder : public Behaviour {
public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override {
        Note("Awake");
        // Subscribing in Awake is early enough to hear about the very scene that is creating this
        // component. The component is passed along as the owner of the subscription.
        World::Current().SubscribeSceneLoaded(this, [this](const std::string& s) { Note("SceneLoaded " + s); });
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { journal_->push_back(label_ + ":" + what); }

private:
    Journal* journal_;
    std::string label_;
};

// A persistent single instance as the game's services make them: the first
// one stays, a later copy destroys itself but finishes its creation step.
class Service : public Behaviour {
public:
    // Shared by all tests on the thread, so it has to be cleared when the instance goes, or the
    // next test would start with a dangling pointer.
    static inline thread_local Service* _instance = nullptr;
    explicit Service(Journal* journal) : journal_(journal) {}
    void Awake() override {
        if (_instance && _instance != this) {
            // Destruction is deferred, so the object is still valid and the rest of this method
            // runs for the copy too.
            Destroy(&gameObject());
        } else {
            _instance = this;
            DontDestroyOnLoad(&gameObject());
        }
        journal_->push_back("rest of Awake");
    }
    void OnDestroy() override {
        // Only the registered instance clears the pointer. Without the test, a surplus copy being
        // destroyed would wipe out the one that stays.
        if (_instance == this) _instance = nullptr;
    }

private:
    Journal* journal_;
};
}  // namespace

TEST(Lifecycle, SceneLoadRunsCreationNoticeStartThenUpdates) {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    World::RegisterScene("LifecycleScene", [&] {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Recorder>(&journal, "a");
        GameObject* b = GameObject::Create("B", a);
        b->AddComponent<Recorder>(&journal, "b");
    });
    world.LoadScene("LifecycleScene");
    world.Frame();
    world.Frame();
    // Waking and enabling go together, one component after the other. The scene notice waits until
    // both exist, and both starts come before the first update. The second frame adds updates
    // only.
    Journal expected = {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:SceneLoaded LifecycleScene",
                        "b:SceneLoaded LifecycleScene", "a:Start", "b:Start", "a:Update", "b:Update",
                        "a:Update", "b:Update"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, ComponentsOfAnInactiveObjectWakeAtItsFirstActivation) {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    // Adding a component to an inactive object calls nothing on it yet, as the empty journal after
    // a full frame shows.
    auto* r = panel->AddComponent<Recorder>(&journal, "p");
    world.Frame();
    EXPECT_TRUE(journal.empty());
    panel->SetActive(true);
    world.Frame();
    r->SetEnabled(false);
    world.Frame();
    // The component is already disabled, so switching off its object must not report OnDisable a
    // second time.
    panel->SetActive(false);
    Journal expected = {"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:OnDisable"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, LoadSceneWaitsForTheEndOfTheFrameAndKeepsPersistentObjects) {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    World::RegisterScene("First", [&] {
        GameObject::Create("Keep")->AddComponent<Recorder>(&journal, "keep");
        GameObject::Create("Drop")->AddComponent<Recorder>(&journal, "drop");
        // Marked while the scene is being built, so this object survives the later load that
        // removes its sibling.
        DontDestroyOnLoad(GameObject::FindInScenes("Keep"));
    });
    World::RegisterScene("Second", [&] { GameObject::Create("New")->AddComponent<Recorder>(&journal, "new"); });
    world.LoadScene("First");
    world.Frame();

    // Requested during Update: the rest of the frame still runs in the old scene.
    class Loader : public Behaviour {
    public:
        explicit Loader(Journal* j) : j_(j) {}
        void Update() override {
            if (done_) return;
            done_ = true;
            World::Current().LoadScene("Second");
            j_->push_back("requested");
        }
        Journal* j_;
        bool done_ = false;
    };
    // The loader is added after the recorder on the same object, so "requested" follows
    // "drop:Update" in the journal.
    GameObject::FindInScenes("Drop")->AddComponent<Loader>(&journal);
    journal.clear();
    world.Frame();  // Loader starts and requests the load in its first Update
    EXPECT_EQ(world.activeSceneName(), "Second");
    // The old scene is taken down completely before the new one is built. The kept object hears
    // the notice as well, while the new one has no start yet, since that waits for the next frame.
    Journal expected = {"keep:Update", "drop:Update", "requested",
                        "drop:OnDisable", "drop:OnDestroy", "new:Awake", "new:OnEnable",
                        "keep:SceneLoaded Second", "new:SceneLoaded Second"};
    EXPECT_EQ(journal, expected);
    EXPECT_NE(GameObject::FindInScenes("Keep"), nullptr);
    EXPECT_EQ(GameObject::FindInScenes("Drop"), nullptr);
}

TEST(Lifecycle, DestroyIsDeferredAndClearsTheSingleInstance) {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    GameObject* go = GameObject::Create("Service");
    go->AddComponent<Service>(&journal);
    // Outside a scene build, Awake runs within AddComponent, so the instance is already registered
    // here.
    ASSERT_EQ(Service::_instance, go->GetComponent<Service>());

    // A weak reference does not keep the object alive. It turns false once the object is gone,
    // which a raw pointer could not show.
    Weak<GameObject> weak(go);
    Destroy(go);
    EXPECT_TRUE(weak);  // still there until the end of the frame
    EXPECT_EQ(Service::_instance, go->GetComponent<Service>());
    world.Frame();
    EXPECT_FALSE(weak);
    EXPECT_EQ(Service::_instance, nullptr);
}

TEST(Lifecycle, ALaterCopyOfASingleInstanceFinishesAwakeThenGoes) {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    World::RegisterScene("WithService", [&] { GameObject::Create("Service")->AddComponent<Service>(&journal); });
    world.LoadScene("WithService");
    Service* first = Service::_instance;
    // The first service survived the load as a persistent object, so the builder's new one finds
    // the instance taken and gives itself up.
    world.LoadScene("WithService");  // the scene brings a second copy
    Journal expected = {"rest of Awake", "rest of Awake"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Service::_instance, first);
    int copies = 0;
    for (GameObject* r : world.roots()) copies += r->name() == "Service";
    EXPECT_EQ(copies, 1);  // the copy went before any frame ran
}

TEST(Lifecycle, DelayedDestroyFollowsScaledTime) {
    World world;
    Weak<GameObject> go(GameObject::Create("Toast"));
    Destroy(go.get(), 0.5f);
    // The object must outlast 29 frames and go on the 30th: at 1/60 s a frame, 29 frames make
    // about 0.483 s and 30 make the full 0.5 s.
    for (int i = 0; i < 29; ++i) world.Frame();
    EXPECT_TRUE(go);
    world.Frame();
    EXPECT_FALSE(go);
}

TEST(Lifecycle, InstantiateCopiesTheSubtreeAndWakesTheCopies) {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    GameObject* prefab = GameObject::Create("Row");
    // Kept inactive while it is put together, so its recorder wakes only at the activation below.
    // Clearing the journal then leaves just the entries made by the copy.
    prefab->SetActive(false);
    prefab->AddComponent<Recorder>(&journal, "row");
    GameObject::Create("Label", prefab)->transform().anchoredPosition = {5, 7};
    prefab->SetActive(true);
    journal.clear();

    GameObject* list = GameObject::Create("List");
    GameObject* copy = Instantiate(*prefab, list);
    EXPECT_EQ(copy->name(), "Row(Clone)");
    EXPECT_EQ(copy->parent(), list);
    ASSERT_NE(copy->Find("Label"), nullptr);
    EXPECT_EQ(copy->Find("Label")->transform().anchoredPosition, (Vector2{5, 7}));
    // The copy has a component of its own, yet it reports as "row" to the same journal, so the
    // recorder's fields were copied with it.
    EXPECT_NE(copy->GetComponent<Recorder>(), prefab->GetComponent<Recorder>());
    Journal expected = {"row:Awake", "row:OnEnable"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, HierarchyLookupsAndSiblingOrder) {
    World world;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* board = GameObject::Create("Board", canvas);
    GameObject* a = GameObject::Create("A", board);
    GameObject* b = GameObject::Create("B", board);
    GameObject* c = GameObject::Create("C", board);
    c->SetTag("Player");
    EXPECT_EQ(canvas->Find("Board/B"), b);
    EXPECT_EQ(GameObject::FindInScenes("Canvas/Board/C"), c);
    EXPECT_EQ(GameObject::FindWithTag("Player"), c);
    EXPECT_EQ(b->path(), "Canvas/Board/B");

    // The children now stand as C, A, B, which puts A at index 1. Moving A to the end gives C, B,
    // A.
    c->SetAsFirstSibling();
    EXPECT_EQ(board->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(board->GetChild(2), a);

    board->SetActive(false);
    EXPECT_EQ(GameObject::FindInScenes("C"), nullptr);  // scene lookups see active objects only
    EXPECT_EQ(canvas->Find("Board/C"), c);              // child lookups see all
    // Moved out of the inactive board and under the active canvas, the object counts as active
    // again without any call to SetActive.
    b->SetParent(canvas);
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST(Lifecycle, InstantiateInsideTheOriginalsOwnSubtreeCopiesOnlyTheOriginal) {
    World world;
    GameObject* row = GameObject::Create("Row");
    GameObject* label = GameObject::Create("Label", row);
    struct Case {
        const char* where;
        GameObject* parent;
    } cases[] = {{"under itself", row}, {"under its child", label}};
    for (const Case& c : cases) {
        // Counted anew for each case. The world holds only the row and its label, so the expected
        // total goes from 2 to 4; a copy that took in its own growing subtree would exceed that.
        const std::size_t before = world.objectCount();
        GameObject* copy = Instantiate(*row, c.parent);
        EXPECT_EQ(copy->parent(), c.parent) << c.where;
        EXPECT_EQ(world.objectCount(), 2 * before) << c.where;  // the tree as it stood, once more
        ASSERT_NE(copy->Find("Label"), nullptr) << c.where;
        EXPECT_EQ(copy->Find("Row(Clone)"), nullptr) << c.where;
        Destroy(copy);
        // The frame carries out the destruction, so the next case starts again from the original
        // two objects.
        world.Frame();
    }
}

TEST(Lifecycle, AnInactiveObjectActivatedWhileASceneIsBuiltWakesWithTheScene) {
    Journal journal;  // outlives the world, whose teardown still reports
    World world;
    GameObject* popup = GameObject::Create("Popup");
    // The popup belongs to no scene that is reloaded. Without this mark the load would remove it
    // before the builder could activate it through the captured pointer.
    DontDestroyOnLoad(popup);
    popup->SetActive(false);
    popup->AddComponent<Recorder>(&journal, "popup");
    World::RegisterScene("ShowsPopup", [&] { popup->SetActive(true); });
    world.LoadScene("ShowsPopup");
    world.Frame();
    // Activation inside the builder wakes the component in time to receive that scene's own
    // notice, with its start left to the first frame.
    Journal expected = {"popup:Awake", "popup:OnEnable", "popup:SceneLoaded ShowsPopup", "popup:Start",
                        "popup:Update"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, PauseAndQuitNoticesSkipComponentsThatAnEarlierNoticeDestroyed) {
    Journal journal;  // outlives the world, whose teardown still reports
    // Leaves the scene at once, as a handler between frames may.
    class Leaver : public Behaviour {
    public:
        explicit Leaver(Journal* j) : j_(j) {}
        void OnApplicationPause(bool) override { Leave("pause"); }
        void OnApplicationQuit() override { Leave("quit"); }
        void Leave(const std::string& what) {
            j_->push_back("leaver:" + what);
            // No frame is running when a notice is sent, so this load happens inside the call and
            // destroys the listener while the notice is still being passed round.
            World::Current().LoadScene("AfterNotice");
        }
        Journal* j_;
    };
    class Listener : public Behaviour {
    public:
        explicit Listener(Journal* j) : j_(j) {}
        void OnApplicationPause(bool) override { j_->push_back("listener:pause"); }
        void OnApplicationQuit() override { j_->push_back("listener:quit"); }
        Journal* j_;
    };
    World world;
    World::RegisterScene("AfterNotice", [] {});
    World::RegisterScene("WithListener", [&] {
        GameObject* keep = GameObject::Create("Keep");
        // The leaver's object has to survive the load it triggers itself, and it is created first
        // so that the notice reaches it before the listener.
        DontDestroyOnLoad(keep);
        keep->AddComponent<Leaver>(&journal);
        GameObject::Create("Drop")->AddComponent<Listener>(&journal);
    });
    struct Case {
        const char* notice;
        std::function<void()> send;
    } cases[] = {{"pause", [&] { world.SendApplicationPause(true); }},
                 {"quit", [&] { world.SendApplicationQuit(); }}};
    for (const Case& c : cases) {
        // Removes the persistent object left by the previous case, which would otherwise answer
        // the notice a second time. Destruction is deferred, so the list of roots does not change
        // during the loop.
        for (GameObject* r : world.roots()) Destroy(r);
        world.Frame();
        world.LoadScene("WithListener");
        journal.clear();
        c.send();
        // The leaver's entry must stand alone: a listener entry would mean that the notice reached
        // a component already destroyed.
        EXPECT_EQ(journal, Journal{std::string("leaver:") + c.notice}) << c.notice;
        EXPECT_EQ(GameObject::FindInScenes("Drop"), nullptr) << c.notice;
    }
}

TEST(Worlds, TheCurrentWorldIsALiveOneWhateverOrderWorldsGoIn) {
    // Worlds made a, b, c on one thread, then destroyed in each order.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        std::vector<std::unique_ptr<World>> worlds;
        for (int i = 0; i < 3; ++i) worlds.push_back(std::make_unique<World>());
        for (int index : order) {
            // Resetting a slot keeps the vector's size, so the remaining indexes still name the
            // same worlds.
            worlds[static_cast<std::size_t>(index)].reset();
            World* current = World::CurrentOrNull();
            if (!current) continue;
            bool live = false;
            // Only addresses are compared. The pointer is not followed, as it might belong to a
            // world already destroyed.
            for (auto& w : worlds) live = live || w.get() == current;
            EXPECT_TRUE(live) << "after destroying world " << index;
        }
        EXPECT_EQ(World::CurrentOrNull(), nullptr);
    }
}

TEST(Lifecycle, ASceneLoadAskedForWhileAnotherIsBuiltFollowsItOutsideAFrame) {
    Journal journal;  // outlives the world, whose teardown still reports
    // Moves on from its scene as soon as it wakes, as a loading screen may.
    class MovesOn : public Behaviour {
    public:
        // Runs while the Splash builder is still creating objects. The request has to wait until
        // that scene is complete, or the logo would be added to a scene already left.
        void Awake() override { World::Current().LoadScene("Menu"); }
    };
    World world;
    World::RegisterScene("Splash", [&] {
        GameObject::Create("Loader")->AddComponent<MovesOn>();
        GameObject::Create("Logo")->AddComponent<Recorder>(&journal, "logo");
    });
    World::RegisterScene("Menu", [&] { GameObject::Create("Menu")->AddComponent<Recorder>(&journal, "menu"); });
    world.LoadScene("Splash");
    // The single call returns only after the follow-up load is done too, without any frame being
    // run.
    EXPECT_EQ(world.activeSceneName(), "Menu");
    // The logo is created, notified and removed in full before the menu wakes. Neither object has
    // a start or update entry, because those need a frame.
    Journal expected = {"logo:Awake",     "logo:OnEnable", "logo:SceneLoaded Splash", "logo:OnDisable",
                        "logo:OnDestroy", "menu:Awake",    "menu:OnEnable",           "menu:SceneLoaded Menu"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(GameObject::FindInScenes("Logo"), nullptr);
    EXPECT_NE(GameObject::FindInScenes("Menu"), nullptr);
}
