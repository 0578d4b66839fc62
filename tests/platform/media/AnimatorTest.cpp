/*
 * Runs Animators inside a World and checks states, parameters, clip events and sprites frame by
 * frame. A controller holds the states, clips and transitions; an Animator on a GameObject follows
 * it as World::Frame advances time, and calls event methods by name on the Receiver beside it,
 * which notes the frame of each call. Frames last 1/60 s, so a clip length turns into an exact
 * frame count, such as 0.5 s into 30. Where a parameter is set matters: in the input phase it acts
 * in that frame, between frames in the next one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "media/Animator.h"

using namespace engine;

namespace {
const char* const kColours[] = {"BLUE", "RED", "GREEN", "YELLOW"};

// The animated die: idle until a colour's parameter is set, then that
// colour's 0.5 s roll, which ends with "animationCompleted".
std::shared_ptr<const media::AnimatorController> DieController() {
    // Rolls can be entered only from Idle and have no transition out, so a roll holds its last
    // moment until the object is deactivated or a state is played directly. The first state added
    // is the entry state.
    auto c = std::make_shared<media::AnimatorController>();
    c->AddState("Idle");
    for (const char* colour : kColours) {
        const std::string state = std::string("Roll") + colour;
        media::AnimationClip roll(state, 0.5f);
        roll.events.push_back({0.5f, "animationCompleted"});
        c->AddParameter(colour);
        c->AddState(state, std::make_shared<const media::AnimationClip>(std::move(roll)));
        c->AddTransition("Idle", state, {{colour, true}});
    }
    return c;
}

// Notes the frame of every call of its methods; can hide its object when the
// roll ends, as the die's face controller does.
class Receiver : public Behaviour {
public:
    std::vector<std::int64_t> calls;
    std::vector<std::string> names;
    bool hideOnEnd = false;
    void Awake() override {
        // Each lambda copies the pointer to a string literal, which outlives the loop, so the name
        // is still valid when the event calls it.
        for (const char* name : {"animationCompleted", "first", "second", "CompletedLoop"})
            Method(name, [this, name] { Note(name); });
        Method("Timer", [] {});
    }
    void Note(const char* name) {
        calls.push_back(World::Current().clock().frame);
        names.push_back(name);
        // Deactivates the object from inside the event call, while its animator is still at work
        // on that frame. The call is noted first, so it is counted even then.
        if (hideOnEnd && names.back() == "animationCompleted") gameObject().SetActive(false);
    }
};

class DieFixture : public ::testing::Test {
protected:
    void SetUp() override {
        die = GameObject::Create("AnimatedDice");
        animator = die->AddComponent<media::Animator>(DieController());
        receiver = die->AddComponent<Receiver>();
        // One frame lets Start run before a test begins, so the frame numbers in the tests count
        // from a settled object.
        world.Frame();  // Start
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame();
    }
    // Sets a parameter in the next frame's input phase, as a tap does.
    void TapSets(const char* parameter) {
        // The handler captures id by reference and removes itself on its first run. That works
        // because world.Frame() below runs it before this function returns; without the removal it
        // would set the parameter again in later frames.
        int id = 0;
        id = world.AddPhaseHandler(FramePhase::Input, [this, parameter, &id] {
            animator->SetBool(parameter, true);
            world.RemovePhaseHandler(id);
        });
        world.Frame();
    }

    // Declared first, so the world exists before SetUp creates objects in it and before the
    // pointers below are filled.
    World world;
    GameObject* die = nullptr;
    media::Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};
}  // namespace

TEST_F(DieFixture, ATapPlaysTheColoursRollWhoseEndEventFiresWithAnInvocationOfTheSameDelay) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    // A second object with its own Receiver, whose Invoke runs beside the animation, so the two
    // delays can be compared frame for frame.
    Receiver* timer = GameObject::Create("Timer")->AddComponent<Receiver>();
    const std::int64_t tapFrame = world.clock().frame + 1;
    int id = world.AddPhaseHandler(FramePhase::Input, [&] {
        animator->SetBool("RED", true);
        timer->Invoke("animationCompleted", 0.5f);
    });
    world.Frame();
    world.RemovePhaseHandler(id);
    EXPECT_TRUE(animator->IsInState("RollRED"));  // taken in the tap's frame

    // 29 frames after the tap's frame the clip stands at 29/60 s, just short of its event at 0.5
    // s; one more frame reaches it.
    Run(29);
    EXPECT_TRUE(receiver->calls.empty());
    Run(1);
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(receiver->calls[0], tapFrame + 30);
    EXPECT_EQ(timer->calls, receiver->calls);

    // The clip stays at its end: no second event while the parameter holds.
    Run(120);
    EXPECT_EQ(receiver->calls.size(), 1u);
    EXPECT_TRUE(animator->IsInState("RollRED"));
    EXPECT_TRUE(animator->GetBool("RED"));
    EXPECT_FALSE(animator->GetBool("BLUE"));
}

TEST_F(DieFixture, AParameterSetAfterUpdateTakesEffectInTheNextFrame) {
    animator->SetBool("GREEN", true);  // between frames: after this frame's Update
    EXPECT_TRUE(animator->IsInState("Idle"));
    const std::int64_t next = world.clock().frame + 1;
    Run(1);
    EXPECT_TRUE(animator->IsInState("RollGREEN"));
    // The roll was entered in frame next at clip time 0, so its 30 frames count from there and not
    // from the SetBool call.
    Run(30);
    EXPECT_EQ(receiver->calls, std::vector<std::int64_t>{next + 30});
}

TEST_F(DieFixture, DeactivationReturnsToIdleWithParametersClearedSoTheNextRollPlaysAgain) {
    receiver->hideOnEnd = true;
    TapSets("BLUE");
    // The event falls in the 30th of these frames and hides the die; the last 10 pass with the
    // object inactive.
    Run(40);
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_FALSE(die->activeSelf());
    EXPECT_TRUE(animator->IsInState("Idle"));
    // If BLUE were still set, the die would start rolling by itself as soon as it was shown again.
    EXPECT_FALSE(animator->GetBool("BLUE"));

    die->SetActive(true);  // the next turn shows the die again
    Run(60);
    EXPECT_EQ(receiver->calls.size(), 1u);  // idle: it waits for the tap
    TapSets("YELLOW");
    // TapSets already ran the frame that enters the roll, so 30 more frames reach its end.
    Run(30);
    EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(DieFixture, ScaledTimeDrivesTheClip) {
    TapSets("BLUE");
    // The roll has been entered at clip time 0. At scale 0 the 300 frames add nothing; at 0.5 each
    // adds 1/120 s, so the event comes on the 60th frame, not the 59th.
    Time::SetTimeScale(0);
    Run(300);
    EXPECT_TRUE(receiver->calls.empty());
    Time::SetTimeScale(0.5f);
    Run(59);
    EXPECT_TRUE(receiver->calls.empty());
    Run(1);
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(DieFixture, BadNamesAreLoggedAndChangeNothing) {
    LogCapture log;
    animator->SetBool("PURPLE", true);
    EXPECT_FALSE(animator->GetBool("PURPLE"));
    animator->Play("Spin");
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(log.Contains("no parameter \"PURPLE\""));
    EXPECT_TRUE(log.Contains("no state \"Spin\""));

    media::AnimatorController c;
    EXPECT_TRUE(c.AddState("A"));
    EXPECT_FALSE(c.AddState("A"));
    EXPECT_TRUE(c.AddParameter("p"));
    EXPECT_FALSE(c.AddParameter("p"));
    // A transition needs a known target state and, in the next call, known parameters. A refused
    // one leaves nothing behind, as the empty list shows.
    EXPECT_FALSE(c.AddTransition("A", "B", {}));
    EXPECT_FALSE(c.AddTransition("A", "A", {{"q", true}}));
    EXPECT_TRUE(c.states()[0].transitions.empty());
}

namespace {
class AnimatorFixture : public ::testing::Test {
protected:
    // Builds the object around a controller the test made itself, then runs a frame so Start is
    // over. Call it once the states are added, since the first of them is where the animator
    // begins.
    media::Animator* Make(std::shared_ptr<media::AnimatorController> controller) {
        object = GameObject::Create("Obj");
        receiver = object->AddComponent<Receiver>();
        auto* a = object->AddComponent<media::Animator>(std::move(controller));
        world.Frame();
        return a;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame();
    }
    World world;
    GameObject* object = nullptr;
    Receiver* receiver = nullptr;
};
}  // namespace

// The smiley: "anim" plays a looping clip that calls CompletedLoop at the end
// of each pass; after the third the smiley goes back to idle and is destroyed.
TEST_F(AnimatorFixture, ALoopingClipFiresItsEventEveryPass) {
    auto c = std::make_shared<media::AnimatorController>();
    c->AddParameter("idle", true);
    c->AddParameter("anim");
    media::AnimationClip loop("SmileyLoop", 0.25f, true);
    loop.events.push_back({0.25f, "CompletedLoop"});
    c->AddState("Idle");
    c->AddState("Anim", std::make_shared<const media::AnimationClip>(std::move(loop)));
    c->AddTransition("Idle", "Anim", {{"anim", true}, {"idle", false}});
    c->AddTransition("Anim", "Idle", {{"idle", true}});
    media::Animator* a = Make(c);

    a->SetBool("anim", true);
    Run(10);
    // "idle" starts out true, so setting "anim" alone is not enough for this transition.
    EXPECT_TRUE(a->IsInState("Idle"));  // both conditions must hold
    a->SetBool("idle", false);
    const std::int64_t entered = world.clock().frame + 1;
    // One frame enters the state and 45 more play three passes of 0.25 s, 15 frames each. The
    // event sits at the very end of the clip and still fires once per pass, not lost at the wrap.
    Run(15 * 3 + 1);
    EXPECT_EQ(receiver->calls, (std::vector<std::int64_t>{entered + 15, entered + 30, entered + 45}));
    a->SetBool("anim", false);
    a->SetBool("idle", true);
    Run(1);
    EXPECT_TRUE(a->IsInState("Idle"));
}

// Events are listed out of order on purpose: they fire by time, and those at the same time in list
// order. "first" at 0 fires in the entry frame, the two at 0.1 s six frames later, and the one at
// 9 s is held to the clip's end, 0.2 s or 12 frames after entry.
TEST_F(AnimatorFixture, EventsAtOneTimeAllFireInOrderAndAtZeroOnEntry) {
    auto c = std::make_shared<media::AnimatorController>();
    media::AnimationClip clip("Open", 0.2f);
    clip.events.push_back({0.1f, "second"});
    clip.events.push_back({0.0f, "first"});
    clip.events.push_back({0.1f, "animationCompleted"});
    clip.events.push_back({9.0f, "CompletedLoop"});  // past the end: at the end
    c->AddState("Closed");
    c->AddState("Open", std::make_shared<const media::AnimationClip>(std::move(clip)));
    c->AddParameter("doOpen");
    c->AddTransition("Closed", "Open", {{"doOpen", true}});
    // Back when the clip has played out, whatever the parameter says.
    c->AddTransition("Open", "Closed", {}, true);
    media::Animator* a = Make(c);

    a->SetBool("doOpen", true);
    const std::int64_t entered = world.clock().frame + 1;
    Run(1);
    EXPECT_EQ(receiver->names, std::vector<std::string>{"first"});
    Run(12);
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"first", "second", "animationCompleted", "CompletedLoop"}));
    EXPECT_EQ(receiver->calls.back(), entered + 12);
    EXPECT_TRUE(a->IsInState("Closed"));  // left in the frame its clip ended
    // With the parameter still set, Closed would lead straight into Open again and the events
    // would repeat.
    a->SetBool("doOpen", false);
    Run(30);
    EXPECT_EQ(receiver->names.size(), 4u);
}

TEST_F(AnimatorFixture, PlayRestartsAStateAndAnEventThatChangesStateDropsTheRest) {
    auto c = std::make_shared<media::AnimatorController>();
    media::AnimationClip clip("Pop", 0.1f);
    clip.events.push_back({0.05f, "first"});
    clip.events.push_back({0.05f, "second"});
    c->AddState("Still");
    c->AddState("Pop", std::make_shared<const media::AnimationClip>(std::move(clip)));
    media::Animator* a = Make(c);
    // Registering a name again replaces the earlier method, so names gets one "first" rather than
    // two. The new method changes state in the middle of the event list.
    receiver->Method("first", [&] { receiver->Note("first"); a->Play("Still"); });

    a->Play("Pop");
    Run(2);
    // The event is due 3 frames after entry. Two frames, a restart and two more make 4 in all, yet
    // nothing has fired, so the clip time did go back to 0.
    a->Play("Pop");  // from the beginning
    Run(2);
    EXPECT_TRUE(receiver->names.empty());
    Run(1);
    // "second" is due at the same moment but belongs to the state just left, so it is dropped.
    EXPECT_EQ(receiver->names, std::vector<std::string>{"first"});
    EXPECT_TRUE(a->IsInState("Still"));

    LogCapture log;
    receiver->Method("first", [] {});
    a->Play("Pop");
    auto other = std::make_shared<media::AnimatorController>();
    media::AnimationClip orphan("Orphan", 0);
    orphan.events.push_back({0, "nobodyHasThis"});
    other->AddState("Orphan", std::make_shared<const media::AnimationClip>(std::move(orphan)));
    // A new controller replaces the playing "Pop" and starts in its own entry state. That clip has
    // length 0 and its event is at 0, so it is due at once.
    a->SetController(other);
    Run(1);
    EXPECT_TRUE(log.Contains("\"nobodyHasThis\" of state \"Orphan\" on Obj has no receiver"));
}

TEST_F(AnimatorFixture, SpriteFramesFollowTheClipTime) {
    auto texture = std::make_shared<media::Texture>(4, 4);
    auto a1 = std::make_shared<const media::Sprite>("a", texture);
    auto a2 = std::make_shared<const media::Sprite>("b", texture);
    media::AnimationClip clip("Spin", 0.5f, true);
    // The frames are given out of order; the sprite shown is the one with the latest time not
    // after the clip time. At 0.25 s that is a2, and at 0.5 s the loop is back at 0 with a1.
    clip.frames = {{0.25f, a2}, {0, a1}};
    auto c = std::make_shared<media::AnimatorController>();
    c->AddState("Spin", std::make_shared<const media::AnimationClip>(std::move(clip)));
    media::Animator* a = Make(c);
    a->Play("Spin");
    // Play takes effect at once, so the sprite is right before another frame has run.
    EXPECT_EQ(a->currentSprite(), a1);
    Run(15);
    EXPECT_EQ(a->currentSprite(), a2);
    EXPECT_FLOAT_EQ(a->stateTime(), 0.25f);
    Run(15);
    EXPECT_EQ(a->currentSprite(), a1);  // the next pass
}

TEST_F(AnimatorFixture, ACopyStartsInTheEntryState) {
    auto c = std::make_shared<media::AnimatorController>();
    c->AddParameter("p");
    c->AddState("A");
    c->AddState("B");
    media::Animator* a = Make(c);
    a->SetBool("p", true);
    a->Play("B");
    // The copy shares the controller but not the running state: the original is in B with "p" set,
    // the copy in A with "p" at its default.
    GameObject* copy = Instantiate(*object);
    auto* b = copy->GetComponent<media::Animator>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsInState("A"));
    EXPECT_FALSE(b->GetBool("p"));
    EXPECT_EQ(b->controller(), a->controller());
}
