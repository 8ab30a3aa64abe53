/*
 * Checks the two projection stages on tiny figures whose results can be worked out by hand. The
 * 4D-to-3D stage takes m_vertices relative to m_center and fills m_proj3D; the 3D-to-2D stage
 * takes m_proj3D and fills m_proj2D, so the tests of the second stage plant m_proj3D themselves
 * instead of running the first. The parameterised tests mostly call the projection functions
 * directly with simple angles or coefficients, while the later tests go through Project3D and
 * Project2D with rows found by code in the kind tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "FigureBuilder.h"
#include "ProjectionOperations.h"
#include "figure/Figure.h"
#include "projection/ProjectionKinds.h"

namespace {

constexpr double kRightAngle = std::numbers::pi / 2;
// Allows for rounding alone: the cosine of kRightAngle comes out near 6e-17, not 0, so the
// right-angle cases cannot match exactly.
constexpr double kRound = 1e-14;
// The kind tables hold rounded angles, so ideal lengths are met only this closely: 0.5235988 is
// about 2.4e-8 away from pi / 6.
constexpr double kSevenDigits = 5e-8;
// The four coordinates all differ, so subtracting the wrong one, or none, changes the result.
constexpr Point4D kCenter{300, 200, 10, -20, 1};

// For codes that must be in the table; codes expected to be absent are tested with FindKind
// itself, which gives null for them.
const ProjectionKind& Kind(std::span<const ProjectionKind> kinds, int code) {
    const ProjectionKind* kind = FindKind(kinds, code);
    EXPECT_NE(kind, nullptr) << "code " << code;
    return *kind;
}

// One vertex at the offset (x, y, z, q) from a centre away from the origin, weight w.
void FillOffset(CFigure& figure, Point4D offset) {
    // The weight is taken from the offset as it is, not added to the centre's. The offsets used
    // are whole numbers, so the projection's subtraction gives them back without rounding.
    FillFigure(figure, {{kCenter.x + offset.x, kCenter.y + offset.y, kCenter.z + offset.z,
                         kCenter.q + offset.q, offset.w}});
    figure.m_center = kCenter;
}

// The offset is relative to kCenter, and so is the expected point. Its coordinates are already
// divided by the denominator, which stays in w.
struct Case3D {
    const char* name;
    std::function<void(CFigure&)> project;
    Point4D offset;
    Point4D expected;
};

class Project3DTest : public testing::TestWithParam<Case3D> {};

TEST_P(Project3DTest, MapsTheCentredVertex) {
    CFigure figure;
    FillOffset(figure, GetParam().offset);
    // Copied before the projection, to show that the model and the centre come through it
    // unchanged.
    const Point4D model = figure.m_vertices[0];
    GetParam().project(figure);
    EXPECT_TRUE(Near(figure.m_proj3D[0], GetParam().expected, kRound));
    EXPECT_EQ(figure.m_vertices[0], model);
    EXPECT_EQ(figure.m_center, kCenter);
}

// Weight 7 in the parallel cases shows that w is carried over and does not divide the coordinates.
// CentralWeighted starts from w 3: the denominator is 3 + 0.01 * 100 = 4, so x 100 becomes 25 and
// z 30 becomes 7.5.
INSTANTIATE_TEST_SUITE_P(
    IdentitiesAndRightAngles, Project3DTest,
    testing::Values(
        Case3D{"Ortho", [](CFigure& f) { ProjectOrtho3D(f); }, {1, 2, 3, 4, 7}, {1, 2, 3, 0, 7}},
        Case3D{"AxonoZero",
               [](CFigure& f) { ProjectAxono3D(f, 0, 0, 0); },
               {1, 2, 3, 4, 7},
               {1, 2, 3, 0, 7}},
        // A right angle in alpha puts +q into z, in beta -q into y, in gamma -q into x.
        Case3D{"AxonoAlpha",
               [](CFigure& f) { ProjectAxono3D(f, kRightAngle, 0, 0); },
               {1, 2, 3, 4, 1},
               {1, 2, 4, 0, 1}},
        Case3D{"AxonoBeta",
               [](CFigure& f) { ProjectAxono3D(f, 0, kRightAngle, 0); },
               {1, 2, 3, 4, 1},
               {1, -4, 3, 0, 1}},
        Case3D{"AxonoGamma",
               [](CFigure& f) { ProjectAxono3D(f, 0, 0, kRightAngle); },
               {1, 2, 3, 4, 1},
               {-4, 2, 3, 0, 1}},
        Case3D{"ObliqueFlatVertex",
               [](CFigure& f) { ProjectOblique3D(f, 0.3, 0.4, 0.5); },
               {1, 2, 3, 0, 1},
               {1, 2, 3, 0, 1}},
        Case3D{"ObliqueFree",
               [](CFigure& f) {
                   // Each axis moves by 10 * 0.57735, about 5.7735; together the three shifts have
                   // length 10, the full q.
                   f.Project3D(Kind(Proj3DKinds(), 5).project, Kind(Proj3DKinds(), 5).args);
               },
               {1, 2, 3, 10, 1},
               {1 + 10 * 0.577350269189626, 2 + 10 * 0.577350269189626, 3 + 10 * 0.577350269189626,
                0, 1}},
        Case3D{"ObliqueCabinet",
               [](CFigure& f) {
                   // Here q -10 moves each axis by about -2.88675, a shift of length 5: half of q,
                   // against the whole of it in code 5.
                   f.Project3D(Kind(Proj3DKinds(), 6).project, Kind(Proj3DKinds(), 6).args);
               },
               {0, 0, 0, -10, 1},
               {-2.88675134594813, -2.88675134594813, -2.88675134594813, 0, 1}},
        // One-point central: W' = w + 0.01 q.
        Case3D{"CentralAtZero",
               [](CFigure& f) { ProjectCentral3D(f, 0, 0, 0, 0.01); },
               {10, 20, 30, 0, 1},
               {10, 20, 30, 0, 1}},
        Case3D{"CentralAtPlus100",
               [](CFigure& f) { ProjectCentral3D(f, 0, 0, 0, 0.01); },
               {10, 20, 30, 100, 1},
               {5, 10, 15, 50, 2}},
        Case3D{"CentralWeighted",
               [](CFigure& f) { ProjectCentral3D(f, 0.01, 0, 0, 0); },
               {100, 20, 30, 40, 3},
               {25, 5, 7.5, 10, 4}}),
    [](const auto& info) { return info.param.name; });

// The denominator is 1 + 0.01 * -100 = 0. The division is not guarded, so each infinity takes the
// sign of its numerator.
TEST(ProjectCentral3D, SingularPlaneGivesInfiniteCoordinates) {
    CFigure figure;
    FillOffset(figure, {10, 0, -30, -100, 1});
    ProjectCentral3D(figure, 0, 0, 0, 0.01);
    const Point4D& p = figure.m_proj3D[0];
    EXPECT_EQ(p.w, 0);
    EXPECT_EQ(p.x, INFINITY);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(p.y));  // 0 / 0
    EXPECT_EQ(p.z, -INFINITY);
    EXPECT_EQ(p.q, -INFINITY);
}

struct Case2D {
    const char* name;
    std::function<void(CFigure&)> project;
    Point4D input;  // m_proj3D, already relative to the centre
    Point4D expected;
};

class Project2DTest : public testing::TestWithParam<Case2D> {};

// The 3D-to-2D stage reads m_proj3D only and never writes q of m_proj2D.
TEST_P(Project2DTest, MapsTheProjectedVertex) {
    CFigure figure;
    // The model vertex differs from every input below, so a stage that read m_vertices instead of
    // m_proj3D would miss the expected point.
    FillOffset(figure, {40, 50, 60, 70, 1});
    figure.m_proj3D[0] = GetParam().input;
    // A marker that no case produces: it survives only if the stage leaves q alone. The q in the
    // table's expected points is a filler, replaced by the same marker before the comparison.
    figure.m_proj2D[0].q = 123;
    GetParam().project(figure);
    Point4D expected = GetParam().expected;
    expected.q = 123;
    EXPECT_TRUE(Near(figure.m_proj2D[0], expected, kRound));
}

// The parallel kinds expect z 0, while the central ones keep z divided by the denominator:
// CentralAtPlus100 has 1 + 0.01 * 100 = 2, so z 100 becomes 50. ObliqueCabinet adds z times the
// coefficient, 1 + 10 * -0.35355339 in x.
INSTANTIATE_TEST_SUITE_P(
    IdentitiesAndRightAngles, Project2DTest,
    testing::Values(
        Case2D{"Ortho", [](CFigure& f) { ProjectOrtho2D(f); }, {1, 2, 3, 4, 7}, {1, 2, 0, 0, 7}},
        Case2D{"AxonoZero",
               [](CFigure& f) { ProjectAxono2D(f, 0, 0); },
               {1, 2, 3, 4, 7},
               {1, 2, 0, 0, 7}},
        Case2D{"AxonoAlpha",
               [](CFigure& f) { ProjectAxono2D(f, kRightAngle, 0); },
               {1, 2, 3, 4, 1},
               {1, -3, 0, 0, 1}},
        Case2D{"AxonoBeta",
               [](CFigure& f) { ProjectAxono2D(f, 0, kRightAngle); },
               {1, 2, 3, 4, 1},
               {3, 2, 0, 0, 1}},
        Case2D{"ObliqueFlatVertex",
               [](CFigure& f) { ProjectOblique2D(f, 0.70710678, 0.70710678); },
               {1, 2, 0, 4, 1},
               {1, 2, 0, 0, 1}},
        Case2D{"ObliqueCabinet",
               [](CFigure& f) { ProjectOblique2D(f, -0.35355339, -0.35355339); },
               {1, 2, 10, 4, 1},
               {1 - 3.5355339, 2 - 3.5355339, 0, 0, 1}},
        Case2D{"CentralAtZero",
               [](CFigure& f) { ProjectCentral2D(f, 0, 0, 0.01); },
               {10, 20, 0, 4, 1},
               {10, 20, 0, 0, 1}},
        Case2D{"CentralAtPlus100",
               [](CFigure& f) { ProjectCentral2D(f, 0, 0, 0.01); },
               {10, 20, 100, 4, 1},
               {5, 10, 50, 0, 2}},
        // After a central 4D-to-3D step w is that step's denominator: here 2, so 2 + 0.5.
        Case2D{"CentralAfterCentral",
               [](CFigure& f) { ProjectCentral2D(f, 0, 0, 0.01); },
               {25, 0, 50, 50, 2},
               {10, 0, 20, 0, 2.5}}),
    [](const auto& info) { return info.param.name; });

TEST(ProjectCentral2D, SingularPlaneGivesInfiniteCoordinates) {
    CFigure figure;
    FillOffset(figure, {0, 0, 0, 0, 1});
    figure.m_proj3D[0] = {-10, 0, -100, 0, 1};
    ProjectCentral2D(figure, 0, 0, 0.01);
    EXPECT_EQ(figure.m_proj2D[0].w, 0);
    EXPECT_EQ(figure.m_proj2D[0].x, -INFINITY);
    EXPECT_TRUE(std::isnan(figure.m_proj2D[0].y));
}

// Leaves w out, since the projected coordinates are already divided by it.
double Length3D(const Point4D& p) {
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}
double Length2D(const Point4D& p) {
    return std::hypot(p.x, p.y);
}

// The four unit vectors as vertices about a centre at the origin, projected by a 3D kind.
std::vector<double> UnitLengths3D(int code) {
    CFigure figure;
    FillFigure(figure, {{1, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}});
    figure.m_center = {0, 0, 0, 0, 1};
    const ProjectionKind& kind = Kind(Proj3DKinds(), code);
    figure.Project3D(kind.project, kind.args);
    std::vector<double> lengths;
    for (int k = 0; k < 4; ++k) {
        lengths.push_back(Length3D(figure.m_proj3D[k]));
    }
    return lengths;
}

// The unit vectors of x, y and z in m_proj3D, drawn by a 2D kind.
std::vector<Point4D> UnitImages2D(int code) {
    CFigure figure;
    // These vertices only give the figure three entries; the points to be drawn are written into
    // m_proj3D below.
    FillFigure(figure, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}});
    figure.m_center = {0, 0, 0, 0, 1};
    figure.m_proj3D[0] = {1, 0, 0, 0, 1};
    figure.m_proj3D[1] = {0, 1, 0, 0, 1};
    figure.m_proj3D[2] = {0, 0, 1, 0, 1};
    const ProjectionKind& kind = Kind(Proj2DKinds(), code);
    figure.Project2D(kind.project, kind.args);
    // Copies the three points out, as the figure ends with this function.
    return {figure.m_proj2D, figure.m_proj2D + 3};
}

// For an orthogonal projection to 3D the squares of the four lengths add up to 3, which checks the
// expected values: 4 * 3/4 for the isometric kind, 3 * 5/6 + 1/2 for code 20.
TEST(AxonometricKinds, UnitVectorLengths3D) {
    const std::vector<double> isometric = UnitLengths3D(2);
    for (double length : isometric) {
        EXPECT_NEAR(length, std::sqrt(3.0) / 2, kSevenDigits);
    }
    const std::vector<double> equalOrts = UnitLengths3D(20);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(equalOrts[axis], std::sqrt(5.0 / 6), kSevenDigits) << axis;
    }
    EXPECT_NEAR(equalOrts[3], std::sqrt(0.5), kSevenDigits);
    const std::vector<double> dimetric = UnitLengths3D(3);
    EXPECT_NEAR(dimetric[1], dimetric[2], kSevenDigits);
    // Without this a row with all axes equal would pass as dimetric too.
    EXPECT_GT(std::fabs(dimetric[0] - dimetric[1]), 1e-3);
}

TEST(AxonometricKinds, UnitVectorImages2D) {
    const std::vector<Point4D> isometric = UnitImages2D(2);
    // The three images have equal length, since b * b + c * c = 1/6 + 1/2 = 2/3 = a * a, and lie
    // at 0, 60 and 120 degrees.
    const double a = std::sqrt(2.0 / 3), b = std::sqrt(1.0 / 6), c = std::sqrt(0.5);
    EXPECT_TRUE(Near(isometric[0], {a, 0, 0, 0, 1}, kSevenDigits));
    EXPECT_TRUE(Near(isometric[1], {b, c, 0, 0, 1}, kSevenDigits));
    EXPECT_TRUE(Near(isometric[2], {-b, c, 0, 0, 1}, kSevenDigits));

    const std::vector<Point4D> dimetric = UnitImages2D(3);
    // In 2D the squares add up to 2: here 0.8 + 0.8 + 0.4.
    EXPECT_NEAR(Length2D(dimetric[0]), 2 / std::sqrt(5.0), kSevenDigits);
    EXPECT_NEAR(Length2D(dimetric[1]), 2 / std::sqrt(5.0), kSevenDigits);
    EXPECT_NEAR(Length2D(dimetric[2]), std::sqrt(0.4), kSevenDigits);
}

// The near constants are kept apart, row by row.
TEST(KindTables, NearConstantsStayDistinct) {
    EXPECT_EQ(Kind(Proj3DKinds(), 2).args[2], 0.5235988);
    EXPECT_EQ(Kind(Proj3DKinds(), 3).args[0], 0.52359878);
    EXPECT_EQ(Kind(Proj3DKinds(), 20).args[0], 0.52359878);
    EXPECT_EQ(Kind(Proj3DKinds(), 20).args[2], 0.4205343);
    EXPECT_EQ(Kind(Proj2DKinds(), 3).args[0], 0.52359878);
    EXPECT_EQ(Kind(Proj3DKinds(), 2).args[1], 0.61547975);
    EXPECT_EQ(Kind(Proj2DKinds(), 2).args[1], -0.61547971);
    for (int code : {0, 11, 15, 19, 21, -1}) {
        EXPECT_EQ(FindKind(Proj3DKinds(), code), nullptr) << code;
    }
    // Code 20 is in the 3D table only, so a code has meaning only together with its table.
    for (int code : {0, 10, 20, -1}) {
        EXPECT_EQ(FindKind(Proj2DKinds(), code), nullptr) << code;
    }
}

// Every kind keeps the centre itself at the origin, w 1.
TEST(KindTables, CentreMapsToTheOriginUnderEveryKind) {
    for (const ProjectionKind& kind : Proj3DKinds()) {
        CFigure figure;
        FillOffset(figure, {0, 0, 0, 0, 1});
        figure.Project3D(kind.project, kind.args);
        EXPECT_EQ(figure.m_proj3D[0], (Point4D{0, 0, 0, 0, 1})) << "3D code " << kind.code;
    }
    for (const ProjectionKind& kind : Proj2DKinds()) {
        CFigure figure;
        FillOffset(figure, {0, 0, 0, 0, 1});
        figure.m_proj3D[0] = {0, 0, 0, 0, 1};
        // The 2D stage leaves q as it was, so it is set here for the comparison of the whole
        // point.
        figure.m_proj2D[0].q = 0;
        figure.Project2D(kind.project, kind.args);
        EXPECT_EQ(figure.m_proj2D[0], (Point4D{0, 0, 0, 0, 1})) << "2D code " << kind.code;
    }
}

}  // namespace
