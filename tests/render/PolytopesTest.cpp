#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "figure/Figure.h"

namespace {

struct Polytope {
    const char* name;
    int vertices;
    int edges;
    int degree;            // edges at every vertex
    double edgeTolerance;  // largest relative spread of the edge lengths
};

void PrintTo(const Polytope& c, std::ostream* out) {
    *out << c.name;
}

double Distance(const Point4D& a, const Point4D& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z) + (a.q - b.q) * (a.q - b.q));
}

class PolytopeFile : public testing::TestWithParam<Polytope> {};

TEST_P(PolytopeFile, LoadsAsARegularPolytopeWithinTheFileLimits) {
    const Polytope& p = GetParam();
    const std::string stem = std::string(QUADREL_SOURCE_DIR) + "/Figures/polytopes/" + p.name;
    const std::string vertexFile = stem + ".txt";
    const std::string matrixFile = stem + "m.txt";
    // The loader reads only the first 1000 bytes of each file.
    EXPECT_LE(std::filesystem::file_size(vertexFile), 1000u);
    EXPECT_LE(std::filesystem::file_size(matrixFile), 1000u);

    CFigure figure;
    ASSERT_EQ(figure.LoadFigure(vertexFile.c_str(), matrixFile.c_str()), 0);
    ASSERT_EQ(figure.m_vertexCount, p.vertices);
    EXPECT_EQ(figure.m_edgeCount, 2 * p.edges);  // a symmetric matrix holds each edge twice

    double shortest = INFINITY;
    double longest = 0;
    double nearestNonEdge = INFINITY;
    for (int i = 0; i < p.vertices; ++i) {
        const Point4D& v = figure.m_vertices[i];
        EXPECT_EQ(v.w, 1);
        EXPECT_EQ(figure.m_adjacency[i][i], 0) << i;
        int degree = 0;
        for (int j = 0; j < p.vertices; ++j) {
            EXPECT_EQ(figure.m_adjacency[i][j], figure.m_adjacency[j][i]) << i << "," << j;
            const double d = Distance(v, figure.m_vertices[j]);
            if (figure.m_adjacency[i][j] == 1) {
                ++degree;
                shortest = std::min(shortest, d);
                longest = std::max(longest, d);
            } else if (i != j) {
                nearestNonEdge = std::min(nearestNonEdge, d);
            }
        }
        EXPECT_EQ(degree, p.degree) << i;
    }
    EXPECT_LE((longest - shortest) / shortest, p.edgeTolerance);
    // The edges are exactly the nearest pairs: no two unjoined vertices are as close.
    EXPECT_GT(nearestNonEdge, longest * 1.2);
    // Centred like the shipped tesseract, so that the start-up move puts it in the same place.
    EXPECT_NEAR(figure.m_center.x, 150, 0.5);
    EXPECT_NEAR(figure.m_center.y, 150, 0.5);
    EXPECT_NEAR(figure.m_center.z, 0, 0.5);
    EXPECT_NEAR(figure.m_center.q, 0, 0.5);
}

// A regular 5-cell has no integer coordinates in four dimensions; the file's edges agree within
// 1e-4. The other three are exact.
INSTANTIATE_TEST_SUITE_P(RegularPolytopes, PolytopeFile,
                         testing::Values(Polytope{"5-cell", 5, 10, 4, 1e-4},
                                         Polytope{"8-cell", 16, 32, 4, 0},
                                         Polytope{"16-cell", 8, 24, 6, 0},
                                         Polytope{"24-cell", 24, 96, 8, 0}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             return "Cell" + name.substr(0, name.find('-'));
                         });

}  // namespace
