#pragma once

// The rectangle to repaint round the figure after a key or a scenario tick.
class CFigure;

// A figure's pixel box as GetScreenExtent gives it; minX > maxX (or minY > maxY) holds no pixel.
// `unbounded`: a vertex is drawn outside the box (one without a pixel point, drawn at INT32_MIN),
// so the box does not hold the figure's lines.
struct ScreenBox {
    int minX;
    int maxX;
    int minY;
    int maxY;
    bool unbounded = false;
};

// The box of a figure without vertices: GetScreenExtent's starting values.
inline constexpr ScreenBox kNoFigureBox{1000, 0, 1000, 0};

// Client pixels; right and bottom are one past the last pixel. Empty when left >= right or
// top >= bottom.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// The box of the figure as last drawn: its last projection placed at its current centre.
ScreenBox DrawnBox(const CFigure& figure);
// The box that the figure's next drawing will have, worked out on scratch arrays: the figure
// does not change.
ScreenBox NextBox(const CFigure& figure);

// The union of both boxes, each widened by `margin` on every side, clipped to a client area of
// width x height; the whole client area when either box is unbounded. Computed without overflow
// for any int box.
PixelRect RepaintRect(const ScreenBox& drawn, const ScreenBox& next, int margin, int width,
                      int height);
