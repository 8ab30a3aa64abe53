/*
 * Turns a figure's edges into pixel lines that stay on the near side of the plane W' = epsilon.
 * For each matrix entry of 1, copies of the two vertices are made relative to the centre, and the
 * first projection step gives W' for both. The edge is then dropped, shortened or kept. Cutting
 * works on the 4D points before projection, so a cut end passes through both steps like an
 * ordinary vertex.
 */
#include "docs/clip/VanishingPlaneClip.h"

#include "figure/Figure.h"
#include "projection/ProjectionKinds.h"

namespace {

// The two steps of a drawing on single points given relative to the figure's centre.
struct Steps {
    const ProjectionKind* first;
    const ProjectionKind* second;

    Point4D In3D(const Point4D& point) const {
        Point4D out{0, 0, 0, 0, 1};
        first->project(ProjectionArrays{&point, &out, 1}, first->args);
        return out;
    }
    Point4D In2D(const Point4D& point) const {
        const Point4D in3D = In3D(point);
        // Starts as a copy, so a coordinate the second formula leaves unwritten keeps its 3D
        // value.
        Point4D out = in3D;
        second->project(ProjectionArrays{&in3D, &out, 1}, second->args);
        return out;
    }
};

// Shifts a copy, so the figure stays unchanged; adding the negated centre is the same arithmetic
// as in CFigure::AboutCenter.
Point4D Centred(const CFigure& figure, int k) {
    Point4D p = figure.m_vertices[k];
    p.x += -figure.m_center.x;
    p.y += -figure.m_center.y;
    p.z += -figure.m_center.z;
    p.q += -figure.m_center.q;
    return p;
}

// The point a fraction t of the way from a to b; W' is affine along the edge.
Point4D Between(const Point4D& a, const Point4D& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z),
            a.q + t * (b.q - a.q), a.w + t * (b.w - a.w)};
}

}  // namespace

ClippedDrawing ClipAtVanishingPlane(const CFigure& figure, int proj3DKind, int proj2DKind,
                                    double epsilon) {
    ClippedDrawing drawing;
    const Steps steps{FindKind(Proj3DKinds(), proj3DKind), FindKind(Proj2DKinds(), proj2DKind)};
    if (steps.first == nullptr || steps.second == nullptr || figure.m_vertices == nullptr ||
        figure.m_adjacency == nullptr) {
        return drawing;
    }
    const auto pixel = [&](const Point4D& p) {
        return VertexPixel(steps.In2D(p), figure.m_center);
    };
    // Column outer, row inner, from the row's vertex to the column's, as the program draws.
    for (int column = 0; column < figure.m_vertexCount; ++column) {
        for (int row = 0; row < figure.m_vertexCount; ++row) {
            // A symmetric matrix holds each edge twice, which gives two lines and counts it twice.
            if (figure.m_adjacency[row][column] != 1) {
                continue;
            }
            Point4D from = Centred(figure, row);
            Point4D to = Centred(figure, column);
            const double wFrom = steps.In3D(from).w;
            const double wTo = steps.In3D(to).w;
            if (wFrom < epsilon && wTo < epsilon) {
                ++drawing.dropped;
                continue;
            }
            if (wFrom < epsilon || wTo < epsilon) {
                ++drawing.cut;
                // Exactly one end is below epsilon here, so the divisor is not zero. With epsilon
                // 0.05, wFrom -0.15 and wTo 0.25, t is 0.2 / 0.4 = 0.5 and the midpoint replaces
                // from.
                const Point4D cut = Between(from, to, (epsilon - wFrom) / (wTo - wFrom));
                (wFrom < epsilon ? from : to) = cut;
            } else {
                ++drawing.kept;
            }
            const PixelPoint a = pixel(from);
            const PixelPoint b = pixel(to);
            drawing.lines.push_back(PixelLine{a.x, a.y, b.x, b.y});
        }
    }
    return drawing;
}
