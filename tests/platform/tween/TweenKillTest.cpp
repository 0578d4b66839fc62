/*
 * Checks what happens to a tween that is ended early: by a kill on its target, through its handle,
 * by KillAll, or because its object or World goes away. The tests start tweens with callbacks that
 * note their frame, run part of the duration, kill, then run on well past the natural end so that
 * a tween still alive would show up in the events or the position. The second half kills from
 * inside callbacks, while the tween pass is still going through its tweens.
 */
#include "TweenFixture.h"

#include <memory>

using namespace tween_test;
using engine::Time;
using engine::Vector2;
using tween::LoopType;

namespace {
struct TweenKillTest : TweenFixture {
    // A linear tween of the anchored x from 0 to 60 over one second.
    tween::TweenHandle Slide(engine::GameObject& o, float seconds = 1) {
        // Sets a known start. With 60 frames to the second and a linear ease, the default slide
        // moves x by 1 a frame, so x equals the number of frames run.
        o.transform().anchoredPosition = {0, 0};
        return tween::AnchorPos(o, {60, 0}, seconds).SetEase(tween::Ease::Linear);
    }
};
}  // namespace

TEST_F(TweenKillTest, KillStopsInPlaceAndKillWithCompleteJumpsToTheEndAndCompletes) {
    auto* other = Make("Other");
    Slide(*obj).OnComplete(Note("obj"));
    Slide(*other).OnComplete(Note("other"));
    Run(15);
    tween::Kill(*obj);
    tween::Kill(other->transform(), /*complete*/ true);
    EXPECT_EQ(events, (Events{{"other", 15}}));
    EXPECT_FALSE(tween::IsTweening(*obj));
    EXPECT_FALSE(tween::IsTweening(*other));
    // Runs past frame 60, where both tweens would have ended. The object must still be at 15, and
    // no second completion may come.
    Run(60);
    EXPECT_NEAR(tr.anchoredPosition.x, 15, 1e-3);
    EXPECT_FLOAT_EQ(other->transform().anchoredPosition.x, 60);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenKillTest, KillTouchesOnlyTheGivenTarget) {
    auto* other = Make("Other");
    Slide(*obj);
    Slide(*other).OnComplete(Note("other"));
    // Killed before its first frame, so the start value 0 was never changed.
    tween::Kill(*obj);
    Run(60);
    EXPECT_EQ(events, (Events{{"other", 60}}));
    EXPECT_FLOAT_EQ(tr.anchoredPosition.x, 0);
}

TEST_F(TweenKillTest, CompletingGoesToTheFinalValueOfEachLoopKind) {
    struct Case {
        int loops;
        LoopType type;
        // The range is 60, so three incremental loops end at 3 * 60 = 180, while two yoyo loops go
        // out and back to 0.
        float killedAt;  // anchored x once completed after 1.5 loops
    } cases[] = {
        {1, LoopType::Restart, 60},      {3, LoopType::Restart, 60},      {2, LoopType::Yoyo, 0},
        {3, LoopType::Yoyo, 60},         {3, LoopType::Incremental, 180}, {-1, LoopType::Restart, 60},
        {-1, LoopType::Yoyo, 60},        // an endless yoyo ends on its end value
        {-1, LoopType::Incremental, 120},  // the end of the loop it is in (the second)
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops of kind " << static_cast<int>(c.type));
        engine::World w;
        auto* o = engine::GameObject::Create("O");
        int completed = 0;
        auto h = Slide(*o).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        for (int i = 0; i < 90; ++i) w.Frame();
        // 90 frames are 1.5 loops, so a single loop already ended at frame 60. The Kill below then
        // finds a dead handle, and completed must stay at 1 instead of going to 2.
        if (c.loops == 1) {
            EXPECT_FALSE(h.IsActive());
        }
        h.Kill(true);
        EXPECT_FLOAT_EQ(o->transform().anchoredPosition.x, c.killedAt);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenKillTest, CompletingATweenInItsDelayReadsItsStartFirst) {
    tr.anchoredPosition = {10, 0};
    tween::AnchorPos(*obj, {20, 0}, 0.5f).SetDelay(1).SetLoops(2, LoopType::Incremental).OnStart(Note("start"))
        .OnComplete(Note("done"));
    // Five frames are well inside the 60 of delay, so the kill itself has to read the start and
    // call OnStart before it completes. From 10 to 20 is a change of 10, and two incremental loops
    // give 10 + 2 * 10 = 30.
    Run(5);
    tween::Kill(*obj, true);
    EXPECT_EQ(events, (Events{{"start", 5}, {"done", 5}}));
    EXPECT_FLOAT_EQ(tr.anchoredPosition.x, 30);
}

TEST_F(TweenKillTest, KillAllStopsEveryTweenWithoutCallbacks) {
    for (int i = 0; i < 5; ++i) Slide(*Make(std::string(1, static_cast<char>('A' + i)))).OnComplete(Note("done"));
    tween::Scale(*obj, 2, 0.5f).SetDelay(1).OnStart(Note("start"));
    Run(10);
    // Five slides and the scale: a tween waiting in its delay counts as running.
    EXPECT_EQ(running(), 6u);
    tween::KillAll();
    EXPECT_EQ(running(), 0u);
    Run(120);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenKillTest, IsTweeningHoldsFromCreationThroughDelayUntilTheEnd) {
    EXPECT_FALSE(tween::IsTweening(*obj));
    Slide(*obj, 0.1f).SetDelay(0.1f);
    EXPECT_TRUE(tween::IsTweening(tr));
    // Delay and duration take 6 ticks each, so frame 11 is the last one with a live tween and
    // frame 12 ends it.
    Run(11);
    EXPECT_TRUE(tween::IsTweening(*obj));
    Run(1);
    EXPECT_FALSE(tween::IsTweening(*obj));
}

TEST_F(TweenKillTest, ATweenOfADestroyedObjectDiesSilently) {
    auto* child = Make("Child");
    child->SetParent(obj);
    auto h = Slide(*child).OnUpdate(Note("update")).OnComplete(Note("done"));
    auto d = Slide(*obj, 0.5f).SetDelay(0.2f).OnStart(Note("start")).OnComplete(Note("done"));
    Run(2);
    // Drops the updates of frames 1 and 2, leaving room for just the one from the frame of the
    // destroy.
    events.clear();
    engine::Destroy(obj);
    Run(1);  // still there in this frame's tween pass; gone at its end
    EXPECT_EQ(events, (Events{{"update", 3}}));
    Run(60);
    EXPECT_EQ(events.size(), 1u);
    // The child's tween died with its parent. The other was still in its 12 ticks of delay, so its
    // OnStart never came.
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(d.IsActive());
    h.Kill(true);  // a kept handle stays safe
    h.SetEase(tween::Ease::InBack).OnComplete(Note("late"));
    EXPECT_EQ(running(), 0u);
}

TEST_F(TweenKillTest, AHandleOutlivesItsWorld) {
    tween::TweenHandle h;
    EXPECT_FALSE(h.IsActive());
    {
        engine::World w;
        h = tween::Scale(*engine::GameObject::Create("O"), 2, 1);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
}

// ---- killing from callbacks ----------------------------------------------------

TEST_F(TweenKillTest, ATweenMayKillAndCompleteItselfInsideItsOwnCallbacks) {
    int completed = 0;
    tween::TweenHandle self;
    // Captured by reference, as self gets its value only once this whole chain has returned. Both
    // kills below hit a tween that is already completing, and must not call OnComplete again.
    self = Slide(*obj, 0.1f).OnComplete([&] {
        ++completed;
        tween::Kill(*obj, true);
        self.Kill(true);
    });
    Run(10);
    EXPECT_EQ(completed, 1);

    auto* o = Make("O");
    tween::TweenHandle updating;
    updating = Slide(*o, 0.5f).OnUpdate([&] {
        // Frame 13 is the third update, since the tween was made after frame 10. Its natural end
        // would be frame 40, so a completion at 13 can come only from this kill.
        if (Time::frameCount() == 13) tween::Kill(*o, true);  // completes from inside its own update
    }).OnComplete(Note("o"));
    Run(30);
    EXPECT_EQ(events, (Events{{"o", 13}}));
    EXPECT_FLOAT_EQ(o->transform().anchoredPosition.x, 60);

    auto* p = Make("P");
    // Without the complete flag the kill ends the tween after 30 of its 90 ticks, and OnComplete
    // stays silent.
    Slide(*p, 0.5f).SetLoops(3).OnStepComplete([&] { tween::Kill(*p); }).OnComplete(Note("p"));
    Run(120);
    EXPECT_EQ(events.size(), 1u);  // killed at the end of its first loop
    EXPECT_FALSE(tween::IsTweening(*p));
}

TEST_F(TweenKillTest, ACallbackMayKillOrCompleteTweensBeforeAndAfterItsOwn) {
    auto* before = Make("Before");
    auto* after = Make("After");
    auto* completed = Make("Completed");
    Slide(*before, 1).OnComplete(Note("before"));
    // Made second of four, and a pass takes tweens in the order they were made. When this
    // completes in frame 6, "Before" has already moved in the pass while "After" and "Completed"
    // are still to come.
    Slide(*obj, 0.1f).OnComplete([&] {
        events.emplace_back("obj", Time::frameCount());
        tween::Kill(*before);
        tween::Kill(*after);
        tween::Kill(*completed, true);
    });
    Slide(*after, 0.1f).OnComplete(Note("after"));
    Slide(*completed, 1).OnComplete(Note("completed"));
    Run(90);
    EXPECT_EQ(events, (Events{{"obj", 6}, {"completed", 6}}));
    EXPECT_FLOAT_EQ(completed->transform().anchoredPosition.x, 60);
    // "After" would also have ended in frame 6, but it was killed before the pass reached it, so
    // its x stays at 60 * 5 / 6 = 50.
    EXPECT_NEAR(after->transform().anchoredPosition.x, 50, 1e-3);  // 5 of 6 ticks
}

TEST_F(TweenKillTest, KillAllInsideACallbackStopsTheRestOfThePass) {
    auto* a = Make("A");
    Slide(*obj, 0.1f).OnComplete([&] {
        events.emplace_back("obj", Time::frameCount());
        tween::KillAll();
        // Made after KillAll returned, so it survives. It gets its first pass in frame 7 and ends
        // 6 ticks later, in frame 12.
        tween::Scale(*obj, 3, 0.1f).OnComplete(Note("next"));
    });
    Slide(*a, 0.1f).OnComplete(Note("a"));
    Run(20);
    EXPECT_EQ(events, (Events{{"obj", 6}, {"next", 12}}));
}

TEST_F(TweenKillTest, TweensStartedByCompletionsOfAKillAreNotKilledByIt) {
    // A chain like a reel: each completion starts the next leg on the same target.
    std::function<void()> leg = [&] {
        tween::AnchorPos(*obj, {0, 100}, 0.5f).OnComplete([&] {
            events.emplace_back("leg", Time::frameCount());
            leg();
        });
    };
    leg();
    Run(10);
    // Completing the first leg starts the second on the same target while this kill is still
    // running. If the kill went on to take the new leg as well, it would complete it and start
    // another, without end.
    tween::Kill(*obj, true);
    EXPECT_EQ(events, (Events{{"leg", 10}}));
    EXPECT_TRUE(tween::IsTweening(*obj));
    Run(30);
    // The second leg starts with the pass of frame 11 and needs 30 ticks, hence 40.
    EXPECT_EQ(events, (Events{{"leg", 10}, {"leg", 40}}));
}
