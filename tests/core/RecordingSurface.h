/*
 * Keeps pens, lines and a count of moves in memory instead of drawing. MoveTo sets the current
 * position, and LineTo records a line from there and moves on to its end, so MoveTo(1, 2),
 * LineTo(3, 4), LineTo(5, 6) gives two joined lines.
 */
#pragma once

#include <vector>

#include "projection/DrawingSurface.h"

// A drawing surface that records every call, in order, for the tests to compare.
class RecordingSurface : public DrawingSurface {
public:
    struct Point {
        int x;
        int y;
        bool operator==(const Point&) const = default;
    };
    struct Line {
        Point from;
        Point to;
        bool operator==(const Line&) const = default;
    };

    void SelectPen(const Pen& pen) override { pens.push_back(pen); }
    void MoveTo(int x, int y) override {
        ++moveCount;
        position = {x, y};
    }
    void LineTo(int x, int y) override {
        lines.push_back({position, {x, y}});
        position = {x, y};
    }

    // A lone MoveTo already makes this false.
    bool NothingDrawn() const { return pens.empty() && moveCount == 0 && lines.empty(); }

    std::vector<Pen> pens;
    std::vector<Line> lines;
    int moveCount = 0;
    Point position{0, 0};
};
