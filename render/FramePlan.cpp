#include "render/FramePlan.h"

#include <algorithm>
#include <cstdint>

namespace {

// The window's time for steps [from, to), the keys being steps 0 to keys - 1, in hundredths.
std::int64_t Hundredths(int keys, int from, int to) {
    const std::int64_t keySteps = std::max(0, std::min(to, keys) - from);
    const std::int64_t tickSteps = (to - from) - keySteps;
    return (keySteps * kKeyMilliseconds + tickSteps * kTickMilliseconds) / 10;
}

int Delay(std::int64_t hundredths) {
    return static_cast<int>(std::clamp<std::int64_t>(hundredths, kShortestDelay, kLongestDelay));
}

}  // namespace

std::vector<PlannedFrame> PlanFrames(int keys, int ticks, int every) {
    const int steps = keys + ticks;
    std::vector<int> shown;
    for (int s = 0; s < steps; s += every) {
        shown.push_back(s);
    }
    shown.push_back(steps);
    if (shown.size() == 1) {
        return {PlannedFrame{0, 0}};
    }
    std::vector<PlannedFrame> frames;
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        frames.push_back(PlannedFrame{shown[i], Delay(Hundredths(keys, shown[i], shown[i + 1]))});
    }
    const int beforeLast = shown[shown.size() - 2];
    frames.push_back(PlannedFrame{steps, Delay(Hundredths(keys, beforeLast, steps))});
    return frames;
}

std::int64_t FrameCount(std::int64_t keys, std::int64_t ticks, std::int64_t every) {
    const std::int64_t steps = keys + ticks;
    return steps == 0 ? 1 : (steps + every - 1) / every + 1;
}
