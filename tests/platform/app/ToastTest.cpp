/*
 * Checks when a toast is visible, how opaque it is and what the record of shown toasts says. The
 * first two tests pass times in explicitly and need no host. The last uses the shared current
 * toast, which takes its time from the engine clock, to prove that a paused game does not freeze
 * it.
 */
#include "app/Toast.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "host/HeadlessHost.h"

using app::Toast;

TEST(Toast, FadesInStaysTwoSecondsAndFadesOut) {
    Toast toast;
    toast.Show("Check Your Internet Connection", 10.0);
    // Shown at 10.0, the toast fades in over 0.2 s, stays full until 12.2 and fades out until
    // 12.4. The start is inclusive and the end exclusive: at 10.0 it is visible with alpha 0, at
    // 12.4 it is gone.
    const struct {
        double at;
        bool visible;
        float alpha;
    } cases[] = {
        {9.99, false, 0},  {10.0, true, 0},  {10.1, true, 0.5f}, {10.2, true, 1},
        {12.2, true, 1},   {12.3, true, 0.5f}, {12.4, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const auto visible = toast.VisibleAt(c.at);
        ASSERT_EQ(visible.has_value(), c.visible);
        if (!visible) continue;
        EXPECT_EQ(visible->text, "Check Your Internet Connection");
        EXPECT_NEAR(visible->alpha, c.alpha, 1e-4);
    }
}

TEST(Toast, ANewerToastReplacesTheOneShownAndTheRecordSaysWhen) {
    Toast toast;
    toast.Show("first", 1.0);
    toast.Show("second", 2.0);
    EXPECT_EQ(toast.VisibleAt(2.1)->text, "second");
    ASSERT_EQ(toast.shown().size(), 2u);
    EXPECT_DOUBLE_EQ(toast.shown()[0].from, 1.0);
    // The first toast would have lasted until 3.4, but its recorded end is cut to 2.0, the moment
    // the second took its place.
    EXPECT_DOUBLE_EQ(toast.shown()[0].until, 2.0);
    EXPECT_DOUBLE_EQ(toast.shown()[1].until, 2.0 + Toast::kLifeSeconds);
    EXPECT_FALSE(toast.VisibleAt(4.4));
}

TEST(Toast, RunsOnUnscaledTimeUnderAPause) {
    host::HeadlessHost host;
    // Moves the clock off zero, so the recorded start of 1.0 checked below cannot be mistaken for
    // an unset value.
    host.RunFor(1);
    engine::Time::SetTimeScale(0);
    Toast::Show("No Enough Coins");
    // The toast is now 1 s old by unscaled time. The next run brings it to 2.5 s, past its 2.4 s
    // life.
    host.RunFor(1);
    EXPECT_TRUE(Toast::Current().VisibleAt(engine::Time::unscaledTime()));
    host.RunFor(1.5);
    EXPECT_FALSE(Toast::Current().VisibleAt(engine::Time::unscaledTime())) << "gone while the game is paused";
    ASSERT_EQ(Toast::Current().shown().size(), 1u);
    EXPECT_DOUBLE_EQ(Toast::Current().shown()[0].from, 1.0);
    // Puts the normal time scale back, so the pause does not outlast the test.
    engine::Time::SetTimeScale(1);
}
