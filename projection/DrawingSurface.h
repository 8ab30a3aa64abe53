#pragma once

#include <cstdint>

enum class PenStyle { kSolid };

struct Pen {
    PenStyle style;
    int width;  // pixels
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// A colour by its red, green and blue.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

// Every picture's two colours: the paper (white) it is drawn on, and the ink (black) of its
// lines and captions.
inline constexpr Rgb kPaper{255, 255, 255};
inline constexpr Rgb kInk{0, 0, 0};

// The pen a figure's edges are drawn with: solid, one pixel, in ink.
inline constexpr Pen kEdgePen{PenStyle::kSolid, 1, kInk.red, kInk.green, kInk.blue};

// Where a figure's edges are drawn: pixels, origin at the top left, x right, y down. Any int
// point is accepted; what falls outside the surface is clipped by it.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void SelectPen(const Pen& pen) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws with the current pen from the current position to (x, y), the new position.
    virtual void LineTo(int x, int y) = 0;
};

// A surface that draws nothing: a projection pass whose picture nobody looks at.
class NullSurface final : public DrawingSurface {
public:
    void SelectPen(const Pen&) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
};
