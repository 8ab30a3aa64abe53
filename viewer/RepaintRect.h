#pragma once

// The rectangle to repaint round the figure after a key or a scenario tick.

// A figure's pixel box as GetScreenExtent gives it; minX > maxX (or minY > maxY) holds no pixel.
struct ScreenBox {
    int minX;
    int maxX;
    int minY;
    int maxY;
};

// Client pixels; right and bottom are one past the last pixel. Empty when left >= right or
// top >= bottom.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// The union of both boxes, each widened by `margin` on every side, clipped to a client area of
// width x height. Computed without overflow for any int box, vertices at infinity included.
PixelRect RepaintRect(const ScreenBox& drawn, const ScreenBox& next, int margin, int width,
                      int height);
