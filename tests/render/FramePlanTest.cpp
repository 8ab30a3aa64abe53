// Which states an animation shows and for how long, against the window's pace.
#include <gtest/gtest.h>

#include <vector>

#include "render/FramePlan.h"

namespace {

struct PlanCase {
    const char* name;
    int keys;
    int ticks;
    int every;
    std::vector<int> steps;
    std::vector<int> delays;
};

void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.name;
}

class FramePlan : public testing::TestWithParam<PlanCase> {};

TEST_P(FramePlan, ShowsEveryKthStateForTheTimeItsStepsTake) {
    const PlanCase& c = GetParam();
    std::vector<int> steps;
    std::vector<int> delays;
    for (const PlannedFrame& frame : PlanFrames(c.keys, c.ticks, c.every)) {
        steps.push_back(frame.steps);
        delays.push_back(frame.delay);
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(delays, c.delays);
    // The count that the size limit is checked with, before any frame is made.
    EXPECT_EQ(FrameCount(c.keys, c.ticks, c.every), static_cast<std::int64_t>(steps.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FramePlan,
    testing::Values(
        // A frame's steps may be keys and ticks: 4 + 1 hundredths.
        PlanCase{"KeysAndTicksInOneFrame", 3, 3, 2, {0, 2, 4, 6}, {8, 5, 2, 2}},
        PlanCase{"LastStateAfterAShortGroup", 0, 7, 3, {0, 3, 6, 7}, {3, 3, 2, 2}},
        PlanCase{"TicksAtTheWindowsSpeed", 0, 4, 2, {0, 2, 4}, {2, 2, 2}},
        // 100000 keys of 4 hundredths are longer than a GIF delay can say.
        PlanCase{"LongestDelay", 100000, 0, 100000, {0, 100000}, {65535, 65535}},
        PlanCase{"NoStep", 0, 0, 1, {0}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
