/*
 * Pins the frame in which tweens start, step and complete, at 60 ticks to the second. Tweens
 * advance in a pass that comes after Update, so one made in an Update still gets that frame's
 * pass, while one made in a tween callback waits for the next. The expected numbers follow from
 * that: delay and duration in ticks, counted from the first pass. Further tests cover time scale,
 * zero lengths, loops shorter than a tick and when the World may rest.
 */
#include "TweenFixture.h"

#include "engine/Log.h"

using namespace tween_test;
using engine::Time;
using engine::Vector2;

namespace {
struct TweenTimingTest : TweenFixture {};
}  // namespace

TEST_F(TweenTimingTest, ATweenCompletesInTheTweenPassThatReachesItsDuration) {
    struct Case {
        // Durations take whole ticks, rounded up: 0.07 s is 4.2 ticks and ends in pass 5. 0.1f is
        // not exact in binary, yet it must end in pass 6, not 7. A zero duration still takes one
        // pass.
        float duration;
        int pass;  // counting the first pass the tween gets as 1
    } cases[] = {{0.1f, 6}, {0.25f, 15}, {0.07f, 5}, {0.05f, 3}, {1 / 60.f, 1}, {0.f, 1}, {1.f, 60}};
    for (auto c : cases) {
        for (int madeIn : {0, 4}) {  // between frames, or in the Update of frame 4
            SCOPED_TRACE(testing::Message() << c.duration << " made in frame " << madeIn);
            engine::World w;
            auto* o = engine::GameObject::Create("O");
            int completed = 0;
            auto make = [&] {
                tween::LocalMoveX(*o, 100, c.duration).OnComplete([&] { completed = Time::frameCount(); });
            };
            if (madeIn == 0) {
                make();
            } else {
                auto* hook = engine::GameObject::Create("Hook")->AddComponent<UpdateHook>();
                hook->frame = madeIn;
                hook->fn = make;
            }
            for (int i = 0; i < 80; ++i) w.Frame();
            // With 0.25 s made in frame 4, the first pass is that of frame 4 and the fifteenth is
            // that of frame 4 + 15 - 1 = 18.
            int firstPass = madeIn == 0 ? 1 : madeIn;
            EXPECT_EQ(completed, firstPass + c.pass - 1);
        }
    }
}

TEST_F(TweenTimingTest, ATweenMadeInATweenCallbackStartsInTheNextPass) {
    tween::LocalMoveX(*obj, 10, 0.1f).OnComplete([&] {
        events.emplace_back("first", Time::frameCount());
        tween::LocalMoveX(*obj, 20, 0.1f).OnStart(Note("second start")).OnComplete(Note("second"));
        tween::LocalMoveX(*Make("Other"), 5, 0).OnComplete(Note("zero-length"));
    });
    Run(20);
    // Both new tweens get their first pass in frame 7, in the order they were made. The
    // zero-length one also ends there, and the other takes passes 7 to 12.
    EXPECT_EQ(events, (Events{{"first", 6}, {"second start", 7}, {"zero-length", 7}, {"second", 12}}));
    EXPECT_FLOAT_EQ(tr.localPosition().x, 20);
}

TEST_F(TweenTimingTest, TheStartValueIsReadWhenTheDelayEnds) {
    tr.anchoredPosition = {0, 0};
    // The tween works on the local position, while the checks read the anchored one. Adding the
    // offset to the target makes it end at an anchored x of 100.
    const float x0 = tr.localPosition().x;
    tween::LocalMoveX(*obj, x0 + 100, 0.1f).SetDelay(0.1f).SetEase(tween::Ease::Linear).OnStart(Note("start"))
        .OnComplete(Note("done"));
    Run(3);
    tr.anchoredPosition.x = 40;  // moved while the tween waits
    Run(3);                      // frame 6: the delay ends, the start is read
    EXPECT_FLOAT_EQ(tr.anchoredPosition.x, 40);
    Run(3);  // 3 of 6 ticks
    // Half of the way from the start read at frame 6: 40 + (100 - 40) / 2 = 70. A start read at
    // creation would give 50.
    EXPECT_NEAR(tr.anchoredPosition.x, 70, 1e-3);
    Run(10);
    EXPECT_EQ(events, (Events{{"start", 6}, {"done", 12}}));
    EXPECT_NEAR(tr.anchoredPosition.x, 100, 1e-3);
}

TEST_F(TweenTimingTest, DelaysAddToTheDuration) {
    tween::Scale(*obj, 2, 0.1f).SetDelay(0.5f).OnComplete(Note("done"));
    Run(40);
    // 30 ticks of delay and 6 of scaling.
    EXPECT_EQ(events, (Events{{"done", 36}}));
}

TEST_F(TweenTimingTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    auto* other = Make("Other");
    tween::AnchorPos(*obj, {60, 0}, 1).SetEase(tween::Ease::Linear).OnComplete(Note("scaled"));
    tween::AnchorPos(*other, {60, 0}, 1).SetEase(tween::Ease::Linear).SetUnscaled().OnComplete(Note("unscaled"));
    Run(10);
    Time::SetTimeScale(0);
    Run(30);
    // The scaled tween stands where frame 10 left it, while the other has had all 40 ticks.
    EXPECT_NEAR(tr.anchoredPosition.x, 10, 1e-3);
    EXPECT_NEAR(other->transform().anchoredPosition.x, 40, 1e-3);
    Time::SetTimeScale(0.5f);  // half speed: 50 more ticks for the scaled one
    Run(100);
    // The scaled tween still needs 50 ticks of its 60 at frame 40, and at half speed they take 100
    // frames.
    EXPECT_EQ(events, (Events{{"unscaled", 60}, {"scaled", 140}}));
}

TEST_F(TweenTimingTest, AZeroLengthTweenAppliesItsEndValueInItsFirstPassEvenWhenTimeIsFrozen) {
    Time::SetTimeScale(0);
    tween::Scale(*obj, 0, 0).SetEase(tween::Ease::InBack).OnComplete(Note("scale"));
    tween::AnchorPos(*Make("Reel"), {10, 0}, 0).SetLoops(3, tween::LoopType::Incremental).OnComplete(Note("incremental"));
    world.Frame();
    // Compared exactly: the end value must come out as given, whatever the ease.
    EXPECT_EQ(tr.localScale, engine::Vector3(0, 0, 0));
    EXPECT_EQ(events, (Events{{"scale", 1}, {"incremental", 1}}));
    auto* reel = engine::GameObject::FindInScenes("Reel");
    EXPECT_FLOAT_EQ(reel->transform().anchoredPosition.x, 30);  // from 0: three changes of +10
    EXPECT_EQ(running(), 0u);
}

TEST_F(TweenTimingTest, CompletionsWithinAPassRunInTheOrderTheTweensWereMade) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    tween::Scale(*c, 2, 0.1f).OnComplete(Note("c"));
    // Three ticks of delay and three of scaling make it end in frame 6 along with the others. The
    // order of completions must then be that of creation: c, a, b.
    tween::Scale(*a, 2, 0.05f).SetDelay(0.05f).OnComplete(Note("a"));
    tween::Rotate(*b, 90, 0.1f).OnComplete(Note("b"));
    Run(10);
    EXPECT_EQ(events, (Events{{"c", 6}, {"a", 6}, {"b", 6}}));
}

TEST_F(TweenTimingTest, CallbacksComeAtStartEachPassEachLoopAndTheEnd) {
    int updates = 0;
    tween::LocalRotate(*obj, 90, 0.05f)
        .SetLoops(2, tween::LoopType::Restart)
        .OnStart(Note("start"))
        .OnUpdate([&] { ++updates; })
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    Run(10);
    // A loop takes 3 ticks. At the end of the last loop the step callback still comes, ahead of
    // the completion.
    EXPECT_EQ(events, (Events{{"start", 1}, {"step", 3}, {"step", 6}, {"complete", 6}}));
    EXPECT_EQ(updates, 6);
}

TEST_F(TweenTimingTest, LoopsShorterThanATickRunSeveralTimesPerPass) {
    int steps = 0;
    // 0.001 s loops turning by the shortest way to 359.9: -0.1 degrees each.
    tween::Rotate(*obj, 359.9f, 0.001f).SetLoops(-1, tween::LoopType::Incremental).SetEase(tween::Ease::Linear)
        .OnStepComplete([&] { ++steps; });
    Run(60);
    EXPECT_NEAR(tr.localRotationZ, -100, 0.01);  // 100 degrees per second, clockwise
    // One tick covers 16.67 loops, so the part left over has to carry into the next tick for 60
    // ticks to give exactly 1000 steps of -0.1 degrees.
    EXPECT_EQ(steps, 1000);
}

TEST_F(TweenTimingTest, BadLoopCountsAreLoggedAndTakenAsOne) {
    engine::LogCapture capture;
    tween::LocalMoveX(*obj, 10, 0.1f).SetLoops(0, tween::LoopType::Yoyo).OnComplete(Note("done"));
    Run(10);
    EXPECT_EQ(events, (Events{{"done", 6}}));
    EXPECT_TRUE(capture.Contains("loops must be -1"));
}

// A tween asks for every frame from its start, delay included, to its end;
// then the World has nothing due.
TEST_F(TweenFixture, ALiveTweenKeepsTheNextFrameDue) {
    tween::LocalMoveX(*obj, 10, 0.5f).SetDelay(0.5f);
    EXPECT_EQ(world.NextBusyTick(), world.clock().ticks + 1) << "just started";
    // 30 ticks of delay and 30 of movement: the tween ends in frame 60, so up to frame 59 the next
    // tick must be due.
    for (int frame = 1; frame <= 59; ++frame) {
        world.Frame();
        ASSERT_EQ(world.NextBusyTick(), world.clock().ticks + 1) << "frame " << frame;
    }
    Run(2);
    EXPECT_EQ(world.NextBusyTick(), engine::World::kNever);
}
