/*
 * Pins down the order of work inside a single frame. One component asks in its first update for a
 * delayed call, a coroutine, a destruction and a scene load, while handlers on the frame phases
 * report when each phase runs. Everything writes to one journal, which is then compared with the
 * full expected list. Since all the requests come from the same update, their places in the
 * journal follow from the frame and not from when they were made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {
using Journal = std::vector<std::string>;

// Asks, in its first Update, for one of everything a frame runs.
class Everything : public Behaviour {
public:
    explicit Everything(Journal* j) : j_(j) {}
    // Binds the name to a function ahead of time, as the later invocation finds its target by that
    // string.
    void Awake() override { Method("invoked", [this] { j_->push_back("invocation"); }); }
    void Start() override { j_->push_back("start"); }
    void Update() override {
        // The requests are made once only, so further updates add nothing to the journal.
        if (asked_) return;
        asked_ = true;
        j_->push_back("update");
        // A delay of zero does not call the function on the spot. It runs in the same frame, after
        // the updates.
        Invoke("invoked", 0);
        StartCoroutine(Later());
        GameObject* doomed = GameObject::Create("Doomed");
        struct Note : Component {
            Journal* j;
            explicit Note(Journal* j) : j(j) {}
            void OnDestroy() override { j->push_back("destroy"); }
        };
        doomed->AddComponent<Note>(j_);
        // Both this destruction and the scene load below are put off until later in the frame,
        // where the destruction comes first.
        Destroy(doomed);
        World::Current().LoadScene("Next");
    }

private:
    Routine Later() {
        // Even a wait of zero seconds suspends the coroutine, so its entry comes after the
        // invocation and not inside the update.
        co_await WaitForSeconds(0);
        j_->push_back("routine");
    }
    Journal* j_;
    bool asked_ = false;
};
}  // namespace

TEST(FrameOrder, OneFrameRunsItsStepsInTheDocumentedOrder) {
    Journal journal;
    World world;
    World::RegisterScene("Next", [&] { journal.push_back("scene load"); });
    // Handlers are added in the reverse of the order expected, so the journal cannot come out
    // right merely by following registration.
    for (auto [phase, name] : {std::pair{FramePhase::Render, "render"}, {FramePhase::Gui, "gui"},
                               {FramePhase::EndOfFrame, "end of frame"}, {FramePhase::Network, "network"},
                               {FramePhase::Tweens, "tweens"}, {FramePhase::Input, "input"}})
        world.AddPhaseHandler(phase, [&journal, name = std::string(name)] {
            // Twelve is the length of the expected list. Once it is reached, phase handlers stop
            // adding their names.
            if (journal.size() < 12) journal.push_back(name);
        });
    DontDestroyOnLoad(GameObject::Create("Driver"));
    GameObject::FindInScenes("Driver")->AddComponent<Everything>(&journal);
    world.Frame();
    Journal expected = {"input",   "start",   "update", "invocation", "routine",    "tweens",
                        "network", "destroy", "scene load", "end of frame", "gui", "render"};
    EXPECT_EQ(journal, expected);
}
