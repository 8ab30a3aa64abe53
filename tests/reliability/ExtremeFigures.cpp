#include "ExtremeFigures.h"

#include <cmath>
#include <vector>

#include "FigureText.h"
#include "figure/FigureForm.h"

namespace {

QByteArray VertexText(const std::vector<std::vector<int>>& vertices) {
    return QByteArray::fromStdString(VertexFileText(vertices));
}

// Rows of digits without separators, so that the largest figure's entries fit in the bytes read.
QByteArray MatrixText(int n, bool (*joined)(int row, int column)) {
    QByteArray text;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            text += joined(row, column) ? '1' : '0';
        }
    }
    return text;
}

bool AllJoined(int row, int column) {
    return row != column;
}

// Centred (0, 0, 0, -100) and (-100, -100, 0, -100) lie on the plane of the one-point kind
// (the first gives 0 / 0); (0, 0, -100, 0) lies on the plane of the 3D-to-2D one-point kind.
QByteArray OnSingularPlanes() {
    return VertexText({{200, 150, 0, -100, 1},
                       {100, 50, 0, -100, 1},
                       {200, 150, -100, 0, 1},
                       {300, 250, 100, 200, 1}});
}

// The same shape twice as deep: those vertices lie behind the centre of projection (W' = -1).
QByteArray BehindSingularPlanes() {
    return VertexText({{200, 150, 0, -200, 1},
                       {100, 50, 0, -200, 1},
                       {200, 150, -200, 0, 1},
                       {300, 250, 200, 400, 1}});
}

// The largest figure the files join (31 vertices) round a circle of radius 120 about (150, 150),
// each with its own z and q.
QByteArray ThirtyOneVertices() {
    std::vector<std::vector<int>> vertices;
    for (int k = 0; k < kMostJoinedVertices; ++k) {
        const double angle = 2 * M_PI * k / kMostJoinedVertices;
        vertices.push_back({150 + static_cast<int>(std::lround(120 * std::cos(angle))),
                            150 + static_cast<int>(std::lround(120 * std::sin(angle))),
                            10 * (k - 15), 7 * (15 - k), 1});
    }
    return VertexText(vertices);
}

}  // namespace

QList<ExtremeFigure> ExtremeFigures() {
    return {
        {"hypercube stretched by 60 Page Up", {}, {}, 60},
        {"vertices on the singular planes", OnSingularPlanes(), MatrixText(4, AllJoined), 0},
        {"vertices behind the singular planes", BehindSingularPlanes(), MatrixText(4, AllJoined),
         0},
        {"31 vertices, every pair joined", ThirtyOneVertices(),
         MatrixText(kMostJoinedVertices, AllJoined), 0},
        {"no vertices", "x", "", 0},
    };
}
