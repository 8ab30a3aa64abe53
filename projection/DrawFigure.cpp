#include <cstdint>

#include "figure/Figure.h"
#include "projection/DrawingSurface.h"
#include "projection/ProjectionKinds.h"

namespace {

constexpr Pen kEdgePen{PenStyle::kSolid, 1, 0, 0, 0};

void RunStep(std::span<const ProjectionKind> kinds, int code, CFigure& figure) {
    if (const ProjectionKind* kind = FindKind(kinds, code)) {
        kind->project(figure, kind->args);
    }
}

}  // namespace

int CFigure::DrawFigure(DrawingSurface& surface) {
    if (m_vertices == nullptr || m_adjacency == nullptr) {
        return 1;
    }
    surface.SelectPen(kEdgePen);
    RunStep(Proj3DKinds(), m_proj3DKind, *this);
    RunStep(Proj2DKinds(), m_proj2DKind, *this);

    // The figure stays as it is while it is drawn, so its fields are read once, and each
    // column's end point is converted once for all the lines that end there.
    const int n = m_vertexCount;
    std::int32_t* const* const rows = m_adjacency;
    const Point4D* const projected = m_proj2D;
    const Point4D center = m_center;
    // Column outer, row inner: entry [row][column] draws from the row's vertex to the column's.
    for (int column = 0; column < n; ++column) {
        const PixelPoint to = VertexPixel(projected[column], center);
        for (int row = 0; row < n; ++row) {
            if (rows[row][column] == 1) {
                const PixelPoint from = VertexPixel(projected[row], center);
                surface.MoveTo(from.x, from.y);
                surface.LineTo(to.x, to.y);
            }
        }
    }
    return 0;
}

int CFigure::GetScreenExtent(int& minX, int& maxX, int& minY, int& maxY) const {
    // The starting values are not reset by the first vertex, and each comparison is strict and
    // against the unconverted double.
    minX = 1000;
    maxX = 0;
    minY = 1000;
    maxY = 0;
    for (int k = 0; k < m_vertexCount; ++k) {
        const double x = m_proj2D[k].x + m_center.x;
        if (maxX < x) {
            maxX = ToPixel(x);
        }
        if (minX > x) {
            minX = ToPixel(x);
        }
        const double y = m_proj2D[k].y + m_center.y;
        if (maxY < y) {
            maxY = ToPixel(y);
        }
        if (minY > y) {
            minY = ToPixel(y);
        }
    }
    return 1;
}
