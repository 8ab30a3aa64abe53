#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "figure/Figure.h"
#include "figure/FigureFile.h"
#include "figure/FigureFiles.h"

namespace {

struct FilePair {
    const char* vertexFile;  // as the loader is given it, from the repository's root
    const char* matrixFile;
};

// A figure file pair and what its figure is: a polytope with every vertex on `degree` edges of
// length `edge`, the lengths apart by at most `edgeTolerance` of the shortest.
struct FigureCase {
    const char* name;
    FilePair files;
    int vertices;
    int edges;
    int degree;
    double edge;
    double edgeTolerance;
    Point4D center;
};

void PrintTo(const FigureCase& c, std::ostream* out) {
    *out << c.name;
}

double Distance(const Point4D& a, const Point4D& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z) + (a.q - b.q) * (a.q - b.q));
}

// The bytes of a file, as far as the loader reads them: it reads only the first 1000.
int LengthUpTo1001(const char* name) {
    FigureFile file;
    char buffer[1001];
    return file.Open(name) ? file.Read(buffer, sizeof buffer) : -1;
}

// The figure files are read from the source tree, as the program reads them from its working
// directory.
class FigureFiles : public testing::TestWithParam<FigureCase> {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(QUADREL_SOURCE_DIR);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST_P(FigureFiles, LoadAsRegularPolytopesWithinTheFileLimits) {
    const FigureCase& p = GetParam();
    for (const char* name : {p.files.vertexFile, p.files.matrixFile}) {
        const int length = LengthUpTo1001(name);
        EXPECT_GT(length, 0) << name;
        EXPECT_LE(length, 1000) << name;
    }

    CFigure figure;
    ASSERT_EQ(figure.LoadFigure(p.files.vertexFile, p.files.matrixFile), 0);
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
    EXPECT_NEAR(shortest, p.edge, 1e-9 * p.edge);
    EXPECT_LE((longest - shortest) / shortest, p.edgeTolerance);
    // The edges are exactly the nearest pairs: no two unjoined vertices are as close.
    EXPECT_GT(nearestNonEdge, longest * 1.2);
    EXPECT_NEAR(figure.m_center.x, p.center.x, 1e-9);
    EXPECT_NEAR(figure.m_center.y, p.center.y, 1e-9);
    EXPECT_NEAR(figure.m_center.z, p.center.z, 1e-9);
    EXPECT_NEAR(figure.m_center.q, p.center.q, 1e-9);
}

// The two shipped entries by the names the program uses, and the polytopes beside them.
constexpr FilePair kHypercube{kFigureFiles[kHypercubeSlot].vertexFile,
                              kFigureFiles[kHypercubeSlot].matrixFile};
constexpr FilePair kSimplex{kFigureFiles[0].vertexFile, kFigureFiles[0].matrixFile};
constexpr FilePair kCell5{"Figures/polytopes/5-cell.txt", "Figures/polytopes/5-cellm.txt"};
constexpr FilePair kCell8{"Figures/polytopes/8-cell.txt", "Figures/polytopes/8-cellm.txt"};
constexpr FilePair kCell16{"Figures/polytopes/16-cell.txt", "Figures/polytopes/16-cellm.txt"};
constexpr FilePair kCell24{"Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt"};

// The polytopes are centred like the hypercube, so that the start-up move puts them in the same
// place. The 4-simplex's fifth vertex (200, 150, 0, 89) lies sqrt(3 x 50^2 + 111^2) =
// sqrt(19821) from the others, which are 100 sqrt 2 apart. A regular 5-cell has no integer
// coordinates in four dimensions: the 5-cell's edges are 110 sqrt 2 within 1e-4. The others are
// exact.
const FigureCase kFigureCases[] = {
    {"Hypercube", kHypercube, 16, 32, 4, 100, 0, {150, 150, 0, 0, 1}},
    {"Simplex", kSimplex, 5, 10, 4, std::sqrt(19821.0), 5e-3, {200, 150, 0, 0.2, 1}},
    {"Cell5", kCell5, 5, 10, 4, 110 * std::sqrt(2.0), 1e-4, {150, 150, 0, -0.4, 1}},
    {"Cell8", kCell8, 16, 32, 4, 100, 0, {150, 150, 0, 0, 1}},
    {"Cell16", kCell16, 8, 24, 6, 100 * std::sqrt(2.0), 0, {150, 150, 0, 0, 1}},
    {"Cell24", kCell24, 24, 96, 8, 100, 0, {150, 150, 0, 0, 1}},
};

INSTANTIATE_TEST_SUITE_P(ShippedAndPolytopes, FigureFiles, testing::ValuesIn(kFigureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
