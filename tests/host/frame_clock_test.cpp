/*
 * Feeds invented frame durations to a clock and counts the whole simulation steps it hands back.
 */
#include "host/frame_clock.h"

#include <gtest/gtest.h>

namespace quillabo {
namespace {

TEST(FrameClock, TakesSixtyStepsASecondAtAnyDisplayRate) {
    for (int rate : {7, 30, 50, 60, 75, 144}) {
        FrameClock clock;
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) steps += clock.Advance(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(FrameClock, JitterAtSixtyHertzNeverSkipsOrDoublesAStep) {
    for (int phase = 0; phase < 20; ++phase) {
        FrameClock clock;
        // Twenty phases of 1/1200 s cover one step of 1/60 s, so the jitter meets the step
        // boundary at many different places.
        clock.Advance(phase / 1200.0);
        for (int frame = 0; frame < 100; ++frame) {
            const int steps = clock.Advance(1.0 / 60 + (frame % 2 ? 0.003 : -0.003));
            if (frame > 1) ASSERT_EQ(steps, 1) << phase;
        }
    }
}

TEST(FrameClock, ALongStallIsNotMadeUpFor) {
    FrameClock clock;
    // An hour would be 216000 steps, but the backlog is cut to mostSteps.
    EXPECT_LE(clock.Advance(3600) + clock.Advance(0) + clock.Advance(0), FrameClock::mostSteps);
    EXPECT_EQ(clock.Advance(0), 0);
}

}  // namespace
}  // namespace quillabo
