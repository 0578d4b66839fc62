/*
 * Checks the easing curves as plain functions from progress to value: their ends and clamping,
 * values worked out by hand, the mirror relations within a family, and the overshoot of the back
 * and elastic curves. The sweep takes its curves from a table, while the mirror test computes them
 * from enumerator values and so depends on the order of the enum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tween/Ease.h"

using tween::Ease;
using tween::Evaluate;

namespace {
// The sweep below sees only what is listed here, so a new ease has to be added to be covered.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};
}  // namespace

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Evaluate(e, 0), 0.f);
        EXPECT_EQ(Evaluate(e, 1), 1.f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.f);
        // NaN compares false with every bound, so a plain range check would let it through; it
        // must count as the start.
        EXPECT_EQ(Evaluate(e, NAN), 0.f);
        // Continuous enough: no jump bigger than an elastic swing between
        // neighbouring samples.
        float prev = 0;
        // Samples lie 0.005 apart, so the limit of 0.2 leaves room for steep curves while still
        // catching a break between two pieces of one.
        for (int i = 1; i <= 200; ++i) {
            float v = Evaluate(e, i / 200.f);
            EXPECT_LT(std::fabs(v - prev), 0.2f) << i;
            prev = v;
        }
    }
}

TEST(EaseTest, KnownValues) {
    // The values follow from the formulas: InQuad at 0.5 is 0.5 squared, 0.25; OutQuad is its
    // mirror, 0.75; InOutQuad at 0.25 is 2 * 0.0625 = 0.125.
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.25f, (1 - std::cos(3.14159265f / 4)) / 2},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::OutExpo, 0.5f, 1 - std::pow(2.f, -5.f)},
        {Ease::InExpo, 0.5f, std::pow(2.f, -5.f)},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 1 / 2.75f, 1.f},
        {Ease::InOutExpo, 0.5f, 0.5f},
    };
    for (auto c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " " << c.t;
}

TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    for (int family = 0; family < 8; ++family) {
        // Needs each family stored as In, Out, InOut in a row, with the families following one
        // another from InSine; an ease inserted between them would pair the wrong curves.
        auto in = static_cast<Ease>(static_cast<int>(Ease::InSine) + 3 * family);
        auto out = static_cast<Ease>(static_cast<int>(in) + 1);
        auto inOut = static_cast<Ease>(static_cast<int>(in) + 2);
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f}) {
            // For the quadratic family at t = 0.3, Out gives 1 - 0.7 * 0.7 = 0.51.
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << family << " " << t;
            EXPECT_NEAR(Evaluate(inOut, 1 - t), 1 - Evaluate(inOut, t), 1e-5f) << family << " " << t;
        }
    }
}

TEST(EaseTest, BackOvershootsAndDefaultIsOutQuad) {
    // Clamping applies to the progress, not to the result, so users of a value must accept numbers
    // outside 0 to 1.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f);   // past the end, then back
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.f);    // pulls back before moving
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1.f);
    EXPECT_EQ(tween::kDefaultEase, Ease::OutQuad);
}
