#pragma once

#include <cstdint>
#include <vector>

#include "projection/DrawingSurface.h"
#include "projection/LineRecorder.h"

// How a pen's colour is packed into one 32-bit pixel: as Qt's RGB32 bitmaps hold it (0xffRRGGBB
// as an integer) or as the bytes R, G, B, A of a browser's canvas, read as a little-endian
// integer (0xAABBGGRR).
enum class PixelOrder { kXrgb, kRgbaBytes };

inline constexpr std::uint32_t PackPixel(PixelOrder order, std::uint8_t red, std::uint8_t green,
                                         std::uint8_t blue) {
    return order == PixelOrder::kXrgb
               ? 0xff000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue
               : 0xff000000u | std::uint32_t{blue} << 16 | std::uint32_t{green} << 8 | red;
}
inline constexpr std::uint32_t PackPixel(PixelOrder order, const Rgb& colour) {
    return PackPixel(order, colour.red, colour.green, colour.blue);
}

// The pixels a drawing lit, right and bottom one past; empty while left >= right.
struct LitBox {
    int left;
    int top;
    int right;
    int bottom;
    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// The least box that holds both; an empty box adds nothing.
LitBox Joined(const LitBox& a, const LitBox& b);

// The drawing surface on a block of 32-bit pixels: every line one pixel wide and aliased, lit
// pixel for pixel as Qt's raster engine lights a one-pixel pen's line (its cosmetic stroker, in
// its fixed-point arithmetic), so that the window, the renderer and the page show the same
// pixels. The pen's width is not looked at. What falls outside width x height is clipped.
class RasterSurface final : public DrawingSurface {
public:
    // `stride`: pixels from the start of one row to the next.
    RasterSurface(std::uint32_t* pixels, int width, int height, int stride, PixelOrder order);

    void SelectPen(const Pen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    // Lights the lines as MoveTo and LineTo of each would, in their order, leaving out a line
    // that would light the same pixels again: one whose ends, in either order, are those of a
    // line before it, where the clipping at the picture's edges moves neither end (a run is
    // stepped alike both ways). A figure's symmetric matrix names each edge twice.
    void DrawLines(const std::vector<PixelLine>& lines);

    // Draws the points given afterwards moved by (x, y), as a painter's translation moves them:
    // the sum is exact, so that a point far outside (a vertex at infinity) keeps its direction.
    void SetOrigin(int x, int y);
    // Lights no pixel outside `box` (within the picture), as a painter's clip rectangle: a line
    // is still clipped at the picture's edges first, so it lights the same pixels inside the box
    // as it would without it.
    void SetClip(const LitBox& box);

    // The box of the pixels lit since the surface was made.
    LitBox Lit() const { return m_lit; }

    // Sets every pixel to `value`.
    static void Fill(std::uint32_t* pixels, int width, int height, int stride, std::uint32_t value);
    // Sets the pixels of `box` to `value`; the box lies within the pixels.
    static void Fill(std::uint32_t* pixels, int stride, const LitBox& box, std::uint32_t value);

    // One line's run of pixels along its major axis (defined with the drawing).
    struct Run;

private:
    // Whether a point (origin added) lies where the clipping at the picture's edges, a pixel
    // beyond them, leaves it where it is.
    bool WithinClipping(std::int64_t x, std::int64_t y) const;
    // Steps the line between two ends in 26.6 fixed point, clipped already.
    void StepLine(std::int64_t fx1, std::int64_t fy1, std::int64_t fx2, std::int64_t fy2);
    void DrawRun(Run run, bool alongX);
    // The line's two ends as one number, the same in either order, for a line whose ends the
    // clipping at the edges does not move; 0 for any other (it is always drawn).
    std::uint64_t UnclippedKey(const PixelLine& line) const;
    void Plot(std::int64_t x, std::int64_t y);
    void Widen(const LitBox& box);

    std::uint32_t* m_pixels;
    int m_width;
    int m_height;
    int m_stride;
    PixelOrder m_order;
    std::uint32_t m_colour;
    int m_x = 0;
    int m_y = 0;
    int m_originX = 0;
    int m_originY = 0;
    LitBox m_clip;
    LitBox m_lit;
};
