#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "figure/Figure.h"
#include "projection/DrawingSurface.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"

int CFigure::DrawFigure(DrawingSurface& surface) {
    if (m_vertices == nullptr || m_adjacency == nullptr) {
        return 1;
    }
    if (const ProjectionKind* kind = FindKind(Proj3DKinds(), m_proj3DKind)) {
        Project3D(kind->project, kind->args);
    }
    if (const ProjectionKind* kind = FindKind(Proj2DKinds(), m_proj2DKind)) {
        Project2D(kind->project, kind->args);
    }
    DrawEdges(surface, m_proj2D);
    return 0;
}

Projection CFigure::Projected(int proj3DKind, int proj2DKind) const {
    const int n = m_vertexCount;
    Projection projection{{m_proj3D, m_proj3D + n}, {m_proj2D, m_proj2D + n}};
    if (m_vertices == nullptr || m_adjacency == nullptr) {
        return projection;
    }
    // The model relative to its centre, as the slot's own step shifts it.
    std::vector<Point4D> centred(m_vertices, m_vertices + n);
    for (Point4D& v : centred) {
        v.x += -m_center.x;
        v.y += -m_center.y;
        v.z += -m_center.z;
        v.q += -m_center.q;
    }
    if (const ProjectionKind* kind = FindKind(Proj3DKinds(), proj3DKind)) {
        kind->project({centred.data(), projection.proj3D.data(), n}, kind->args);
    }
    if (const ProjectionKind* kind = FindKind(Proj2DKinds(), proj2DKind)) {
        kind->project({projection.proj3D.data(), projection.proj2D.data(), n}, kind->args);
    }
    return projection;
}

void CFigure::CommitProjection(const Projection& projection) {
    if (m_vertices == nullptr || m_adjacency == nullptr ||
        projection.proj3D.size() != static_cast<std::size_t>(m_vertexCount) ||
        projection.proj2D.size() != projection.proj3D.size()) {
        return;
    }
    // The formulas only read the model, so the shifts alone are what a stage does to it.
    if (FindKind(Proj3DKinds(), m_proj3DKind) != nullptr) {
        AboutCenter([] {});
    }
    if (FindKind(Proj2DKinds(), m_proj2DKind) != nullptr) {
        AboutCenter([] {});
    }
    std::copy(projection.proj3D.begin(), projection.proj3D.end(), m_proj3D);
    std::copy(projection.proj2D.begin(), projection.proj2D.end(), m_proj2D);
}

namespace {

// One line per 1 in the matrix, from the row's vertex to the column's: column outer, row inner
// (entry [row][column]). `pixels` holds each vertex's pixel, converted once for every line that
// ends there. A surface of a final class takes its lines without a virtual call each.
template <class Surface>
void DrawMatrixLines(Surface& surface, const std::int32_t* const* rows,
                     const std::vector<PixelPoint>& pixels) {
    const int n = static_cast<int>(pixels.size());
    for (int column = 0; column < n; ++column) {
        const PixelPoint to = pixels[column];
        for (int row = 0; row < n; ++row) {
            if (rows[row][column] == 1) {
                const PixelPoint from = pixels[row];
                surface.MoveTo(from.x, from.y);
                surface.LineTo(to.x, to.y);
            }
        }
    }
}

}  // namespace

void CFigure::DrawEdges(DrawingSurface& surface, const Point4D* proj2D) const {
    surface.SelectPen(kEdgePen);
    // The figure stays as it is while it is drawn, so each vertex's pixel is the same for all
    // the lines that end there.
    const Point4D center = m_center;
    std::vector<PixelPoint> pixels(static_cast<std::size_t>(std::max(m_vertexCount, 0)));
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        pixels[k] = VertexPixel(proj2D[k], center);
    }
    // A frame's lines are most often recorded.
    if (auto* recorder = dynamic_cast<LineRecorder*>(&surface)) {
        DrawMatrixLines(*recorder, m_adjacency, pixels);
    } else {
        DrawMatrixLines(surface, m_adjacency, pixels);
    }
}

int CFigure::GetScreenExtent(int& minX, int& maxX, int& minY, int& maxY) const {
    return GetScreenExtent(m_proj2D, minX, maxX, minY, maxY);
}

int CFigure::GetScreenExtent(const Point4D* proj2D, int& minX, int& maxX, int& minY,
                             int& maxY) const {
    // The starting values are not reset by the first vertex, and each comparison is strict and
    // against the unconverted double.
    minX = 1000;
    maxX = 0;
    minY = 1000;
    maxY = 0;
    for (int k = 0; k < m_vertexCount; ++k) {
        const double x = proj2D[k].x + m_center.x;
        if (maxX < x) {
            maxX = ToPixel(x);
        }
        if (minX > x) {
            minX = ToPixel(x);
        }
        const double y = proj2D[k].y + m_center.y;
        if (maxY < y) {
            maxY = ToPixel(y);
        }
        if (minY > y) {
            minY = ToPixel(y);
        }
    }
    return 1;
}
