#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/utils/FrameStep.h"

TEST(FrameStep, StepsBetweenTheShortestAndLongestStep) {
    struct Frame {
        int64_t nowMs;
        std::optional<double> step;
    };
    // The level run's rule: 10 ms to 40 ms.
    const std::vector<Frame> frames = {
        {1000, 0.04},   // the first frame: the whole time since 0, capped
        {1000, {}},     // the clock has not moved
        {1005, {}},     // 5 ms: nothing, the time adds up
        {1016, 0.016},  // the next frame steps the whole 16 ms
        {1116, 0.04},   // a 100 ms stall steps the longest step only
        {1126, 0.01},   // exactly the shortest step
        {61126, 0.04},  // back from the background
    };
    game::FrameStep step(0.01, 0.04);
    for (const Frame& f : frames) {
        auto got = step.next(f.nowMs);
        ASSERT_EQ(got.has_value(), f.step.has_value()) << f.nowMs;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *f.step) << f.nowMs;
        }
    }
    // The garage's rule has no shortest step: 1 ms steps 1 ms.
    game::FrameStep garage(0, 0.05);
    EXPECT_DOUBLE_EQ(*garage.next(1000), 0.05);
    EXPECT_DOUBLE_EQ(*garage.next(1001), 0.001);
    EXPECT_FALSE(garage.next(1001));
}
