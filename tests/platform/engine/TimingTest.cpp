/*
 * Steps a World frame by frame and checks on which frame invocations, coroutines and destroys take
 * effect, then checks the ranges and seeding of Random. The fixture holds one world and one
 * Clocked behaviour, whose named methods log themselves with the current frame number. A frame is
 * 1/60 s of unscaled time, so an expected frame is the due time times 60, rounded up. Work is
 * requested between frames, at frame 0 unless the test has already run some.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Notes the frame of each named call and of each routine step.
class Clocked : public Behaviour {
public:
    // In the order the calls ran, so comparing the whole vector checks order and frames together.
    std::vector<std::pair<std::string, int>> calls;
    void Awake() override {
        // The lambda copies the name, because the loop variable is gone by the time the method is
        // invoked.
        for (std::string name : {"setDice", "tick", "other", "stopper"})
            Method(name, [this, name] {
                calls.emplace_back(name, Time::frameCount());
                if (name == "stopper") CancelInvoke("tick");
            });
    }
    int FramesOf(const std::string& name) const {
        int n = 0;
        for (auto& c : calls) n += c.first == name;
        return n;
    }
};

struct TimingTest : ::testing::Test {
    // Declared before b: members are initialised in this order, and the object has to be created
    // with the world already in place.
    World world;
    Clocked* b = GameObject::Create("Controller")->AddComponent<Clocked>();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame();
    }
};
}  // namespace

TEST_F(TimingTest, AnInvocationFiresOnTheFirstFrameThatReachesItsDueTime) {
    // Due frame is delay * 60 rounded up: 0.26 * 60 = 15.6 gives 16. A delay of 0 still waits for
    // frame 1. As a float, 0.1f is slightly above 0.1, yet it must land on frame 6, not 7.
    struct Case {
        float delay;
        int frame;  // requested at frame 0 (time 0)
    } cases[] = {{0.f, 1}, {1 / 60.f, 1}, {0.1f, 6}, {0.25f, 15}, {0.26f, 16}, {1.f, 60}};
    for (auto c : cases) {
        // A new world per case starts the frame count at 0 again. The object created next belongs
        // to it and not to the fixture's world, since w.Frame() alone drives it.
        World w;
        auto* x = GameObject::Create("X")->AddComponent<Clocked>();
        x->Invoke("setDice", c.delay);
        // Runs past the latest due frame, 60, so that a second firing would show up in the size
        // check.
        for (int i = 0; i < 70; ++i) w.Frame();
        ASSERT_EQ(x->calls.size(), 1u) << c.delay;
        EXPECT_EQ(x->calls[0].second, c.frame) << c.delay;
    }
}

TEST_F(TimingTest, CancelInvokeByNameDropsEveryPendingCallOfThatName) {
    b->Invoke("setDice", 0.25f);
    b->Invoke("setDice", 1.0f);
    b->Invoke("other", 0.5f);
    EXPECT_TRUE(b->IsInvoking("setDice"));
    b->CancelInvoke("setDice");
    EXPECT_FALSE(b->IsInvoking("setDice"));
    EXPECT_TRUE(b->IsInvoking("other"));
    EXPECT_TRUE(b->IsInvoking());
    // Two seconds, well past the later cancelled call at 1.0 s, which would have shown up in the
    // log.
    Run(120);
    ASSERT_EQ(b->calls.size(), 1u);
    EXPECT_EQ(b->calls[0].first, "other");
    EXPECT_FALSE(b->IsInvoking());
}

TEST_F(TimingTest, RepeatingInvocationsKeepTheirPeriodUntilCancelled) {
    b->InvokeRepeating("tick", 0.5f, 1.0f);
    b->Invoke("stopper", 3.2f);  // cancels "tick" from inside its own run
    // Ticks fall on frames 30, 90 and 150. The stopper runs at 3.2 * 60 = 192, before the tick due
    // at 210, and the run goes on to 300 to show that neither 210 nor 270 fires.
    Run(300);
    std::vector<std::pair<std::string, int>> expected = {{"tick", 30}, {"tick", 90}, {"tick", 150}, {"stopper", 192}};
    EXPECT_EQ(b->calls, expected);
}

TEST_F(TimingTest, CallsDueInOneFrameRunByDueTimeThenRequestOrder) {
    // The due time outranks the request order: setDice is asked for second but runs first, at 0.05
    // * 60 = 3. The request order only breaks the tie at frame 6.
    b->Invoke("other", 0.1f);
    b->Invoke("setDice", 0.05f);
    b->Invoke("tick", 0.1f);
    Run(10);  // all three are due by frame 6; a late frame runs them in order
    std::vector<std::pair<std::string, int>> expected = {{"setDice", 3}, {"other", 6}, {"tick", 6}};
    EXPECT_EQ(b->calls, expected);
}

TEST_F(TimingTest, ARepeatingCallKeepsItsRequestOrderAmongCallsDueWithIt) {
    // After its run at frame 6 the tick is due again at 12, together with "other". It still goes
    // first, although its second run was scheduled after "other" was requested: repeating keeps
    // the original place in the order.
    b->InvokeRepeating("tick", 0.1f, 0.1f);
    b->Invoke("other", 0.2f);
    Run(12);
    std::vector<std::pair<std::string, int>> expected = {{"tick", 6}, {"tick", 12}, {"other", 12}};
    EXPECT_EQ(b->calls, expected);
}

TEST_F(TimingTest, TimeScaleZeroFreezesScaledWorkButNotRealTimeWaits) {
    std::vector<std::string> log;
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds(1.0);
        log.push_back("scaled " + std::to_string(Time::frameCount()));
    };
    auto realtime = [&]() -> Routine {
        co_await WaitForSecondsRealtime(1.0);
        log.push_back("realtime " + std::to_string(Time::frameCount()));
    };
    b->Invoke("setDice", 1.0f);
    b->StartCoroutine(scaled());
    b->StartCoroutine(realtime());
    Run(30);
    // Scaled time stops at 0.5 s, from frame 30 to 90. The realtime wait ends at frame 60
    // regardless, while scaled work needs 30 more frames after the thaw and so ends at 120.
    Time::SetTimeScale(0);
    Run(60);
    EXPECT_TRUE(b->calls.empty());
    EXPECT_EQ(log, std::vector<std::string>{"realtime 60"});
    Time::SetTimeScale(1);
    Run(30);
    EXPECT_EQ(log, (std::vector<std::string>{"realtime 60", "scaled 120"}));
    ASSERT_EQ(b->calls.size(), 1u);
    EXPECT_EQ(b->calls[0].second, 120);
}

TEST_F(TimingTest, RoutinesRunToTheirFirstWaitAtOnceAndResumeByTheRules) {
    std::vector<std::string> log;
    bool ready = false;
    auto child = [&]() -> Routine {
        log.push_back("child " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("child done " + std::to_string(Time::frameCount()));
    };
    auto routine = [&]() -> Routine {
        log.push_back("begin " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("next " + std::to_string(Time::frameCount()));
        co_await WaitUntil([&] { return ready; });
        log.push_back("until " + std::to_string(Time::frameCount()));
        co_await child();
        log.push_back("after child " + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.1);
        log.push_back("seconds " + std::to_string(Time::frameCount()));
    };
    b->StartCoroutine(routine());
    // No frame has run yet: StartCoroutine itself ran the body as far as its first wait.
    EXPECT_EQ(log, std::vector<std::string>{"begin 0"});
    Run(3);
    // Set between frames 3 and 4, so the condition is first found true at frame 4. The child
    // starts within that same frame, and its end at 5 resumes the parent in frame 5. The 0.1 s
    // wait then adds 6 frames, giving 11.
    ready = true;
    Run(10);
    std::vector<std::string> expected = {"begin 0", "next 1", "until 4", "child 4", "child done 5", "after child 5",
                                         "seconds 11"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(b->runningRoutines(), 0);
}

TEST_F(TimingTest, RoutinesStopWithDeactivationAndDestructionOfTheirOwner) {
    int steps = 0;
    // Counts destructions of a local inside the coroutine, which tells a routine that was torn
    // down from one that is merely no longer resumed.
    struct Guard {
        int* destroyed;
        ~Guard() { ++*destroyed; }
    };
    int destroyed = 0;
    auto forever = [&]() -> Routine {
        Guard g{&destroyed};
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };
    b->StartCoroutine(forever());
    Run(3);
    b->gameObject().SetActive(false);
    EXPECT_EQ(destroyed, 1);  // the frame was destroyed, locals included
    Run(3);
    // One step at the start plus one in each of three frames; the three frames after deactivation
    // add none.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(b->StartCoroutine(forever()), 0u);  // an inactive object runs no routines

    b->gameObject().SetActive(true);
    b->StartCoroutine(forever());
    b->Invoke("setDice", 0.5f);
    // Destroyed before the invocation is due at 0.5 s. The run of 60 frames passes that moment,
    // and the pending call must have gone with its owner.
    Destroy(&b->gameObject());
    Run(60);
    // One for the deactivated routine and one for the destroyed owner's. The refused routine never
    // reached its Guard, or this would be 3.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(world.invocations().pendingCount(), 0u);
}

TEST_F(TimingTest, ARoutineMayStopItselfAndOthers) {
    int a = 0, c = 0;
    std::uint64_t other = 0;
    auto victim = [&]() -> Routine {
        for (;;) {
            ++c;
            co_await NextFrame();
        }
    };
    auto stopper = [&]() -> Routine {
        co_await NextFrame();
        ++a;
        b->StopCoroutine(other);
        b->StopAllCoroutines();  // itself too
        co_await NextFrame();
        ++a;
    };
    b->StartCoroutine(stopper());
    // The stopper is already suspended when this id is stored. It captured the variable by
    // reference and reads it in frame 1, so it sees the id.
    other = b->StartCoroutine(victim());
    Run(5);
    EXPECT_EQ(a, 1);
    // The one count comes from the run inside StartCoroutine. In frame 1 the stopper, started
    // earlier, has its turn first.
    EXPECT_EQ(c, 1);  // stopped before its turn in the first step
    EXPECT_EQ(b->runningRoutines(), 0);
}


// A host that sleeps while nothing is due wakes at the first tick that
// reaches what is pending: an invocation or a timed wait at the scaled
// time's pace, a realtime wait at the clock's, a delayed destroy; at the
// next tick for a routine waiting a frame or a behaviour yet to start; never
// for a condition or while scaled time stands still.
TEST_F(TimingTest, TheNextBusyTickIsTheFirstThatReachesWhatIsPending) {
    // Lets the fixture's behaviour start, as one yet to start would make the next tick busy.
    Run(1);
    EXPECT_EQ(world.NextBusyTick(), World::kNever) << "nothing pending";
    const struct {
        const char* what;
        float timeScale;
        // Leaves one piece of work pending. The routine lambdas in the rows capture nothing,
        // because the closure is a temporary that is gone before the routine resumes, and a
        // coroutine reaches its captures through the closure.
        std::function<void(Clocked&)> pend;
        // At 60 ticks a second, 1 s of scaled time at half speed takes 2 s, or 120 ticks.
        std::int64_t ticks;  // from now; kNever: never
    } cases[] = {
        {"an invocation", 1, [](Clocked& c) { c.Invoke("tick", 1.f); }, 60},
        {"an invocation at half speed", 0.5f, [](Clocked& c) { c.Invoke("tick", 1.f); }, 120},
        {"an invocation with time frozen", 0, [](Clocked& c) { c.Invoke("tick", 1.f); }, World::kNever},
        {"a repeating invocation", 1, [](Clocked& c) { c.InvokeRepeating("tick", 0.5f, 1.f); }, 30},
        {"a timed wait", 1, [](Clocked& c) { c.StartCoroutine([]() -> Routine { co_await WaitForSeconds(0.25); }()); }, 15},
        {"a realtime wait with time frozen", 0,
         [](Clocked& c) { c.StartCoroutine([]() -> Routine { co_await WaitForSecondsRealtime(0.25); }()); }, 15},
        {"a wait for the next frame", 1, [](Clocked& c) { c.StartCoroutine([]() -> Routine { co_await NextFrame(); }()); }, 1},
        {"a condition", 1, [](Clocked& c) { c.StartCoroutine([]() -> Routine { co_await WaitUntil([] { return false; }); }()); },
         World::kNever},
        {"a delayed destroy", 1, [](Clocked& c) { Destroy(GameObject::Create("Doomed", &c.gameObject()), 2.f); }, 120},
        {"a behaviour to start", 1, [](Clocked& c) { GameObject::Create("New", &c.gameObject())->AddComponent<Clocked>(); }, 1},
    };
    for (const auto& c : cases) {
        World w;
        w.Frame();
        auto* x = GameObject::Create("X")->AddComponent<Clocked>();
        // Gives x its start, so that only the work added by pend can make a tick busy.
        w.Frame();
        Time::SetTimeScale(c.timeScale);
        c.pend(*x);
        const std::int64_t from = w.clock().ticks;
        // NextBusyTick gives an absolute tick, hence the sum; kNever is a marker and must not be
        // added to.
        EXPECT_EQ(w.NextBusyTick(), c.ticks == World::kNever ? World::kNever : from + c.ticks) << c.what;
    }
}

TEST(Random, WholeNumberDrawsTakeTheirBoundsInEitherOrder) {
    World world(42);
    struct Case {
        // The smaller bound can be drawn and the larger cannot, whichever comes first: (40, 31)
        // yields 31 to 39.
        int a, b, lo, hi;  // results in [lo, hi)
    } cases[] = {{2, 4, 2, 4}, {40, 31, 31, 40}, {1, 7, 1, 7}, {-3, 3, -3, 3}};
    for (auto c : cases) {
        std::vector<int> seen(static_cast<std::size_t>(c.hi - c.lo), 0);
        // The widest range has 9 values, about 222 draws each, so a value missing by chance is
        // practically ruled out.
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            ++seen[static_cast<std::size_t>(v - c.lo)];
        }
        for (int n : seen) EXPECT_GT(n, 0) << c.a << ".." << c.b;
    }
    // Equal bounds leave no value in a half-open range; the bound itself is returned.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, RealDrawsIncludeBothEndsAndSeedsRepeat) {
    World world(7);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        // The float overload may return its upper bound, unlike the whole-number one.
        ASSERT_LE(v, 1.5f);
    }
    std::vector<int> first, second;
    Random::InitState(99);
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(99);
    for (int i = 0; i < 20; ++i) second.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, second);
}
