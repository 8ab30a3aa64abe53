#pragma once

#include <vector>

#include "projection/DrawingSurface.h"

// One drawn line between two pixel points, as the drawing asked for it.
struct PixelLine {
    int x1;
    int y1;
    int x2;
    int y2;
    bool operator==(const PixelLine&) const = default;
};

// A drawing surface that keeps the lines asked of it, so that one drawing can be written as SVG,
// compared, or replayed onto another surface.
class LineRecorder final : public DrawingSurface {
public:
    void SelectPen(const Pen& pen) override { m_pen = pen; }
    void MoveTo(int x, int y) override {
        m_x = x;
        m_y = y;
    }
    void LineTo(int x, int y) override {
        m_lines.push_back(PixelLine{m_x, m_y, x, y});
        MoveTo(x, y);
    }

    const std::vector<PixelLine>& Lines() const { return m_lines; }
    // Forgets the kept lines; the pen and the position stay.
    void Clear() { m_lines.clear(); }
    // The pen selected last (the edge pen until one is).
    const Pen& SelectedPen() const { return m_pen; }
    // Draws the kept lines onto `surface` with the kept pen, in the order they were drawn.
    void Replay(DrawingSurface& surface) const {
        surface.SelectPen(m_pen);
        for (const PixelLine& line : m_lines) {
            surface.MoveTo(line.x1, line.y1);
            surface.LineTo(line.x2, line.y2);
        }
    }

private:
    std::vector<PixelLine> m_lines;
    Pen m_pen = kEdgePen;
    int m_x = 0;
    int m_y = 0;
};
