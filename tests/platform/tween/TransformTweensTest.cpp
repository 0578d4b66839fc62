/*
 * Runs tweens on transforms a fixed number of frames at a time and compares position, rotation and
 * scale with values worked out by hand, both midway and at the end. A second is 60 frames, so a
 * tween of 0.1 s ends after Run(6) and is halfway after Run(3). Moves are tried on a child of a
 * moved, turned and scaled parent, where mixing up world and local space gives wrong numbers;
 * loops and shakes use the fixture's own object. Most steps let one tween end before the next
 * starts on the same property.
 */
#include "TweenFixture.h"

#include <cmath>

using namespace tween_test;
using engine::Vector2;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::RotateMode;

namespace {
struct TransformTweensTest : TweenFixture {
    engine::GameObject* parent = Make("Parent");
    engine::GameObject* child = nullptr;
    void SetUp() override {
        // A parent that is moved, turned and scaled, so world and local differ.
        parent->transform().anchoredPosition = {100, -50};
        parent->transform().localRotationZ = 30;
        parent->transform().localScale = {2, 2, 1};
        child = Make("Child");
        // The child's anchored position is set after it has its parent, so (10, 20) is measured in
        // the parent's turned and doubled space.
        child->SetParent(parent, false);
        child->transform().anchoredPosition = {10, 20};
    }
};

// The tolerance allows for float rounding, as world positions pass through the parent's rotation
// and scale.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST_F(TransformTweensTest, MovesReachTheirEndInWorldAndLocalSpace) {
    auto& ct = child->transform();
    const Vector3 target{300, 700, 0};
    tween::Move(*child, target, 0.1f);
    Run(6);
    ExpectNear(ct.position(), target);

    tween::LocalMove(ct, {5, 6, 0}, 0.1f);
    Run(6);
    ExpectNear(ct.localPosition(), {5, 6, 0});

    tween::AnchorPos(ct, {-20, 40}, 0.1f);
    // Runs alongside the anchor move on the same transform; neither may stop the other, since they
    // drive different properties.
    tween::SizeDelta(ct, {250, 50}, 0.1f);
    Run(6);
    EXPECT_EQ(ct.anchoredPosition, Vector2(-20, 40));
    EXPECT_EQ(ct.sizeDelta, Vector2(250, 50));
}

TEST_F(TransformTweensTest, AMoveIsLinearUnderLinearEaseAndOutQuadByDefault) {
    auto& ct = child->transform();
    const Vector3 from = ct.position();
    const Vector3 to = from + Vector3{60, -120, 0};
    tween::Move(*child, to, 0.1f).SetEase(Ease::Linear);
    Run(3);
    ExpectNear(ct.position(), from + Vector3{30, -60, 0});
    Run(3);
    tween::Move(*child, from, 0.1f);  // default ease: 3/4 of the way at half time
    Run(3);
    ExpectNear(ct.position(), to + (from - to) * 0.75f);
}

TEST_F(TransformTweensTest, AxisMovesChangeOneAxisAndLeaveTheOther) {
    auto& ct = child->transform();
    const Vector3 world = ct.position();
    const Vector3 local = ct.localPosition();
    tween::MoveX(*child, world.x + 100, 0.1f);
    Run(6);
    ExpectNear(ct.position(), {world.x + 100, world.y, 0});

    // Read again because the world move along x went through a parent turned by 30 degrees and so
    // changed both local coordinates.
    const Vector3 now = ct.localPosition();
    tween::LocalMoveY(*child, local.y - 30, 0.1f);
    Run(6);
    ExpectNear(ct.localPosition(), {now.x, local.y - 30, 0});

    // Both axes at once, each tween its own.
    tween::LocalMoveX(*child, 1, 0.1f);
    // This tween lasts 12 frames and the one on x only 6, so x must also hold its end value while
    // y is still moving.
    tween::LocalMoveY(*child, 2, 0.2f);
    Run(12);
    ExpectNear(ct.localPosition(), {1, 2, 0});
    tween::MoveY(*child, 7, 0.1f);
    Run(6);
    EXPECT_NEAR(ct.position().y, 7, 1e-2);
}

TEST_F(TransformTweensTest, IncrementalLoopsAddTheChangeEachLoop) {
    tr.anchoredPosition = {0, 0};
    tween::AnchorPos(*obj, {10, 0}, 0.1f).SetLoops(3, LoopType::Incremental).SetEase(Ease::Linear);
    Run(9);  // halfway through the second loop
    // The first loop of 6 frames adds 10, and half of the second adds 5.
    EXPECT_NEAR(tr.anchoredPosition.x, 15, 1e-3);
    Run(9);
    EXPECT_FLOAT_EQ(tr.anchoredPosition.x, 30);

    // A full turn looped incrementally keeps turning.
    tween::LocalRotate(*obj, 360, 0.5f, RotateMode::AsGiven).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
    // 75 frames are 1.25 s, or two and a half loops of 360 degrees: 900. The stored angle keeps
    // growing and is not wrapped.
    Run(75);
    EXPECT_NEAR(tr.localRotationZ, 900, 1e-2);
}

TEST_F(TransformTweensTest, YoyoLoopsRunEverySecondLoopBackwards) {
    tween::Scale(*obj, 1.5f, 0.25f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    struct Sample {
        int frames;  // more frames
        float scale;
    } samples[] = {{15, 1.5f}, {5, 1.5f - 0.5f / 3}, {10, 1.f}, {15, 1.5f}};
    // The frames add up over the samples, with 15 to a loop: at 15 the scale is at its end, at 20
    // a third of the way back, at 30 at its start and at 45 at its end again.
    for (auto s : samples) {
        Run(s.frames);
        EXPECT_NEAR(tr.localScale.x, s.scale, 1e-4);
        EXPECT_NEAR(tr.localScale.y, s.scale, 1e-4);
    }
    tween::Kill(*obj, true);  // the pulse ends on its end value
    EXPECT_FLOAT_EQ(tr.localScale.x, 1.5f);

    // Each loop takes 3 frames, so y reaches 0 at the turn. The completion callback must come
    // once, after both loops, not once per loop.
    tween::Scale(*obj, {1, 0, 1}, 0.05f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("flip"));
    Run(3);
    EXPECT_FLOAT_EQ(tr.localScale.y, 0);
    Run(3);
    EXPECT_EQ(tr.localScale, Vector3(1.5f, 1.5f, 1.5f));  // two loops of a yoyo: back at the start
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TransformTweensTest, ShortestRotationsWrapAndHalfTurnsGoClockwise) {
    // The start is first brought into the range from -180 up to but not including 180, then the
    // shorter way is added, with an exact half turn taken as negative. So 350 to 10 starts at -10
    // and ends at 10, while 90 to 270 ends at -90.
    struct Case {
        float from, to, end;
    } cases[] = {
        {0, 359.9f, -0.1f}, {0, -180, -180}, {-180, 0, -360}, {350, 10, 10},
        {90, 270, -90},     {10, 350, -10},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        tr.localRotationZ = c.from;
        tween::LocalRotate(*obj, c.to, 0.1f).SetEase(Ease::Linear);
        Run(3);
        const float halfway = tr.localRotationZ;
        Run(3);
        EXPECT_NEAR(tr.localRotationZ, c.end, 1e-3);
        // Halfway lies on the short arc.
        const float start = c.from - 360 * std::floor((c.from + 180) / 360);
        // The end value alone could also be reached the long way round. For 350 to 10 the midpoint
        // must be 0.
        EXPECT_NEAR(halfway, (start + c.end) / 2, 1e-3);
    }
}

TEST_F(TransformTweensTest, ASwingOfHalfTurnsTurnsSteadilyClockwise) {
    // A named function object, because the inner completion callback calls it again by reference;
    // it has to stay alive for as long as the frames run.
    std::function<void()> swing = [&] {
        tween::LocalRotate(*obj, -180, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            tween::LocalRotate(*obj, 0, 0.5f).SetEase(Ease::Linear).OnComplete([&] { swing(); });
        });
    };
    swing();
    float previous = tr.localRotationZ;
    float turned = 0;
    for (int i = 0; i < 240; ++i) {
        world.Frame();
        float step = tr.localRotationZ - previous;
        // Brings the change into the range from -180 up to 180, so a stored angle that jumps by a
        // whole turn does not count as movement: a change of 354 is read as -6, the normal step of
        // one frame.
        step -= 360 * std::floor((step + 180) / 360);
        EXPECT_LE(step, 0) << i;
        turned += step;
        previous = tr.localRotationZ;
    }
    // One turn a second: each half-turn starts in the pass after the last ended,
    // and that pass is already its first tick.
    EXPECT_NEAR(turned, -360 * 4, 1e-2);
}

TEST_F(TransformTweensTest, WorldRotationAccountsForTheParents) {
    auto& ct = child->transform();
    ct.localRotationZ = 10;  // world 40
    tween::Rotate(*child, 100, 0.1f);
    Run(6);
    EXPECT_NEAR(ct.eulerZ(), 100, 1e-3);
    // The parent contributes 30 of the 100 degrees in the world, which leaves 70 for the child.
    EXPECT_NEAR(ct.localRotationZ, 70, 1e-3);
}

TEST_F(TransformTweensTest, AJumpHopsAndLandsOnItsTarget) {
    auto& ct = child->transform();
    const Vector3 from = ct.position();
    const Vector3 to = from + Vector3{120, 0, 0};
    tween::Jump(*child, to, 25, 1, 0.1f).SetEase(Ease::Linear).OnComplete(Note("landed"));
    Run(3);
    // The hop's height is added to y in world space, unaffected by the parent's turn and scale.
    ExpectNear(ct.position(), from + Vector3{60, 25, 0});  // the top of the hop
    Run(3);
    ExpectNear(ct.position(), to);
    EXPECT_EQ(events, (Events{{"landed", 6}}));

    tween::Jump(*child, from, 10, 2, 0.2f).SetEase(Ease::Linear);
    Run(3);
    ExpectNear(ct.position(), to + Vector3{-30, 10, 0});  // a quarter of the way: the top of the first hop
    Run(3);
    ExpectNear(ct.position(), to + Vector3{-60, 0, 0});  // landing between the hops
    Run(6);
    ExpectNear(ct.position(), from);
}

TEST_F(TransformTweensTest, AShakeStaysWithinItsStrengthAndEndsOnTheStartScale) {
    tr.localScale = {1, 1, 1};
    float furthest = 0;
    tween::ShakeScale(*obj, 0.9f, 1, 10, 90, true).OnUpdate([&] {
        float d = std::hypot(tr.localScale.x - 1, tr.localScale.y - 1);
        furthest = std::max(furthest, d);
        EXPECT_LE(d, 1.0001f);
        EXPECT_FLOAT_EQ(tr.localScale.z, 1);
    }).OnComplete(Note("shaken"));
    // 0.9 s are 54 frames, the frame at which the callback must be noted.
    Run(54);
    EXPECT_EQ(events, (Events{{"shaken", 54}}));
    EXPECT_EQ(tr.localScale, Vector3(1, 1, 1));
    // Without this a shake that never moved the object would pass all the checks above.
    EXPECT_GT(furthest, 0.5f);

    // The same seed shakes the same way.
    auto shakeOnce = [](std::uint64_t seed) {
        engine::World w(seed);
        auto* o = engine::GameObject::Create("O");
        tween::ShakeScale(*o, 0.5f);
        // Sampled at frame 7 of 30, in the middle of the shake; once it has ended, every seed is
        // back on the same start scale and could not be told apart.
        for (int i = 0; i < 7; ++i) w.Frame();
        return o->transform().localScale;
    };
    EXPECT_EQ(shakeOnce(7), shakeOnce(7));
    EXPECT_NE(shakeOnce(7), shakeOnce(8));
}
