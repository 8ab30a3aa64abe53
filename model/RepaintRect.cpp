#include "model/RepaintRect.h"

#include <algorithm>
#include <cstdint>

#include "figure/Figure.h"
#include "projection/ProjectionKinds.h"

namespace {

// Whether a vertex is drawn outside the box. GetScreenExtent skips a NaN, and a value beyond
// int on the positive side (infinity included) sets the largest x or y to INT32_MIN; such a
// vertex is drawn at INT32_MIN, and its lines leave the box.
bool HasVertexOutside(const CFigure& figure, const Point4D* proj2D, const ScreenBox& box) {
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const PixelPoint p = VertexPixel(proj2D[k], figure.m_center);
        if (p.x < box.minX || p.x > box.maxX || p.y < box.minY || p.y > box.maxY) {
            return true;
        }
    }
    return false;
}

// The widened box clipped to the client area, in 64 bits so that no step overflows.
struct Span {
    std::int64_t left, top, right, bottom;
    bool IsEmpty() const { return left >= right || top >= bottom; }
};

Span WidenedAndClipped(const ScreenBox& box, int margin, int width, int height) {
    const auto clip = [](std::int64_t value, int limit) {
        return std::clamp<std::int64_t>(value, 0, limit);
    };
    return {clip(std::int64_t{box.minX} - margin, width),
            clip(std::int64_t{box.minY} - margin, height),
            clip(std::int64_t{box.maxX} + margin, width),
            clip(std::int64_t{box.maxY} + margin, height)};
}

// The box of `proj2D`, a 2D projection of the figure's vertices, placed at its centre.
ScreenBox BoxOf(const CFigure& figure, const Point4D* proj2D) {
    ScreenBox box{};
    figure.GetScreenExtent(proj2D, box.minX, box.maxX, box.minY, box.maxY);
    box.unbounded = HasVertexOutside(figure, proj2D, box);
    return box;
}

}  // namespace

ScreenBox DrawnBox(const CFigure& figure) {
    return BoxOf(figure, figure.m_proj2D);
}

ScreenBox NextBox(const CFigure& figure) {
    const Projection next = figure.Projected(figure.m_proj3DKind, figure.m_proj2DKind);
    return BoxOf(figure, next.proj2D.data());
}

PixelRect RepaintRect(const ScreenBox& drawn, const ScreenBox& next, int margin, int width,
                      int height) {
    if (drawn.unbounded || next.unbounded) {
        return {0, 0, width, height};
    }
    const Span a = WidenedAndClipped(drawn, margin, width, height);
    const Span b = WidenedAndClipped(next, margin, width, height);
    Span united{};
    if (a.IsEmpty()) {
        united = b;
    } else if (b.IsEmpty()) {
        united = a;
    } else {
        united = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
    }
    if (united.IsEmpty()) {
        return {0, 0, 0, 0};
    }
    return {static_cast<int>(united.left), static_cast<int>(united.top),
            static_cast<int>(united.right), static_cast<int>(united.bottom)};
}
