#pragma once

// A line segment in pixel coordinates and the part of it inside a picture, for the tests that
// check drawn pixels against the lines that should have been drawn.
#include <algorithm>

struct Segment {
    double x1, y1, x2, y2;
};

// Liang-Barsky: the part of `s` inside [0, width] x [0, height]; false when none is.
inline bool ClipSegment(Segment& s, double width, double height) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1, width - s.x1, s.y1, height - s.y1};
    double enter = 0;
    double leave = 1;
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0) {
            if (q[side] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[side] / p[side];
        if (p[side] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave) {
        return false;
    }
    s = Segment{s.x1 + enter * dx, s.y1 + enter * dy, s.x1 + leave * dx, s.y1 + leave * dy};
    return true;
}
