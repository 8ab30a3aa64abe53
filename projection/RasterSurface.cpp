#include "projection/RasterSurface.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

// Major coordinates from `a` to `end` (one past), the minor coordinate (16.16 fixed point) from
// `b`, growing by `step` a pixel.
struct RasterSurface::Run {
    std::int64_t a;
    std::int64_t end;
    std::int64_t b;
    std::int64_t step;
};

namespace {

// A line with double ends, as it is clipped.
struct Line {
    double x1, y1, x2, y2;
};

// Clips the line to lowest..highest along x (alongX) or y, sliding the other coordinate along
// the line, as the raster engine does before it steps; false when the line lies wholly outside.
bool ClipAxis(Line& line, bool alongX, double lowest, double highest) {
    double& u1 = alongX ? line.x1 : line.y1;
    double& v1 = alongX ? line.y1 : line.x1;
    double& u2 = alongX ? line.x2 : line.y2;
    double& v2 = alongX ? line.y2 : line.x2;
    if (u1 < lowest || u1 > highest) {
        const bool below = u1 < lowest;
        if (below ? u2 <= lowest : u2 >= highest) {
            return false;
        }
        const double edge = below ? lowest : highest;
        v1 += ((v2 - v1) / (u2 - u1)) * (edge - u1);
        u1 = edge;
    }
    if (u2 < lowest || u2 > highest) {
        const double edge = u2 < lowest ? lowest : highest;
        v2 += ((v2 - v1) / (u2 - u1)) * (edge - u2);
        u2 = edge;
    }
    return true;
}

using Run = RasterSurface::Run;

// 16.16 fixed point: a / b, truncated toward zero.
std::int64_t FixedDiv(std::int64_t a, std::int64_t b) {
    return a * 65536 / b;
}

// The run from a1 to a2 (26.6 fixed point, b the minor axis) as the raster engine steps it: one
// pixel per whole a, the last left out. Empty for a line that stays within one a.
Run RunAlong(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2) {
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    if (a1 == a2) {
        return {0, 0, 0, 0};
    }
    const std::int64_t step = FixedDiv(b2 - b1, a2 - a1);
    const std::int64_t a = (a1 + 32) >> 6;
    const std::int64_t end = (a2 + 32) >> 6;
    // The arithmetic shift floors.
    const std::int64_t b = b1 * 1024 + (((a * 64 + (step > 0 ? 32 : 0) - a1) * step) >> 6);
    return {a, end, b, step};
}

// Cuts the run to the pixels inside majorFirst..majorEnd-1 by minorFirst..minorEnd-1. The minor
// coordinate moves by at most one pixel a step and always the same way, so once the run's ends
// outside are cut, every pixel left is inside.
void CutToBox(Run& run, int majorFirst, int majorEnd, int minorFirst, int minorEnd) {
    if (run.a < majorFirst) {
        run.b += run.step * (majorFirst - run.a);
        run.a = majorFirst;
    }
    run.end = std::min<std::int64_t>(run.end, majorEnd);
    const auto outside = [minorFirst, minorEnd](std::int64_t b) {
        const std::int64_t minor = b >> 16;
        return minor < minorFirst || minor >= minorEnd;
    };
    while (run.a < run.end && outside(run.b)) {
        run.b += run.step;
        ++run.a;
    }
    while (run.a < run.end && outside(run.b + run.step * (run.end - 1 - run.a))) {
        --run.end;
    }
}

// The lines drawn so far, each by one number made of its ends (never 0): a small open-addressed
// table of twice as many places as lines at the least, 0 in a free place. A frame's table fits
// in the object itself; a larger one is allocated.
class DrawnLines {
public:
    explicit DrawnLines(std::size_t lines) {
        std::size_t places = 16;
        while (places < 2 * lines) {
            places *= 2;
            --m_shift;
        }
        if (places <= m_kept.size()) {
            m_places = m_kept.data();
        } else {
            m_allocated.resize(places);
            m_places = m_allocated.data();
        }
        std::fill_n(m_places, places, 0);
        m_mask = places - 1;
    }

    // False when the key was there already.
    bool Add(std::uint64_t key) {
        for (std::size_t at = (key * 0x9e3779b97f4a7c15u) >> m_shift;; at = (at + 1) & m_mask) {
            std::uint64_t& place = m_places[at];
            if (place == 0) {
                place = key;
                return true;
            }
            if (place == key) {
                return false;
            }
        }
    }

private:
    std::array<std::uint64_t, 1024> m_kept;
    std::vector<std::uint64_t> m_allocated;
    std::uint64_t* m_places = nullptr;
    std::size_t m_mask = 0;
    int m_shift = 64 - 4;  // the hash's top bits index the places
};

}  // namespace

RasterSurface::RasterSurface(std::uint32_t* pixels, int width, int height, int stride,
                             PixelOrder order)
    : m_pixels(pixels),
      m_width(width),
      m_height(height),
      m_stride(stride),
      m_order(order),
      m_colour(PackPixel(order, 0, 0, 0)),
      m_clip{0, 0, width, height},
      m_lit{width, height, 0, 0} {}

void RasterSurface::SelectPen(const Pen& pen) {
    m_colour = PackPixel(m_order, pen.red, pen.green, pen.blue);
}

void RasterSurface::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void RasterSurface::SetOrigin(int x, int y) {
    m_originX = x;
    m_originY = y;
}

void RasterSurface::SetClip(const LitBox& box) {
    // Never wider than the picture, whatever the box: no pixel is lit outside the block.
    m_clip = LitBox{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, m_width),
                    std::min(box.bottom, m_height)};
}

void RasterSurface::LineTo(int x, int y) {
    const int x1 = m_x;
    const int y1 = m_y;
    MoveTo(x, y);
    if (x1 == x && y1 == y) {
        // A line of no length is one pixel.
        Plot(std::int64_t{x} + m_originX, std::int64_t{y} + m_originY);
        return;
    }
    const std::int64_t fromX = std::int64_t{x1} + m_originX;
    const std::int64_t fromY = std::int64_t{y1} + m_originY;
    const std::int64_t toX = std::int64_t{x} + m_originX;
    const std::int64_t toY = std::int64_t{y} + m_originY;
    if (WithinClipping(fromX, fromY) && WithinClipping(toX, toY)) {
        // The clipping moves neither end, and a whole pixel is exact in 26.6 fixed point.
        StepLine(fromX * 64, fromY * 64, toX * 64, toY * 64);
        return;
    }
    // First clipped to a pixel beyond the picture's edges, in x, then in y.
    Line line{double(x1) + m_originX, double(y1) + m_originY, double(x) + m_originX,
              double(y) + m_originY};
    if (!ClipAxis(line, true, -1, m_width + 1) || !ClipAxis(line, false, -1, m_height + 1)) {
        return;
    }
    // 26.6 fixed point, truncated toward zero.
    const auto fixed = [](double v) { return static_cast<std::int64_t>(v * 64); };
    StepLine(fixed(line.x1), fixed(line.y1), fixed(line.x2), fixed(line.y2));
}

bool RasterSurface::WithinClipping(std::int64_t x, std::int64_t y) const {
    return x >= -1 && x <= std::int64_t{m_width} + 1 && y >= -1 && y <= std::int64_t{m_height} + 1;
}

void RasterSurface::StepLine(std::int64_t fx1, std::int64_t fy1, std::int64_t fx2,
                             std::int64_t fy2) {
    // A line as long in x as in y steps along x.
    if (std::llabs(fx2 - fx1) < std::llabs(fy2 - fy1)) {
        DrawRun(RunAlong(fy1, fx1, fy2, fx2), false);
    } else {
        DrawRun(RunAlong(fx1, fy1, fx2, fy2), true);
    }
}

// Each coordinate, moved by its origin and by 1 (the clipping starts a pixel beyond the edge),
// in 16 bits; the smaller end first.
std::uint64_t RasterSurface::UnclippedKey(const PixelLine& line) const {
    constexpr int kMostPacked = 0xffff - 2;
    if (m_width > kMostPacked || m_height > kMostPacked) {
        return 0;
    }
    const auto packed = [](std::int64_t v, int size) -> std::int64_t {
        return v >= -1 && v <= size + 1 ? v + 1 : -1;
    };
    const std::int64_t x1 = packed(std::int64_t{line.x1} + m_originX, m_width);
    const std::int64_t y1 = packed(std::int64_t{line.y1} + m_originY, m_height);
    const std::int64_t x2 = packed(std::int64_t{line.x2} + m_originX, m_width);
    const std::int64_t y2 = packed(std::int64_t{line.y2} + m_originY, m_height);
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) {
        return 0;
    }
    const auto first = static_cast<std::uint64_t>(x1 << 16 | y1);
    const auto second = static_cast<std::uint64_t>(x2 << 16 | y2);
    return std::min(first, second) << 32 | std::max(first, second);
}

void RasterSurface::DrawLines(const std::vector<PixelLine>& lines) {
    DrawnLines drawn(lines.size());
    for (const PixelLine& line : lines) {
        const std::uint64_t key = UnclippedKey(line);
        if (key == 0 || drawn.Add(key)) {
            MoveTo(line.x1, line.y1);
            LineTo(line.x2, line.y2);
        }
    }
    if (!lines.empty()) {
        MoveTo(lines.back().x2, lines.back().y2);
    }
}

void RasterSurface::DrawRun(Run run, bool alongX) {
    if (alongX) {
        CutToBox(run, m_clip.left, m_clip.right, m_clip.top, m_clip.bottom);
    } else {
        CutToBox(run, m_clip.top, m_clip.bottom, m_clip.left, m_clip.right);
    }
    if (run.a >= run.end) {
        return;
    }
    const int first = static_cast<int>(run.a);
    const int last = static_cast<int>(run.end) - 1;
    const int minorFirst = static_cast<int>(run.b >> 16);
    const int minorLast = static_cast<int>((run.b + run.step * (last - first)) >> 16);
    // Read into locals once: a store through the pixels could otherwise be taken to change the
    // surface's own fields, and they would be read again at every pixel.
    const std::uint32_t colour = m_colour;
    const std::ptrdiff_t stride = m_stride;
    const std::int64_t step = run.step;
    std::int64_t b = run.b;
    if (alongX) {
        std::uint32_t* pixel = m_pixels + first;
        for (int a = first; a <= last; ++a, ++pixel, b += step) {
            pixel[static_cast<std::ptrdiff_t>(b >> 16) * stride] = colour;
        }
    } else {
        std::uint32_t* row = m_pixels + static_cast<std::ptrdiff_t>(first) * stride;
        for (int a = first; a <= last; ++a, row += stride, b += step) {
            row[b >> 16] = colour;
        }
    }
    const int minorLow = std::min(minorFirst, minorLast);
    const int minorHigh = std::max(minorFirst, minorLast);
    Widen(alongX ? LitBox{first, minorLow, last + 1, minorHigh + 1}
                 : LitBox{minorLow, first, minorHigh + 1, last + 1});
}

void RasterSurface::Plot(std::int64_t x, std::int64_t y) {
    if (x >= m_clip.left && y >= m_clip.top && x < m_clip.right && y < m_clip.bottom) {
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        m_pixels[static_cast<std::ptrdiff_t>(row) * m_stride + column] = m_colour;
        Widen(LitBox{column, row, column + 1, row + 1});
    }
}

void RasterSurface::Widen(const LitBox& box) {
    m_lit = {std::min(m_lit.left, box.left), std::min(m_lit.top, box.top),
             std::max(m_lit.right, box.right), std::max(m_lit.bottom, box.bottom)};
}

void RasterSurface::Fill(std::uint32_t* pixels, int width, int height, int stride,
                         std::uint32_t value) {
    Fill(pixels, stride, LitBox{0, 0, width, height}, value);
}

namespace {

// Sets `count` pixels from `first` to `value` with the library's block operations, which move
// many bytes a step: one byte fill where the value's four bytes are the same (white), else a few
// pixels one by one and the rest copied from those already set, twice as many each time.
void FillRun(std::uint32_t* first, std::size_t count, std::uint32_t value) {
    if (value == (value & 0xffu) * 0x01010101u) {
        std::memset(first, static_cast<int>(value & 0xffu), count * sizeof(std::uint32_t));
        return;
    }
    constexpr std::size_t kSetOneByOne = 64;
    std::size_t done = std::min(count, kSetOneByOne);
    std::fill_n(first, done, value);
    while (done < count) {
        const std::size_t copied = std::min(done, count - done);
        std::memcpy(first + done, first, copied * sizeof(std::uint32_t));
        done += copied;
    }
}

}  // namespace

// Rows that follow one another in memory are one run; otherwise each row after the first is a
// copy of it.
void RasterSurface::Fill(std::uint32_t* pixels, int stride, const LitBox& box,
                         std::uint32_t value) {
    const LitBox filled = box;  // the pixels may not overwrite it
    if (filled.IsEmpty()) {
        return;
    }
    const auto width = static_cast<std::size_t>(filled.right - filled.left);
    const auto rows = static_cast<std::size_t>(filled.bottom - filled.top);
    std::uint32_t* first = pixels + static_cast<std::ptrdiff_t>(filled.top) * stride + filled.left;
    if (width == static_cast<std::size_t>(stride)) {
        FillRun(first, width * rows, value);
        return;
    }
    FillRun(first, width, value);
    for (std::size_t row = 1; row < rows; ++row) {
        std::memcpy(first + static_cast<std::ptrdiff_t>(row) * stride, first,
                    width * sizeof(std::uint32_t));
    }
}

LitBox Joined(const LitBox& a, const LitBox& b) {
    if (a.IsEmpty()) {
        return b;
    }
    if (b.IsEmpty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}
