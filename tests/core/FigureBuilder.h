#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <vector>

#include "figure/Figure.h"

// Fills an empty slot by hand, owning its arrays as the loader would: the model vertices, an
// n x n matrix (all 0 when none is given) and both projected arrays as copies of the vertices.
// The centre is left as it is; callers set it or call ComputeCenter.
inline void FillFigure(CFigure& figure, const std::vector<Point4D>& vertices,
                       const std::vector<std::vector<int>>& matrix = {}) {
    const int n = static_cast<int>(vertices.size());
    ASSERT_TRUE(figure.AllocateArrays(n));
    for (int i = 0; i < n; ++i) {
        figure.m_vertices[i] = figure.m_proj3D[i] = figure.m_proj2D[i] = vertices[i];
        for (int j = 0; j < n && i < static_cast<int>(matrix.size()); ++j) {
            figure.m_adjacency[i][j] = matrix[i][j];
        }
    }
}

// No vertices, no arrays and the centre of an empty slot; the counts and marks are the caller's.
inline void ExpectNoArrays(const CFigure& figure) {
    EXPECT_EQ(figure.m_vertexCount, 0);
    EXPECT_EQ(figure.m_vertices, nullptr);
    EXPECT_EQ(figure.m_adjacency, nullptr);
    EXPECT_EQ(figure.m_proj2D, nullptr);
    EXPECT_EQ(figure.m_proj3D, nullptr);
    EXPECT_EQ(figure.m_center, (Point4D{0, 0, 0, 0, 1}));
}

// A slot as new or cleared.
inline void ExpectEmpty(const CFigure& figure) {
    ExpectNoArrays(figure);
    EXPECT_EQ(figure.m_edgeCount, 0);
    EXPECT_EQ(figure.m_lastAction, kActionCleared);
}

inline std::vector<Point4D> Vertices(const CFigure& figure) {
    return {figure.m_vertices, figure.m_vertices + figure.m_vertexCount};
}

// Exact comparison (-0.0 equals 0.0), so that gtest can compare points and vectors of them.
inline bool operator==(const Point4D& a, const Point4D& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.q == b.q && a.w == b.w;
}

inline void PrintTo(const Point4D& p, std::ostream* out) {
    *out << std::setprecision(17) << "(" << p.x << ", " << p.y << ", " << p.z << ", " << p.q << ", "
         << p.w << ")";
}

// Each component within `tolerance`.
inline testing::AssertionResult Near(const Point4D& actual, const Point4D& expected,
                                     double tolerance) {
    const double a[] = {actual.x, actual.y, actual.z, actual.q, actual.w};
    const double e[] = {expected.x, expected.y, expected.z, expected.q, expected.w};
    for (int i = 0; i < 5; ++i) {
        if (!(std::fabs(a[i] - e[i]) <= tolerance)) {
            std::ostringstream text;
            PrintTo(actual, &text);
            text << " is not within " << tolerance << " of ";
            PrintTo(expected, &text);
            return testing::AssertionFailure() << text.str();
        }
    }
    return testing::AssertionSuccess();
}
