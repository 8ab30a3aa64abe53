#pragma once

// Which states of a scene an animation shows, and for how long each stays on screen.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/FrontEnd.h"
#include "model/ViewerModel.h"

// How long one step lasts in the window: a scenario tick comes at the timer's period, never
// faster than its floor; a key held down repeats 25 times a second, the X server's default rate.
inline constexpr int kTickMilliseconds = kScenarioTickMs;
inline constexpr int kKeyMilliseconds = 40;
// Players show a GIF delay below 2 hundredths as 10, so no frame is given less than 2.
inline constexpr int kShortestDelay = 2;
inline constexpr int kLongestDelay = 65535;  // a GIF delay is 16 bits

struct PlannedFrame {
    int steps;  // the state after this many steps of the scene
    int delay;  // hundredths of a second on screen
};

// The frames of a scene of `keys` keys followed by `ticks` scenario ticks, one frame every
// `every` steps (>= 1): the start-up state, the state after every `every` steps, and the last
// state when the steps do not end on a frame. A frame stays for the time the steps up to the next
// frame take in the window (the last frame for the time of its own steps, so that the loop keeps
// the pace), but never less than kShortestDelay. A scene without steps is one frame, delay 0.
std::vector<PlannedFrame> PlanFrames(int keys, int ticks, int every);

// How many frames PlanFrames gives for that scene, without making them.
std::int64_t FrameCount(std::int64_t keys, std::int64_t ticks, std::int64_t every);
