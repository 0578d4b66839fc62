#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Records its callbacks into a shared journal.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string label = "r") : journal_(journal), label_(std::move(label)) {}
    void Awake() override {
        Note("Awake");
        World::Current().SubscribeSceneLoaded(this, [this](const std::string& s) { Note("SceneLoaded " + s); });
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& what) { journal_->push_back(label_ + ":" + what); }
    std::vector<std::string>* journal_;
    std::string label_;
};
}  // namespace

TEST(Lifecycle, SceneLoadRunsCreationNoticeStartThenUpdates) {
    World world;
    std::vector<std::string> journal;
    World::RegisterScene("LifecycleScene", [&] {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Recorder>(&journal, "a");
        GameObject* b = GameObject::Create("B", a);
        b->AddComponent<Recorder>(&journal, "b");
    });
    world.LoadScene("LifecycleScene");
    world.Frame();
    world.Frame();
    std::vector<std::string> expected = {
        "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:SceneLoaded LifecycleScene", "b:SceneLoaded LifecycleScene",
        "a:Start", "b:Start", "a:Update", "b:Update", "a:Update", "b:Update"};
    EXPECT_EQ(journal, expected);
}
