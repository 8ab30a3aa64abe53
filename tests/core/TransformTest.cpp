/*
 * Checks the transformations that change a CFigure's model vertices in place, and the action code
 * each leaves in m_lastAction. Rotate, Scale and Reflect work on offsets from the stored m_center
 * and leave it alone, while Move shifts the vertices and then replaces the centre with their mean.
 * Where one call carries several effective arguments, the last of them sets the code for Rotate,
 * Reflect and Move; Scale looks at x alone. The weights and the projected arrays stay as they
 * were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "FigureBuilder.h"
#include "figure/Figure.h"

namespace {

constexpr double kRightAngle = std::numbers::pi / 2;
constexpr double kRound = 1e-15;  // cos(pi/2) is about 6e-17, not 0

// A figure whose vertices are the four unit vectors about a centre at the origin.
void FillUnitVectors(CFigure& figure) {
    // The mean of these vertices is 0.25 on each axis, so the images in the table come out only if
    // rotation uses the stored centre and not the mean.
    FillFigure(figure, {{1, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}});
}

// For each plane: where a right angle in that argument takes the unit vectors of x, y, z and q.
struct PlaneCase {
    const char* name;
    int argument;
    int code;
    Point4D images[4];
};

class RotatePlaneTest : public testing::TestWithParam<PlaneCase> {};

TEST_P(RotatePlaneTest, PositiveAngleTurnsInItsSense) {
    CFigure figure;
    FillUnitVectors(figure);
    // All angles but one stay zero, so a wrong image points to a single plane.
    double angles[6] = {};
    angles[GetParam().argument] = kRightAngle;
    figure.Rotate(angles[0], angles[1], angles[2], angles[3], angles[4], angles[5]);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Near(figure.m_vertices[k], GetParam().images[k], kRound))
            << "unit vector " << k;
    }
    EXPECT_EQ(figure.m_lastAction, GetParam().code);
    EXPECT_EQ(figure.m_center, (Point4D{0, 0, 0, 0, 1}));
}

// XY: +q toward +z, +z toward -q. XZ: +y toward +q. XQ: +z toward +y, +y toward -z.
// YZ: +x toward +q. YQ: +x toward +z. ZQ: +y toward +x, +x toward -y.
INSTANTIATE_TEST_SUITE_P(
    SixPlanes, RotatePlaneTest,
    testing::Values(
        PlaneCase{"AboutXY",
                  0,
                  10,
                  {{1, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 0, -1, 1}, {0, 0, 1, 0, 1}}},
        PlaneCase{"AboutXZ",
                  1,
                  11,
                  {{1, 0, 0, 0, 1}, {0, 0, 0, 1, 1}, {0, 0, 1, 0, 1}, {0, -1, 0, 0, 1}}},
        PlaneCase{"AboutXQ",
                  2,
                  12,
                  {{1, 0, 0, 0, 1}, {0, 0, -1, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 0, 1, 1}}},
        PlaneCase{"AboutYZ",
                  3,
                  13,
                  {{0, 0, 0, 1, 1}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {-1, 0, 0, 0, 1}}},
        PlaneCase{"AboutYQ",
                  4,
                  14,
                  {{0, 0, 1, 0, 1}, {0, 1, 0, 0, 1}, {-1, 0, 0, 0, 1}, {0, 0, 0, 1, 1}}},
        PlaneCase{"AboutZQ",
                  5,
                  15,
                  {{0, -1, 0, 0, 1}, {1, 0, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(Rotate, TwoOppositeVerticesAboutXY) {
    CFigure figure;
    FillFigure(figure, {{0, 0, 1, 0, 1}, {0, 0, -1, 0, 1}});
    figure.Rotate(kRightAngle, 0, 0, 0, 0, 0);
    // Exact comparison works here because sin(pi/2) rounds to exactly 1, while the tiny remainder
    // of the cosine is written out instead of being taken as 0.
    EXPECT_EQ(figure.m_vertices[0], (Point4D{0, 0, std::cos(kRightAngle), -1, 1}));
    EXPECT_EQ(figure.m_vertices[1], (Point4D{0, 0, -std::cos(kRightAngle), 1, 1}));
    EXPECT_EQ(figure.m_lastAction, kActionRotateXY);
}

// About XY then about XQ takes +q to +z and then to +y; the other order would leave +z.
TEST(Rotate, ComposesInArgumentOrderAndKeepsTheLastCode) {
    CFigure figure;
    FillFigure(figure, {{0, 0, 0, 1, 1}});
    figure.Rotate(kRightAngle, 0, kRightAngle, 0, 0, 0);
    EXPECT_TRUE(Near(figure.m_vertices[0], {0, 1, 0, 0, 1}, kRound));
    EXPECT_EQ(figure.m_lastAction, kActionRotateXQ);

    // The first and the last angle are set; ZQ is handled last, so its code replaces the one XY
    // left.
    figure.Rotate(0.1, 0, 0, 0, 0, 0.2);
    EXPECT_EQ(figure.m_lastAction, kActionRotateZQ);
}

// A zero angle must count as no rotation at all, and -0.0 compares equal to 0, so both calls leave
// the code and the exact coordinates as they were.
TEST(Rotate, ZeroAnglesKeepTheCode) {
    CFigure figure;
    FillFigure(figure, {{1, 2, 3, 4, 1}});
    figure.m_lastAction = kActionMoveQ;
    figure.Rotate(0, 0, 0, 0, 0, 0);
    figure.Rotate(-0.0, -0.0, -0.0, -0.0, -0.0, -0.0);
    EXPECT_EQ(figure.m_lastAction, kActionMoveQ);
    EXPECT_EQ(figure.m_vertices[0], (Point4D{1, 2, 3, 4, 1}));
}

// The code depends on the arguments and not on the vertices, so an empty figure gets it too. Its
// centre has to stay at the origin with w 1.
TEST(Rotate, CodesAreSetWithoutVertices) {
    CFigure figure;
    figure.Rotate(0.5, 0, 0, 0, 0, 0);
    EXPECT_EQ(figure.m_lastAction, kActionRotateXY);
    figure.Scale(0.98, 0.98, 0.98, 0.98);
    EXPECT_EQ(figure.m_lastAction, kActionShrink);
    EXPECT_EQ(figure.m_center, (Point4D{0, 0, 0, 0, 1}));
}

// Only the x factor decides between stretch (20) and shrink (21).
TEST(Scale, CodeFollowsTheXFactor) {
    struct Case {
        double factors[4];
        int code;
    };
    // Only x above 1 counts as a stretch. A factor of exactly 1 therefore gives 21 even when the
    // other axes double, and so does -3, though it enlarges, while 1.0000001 is enough for 20.
    const Case cases[] = {{{1.02, 1.02, 1.02, 1.02}, 20},
                          {{0.98, 0.98, 0.98, 0.98}, 21},
                          {{1, 2, 2, 2}, 21},
                          {{1.0000001, 0.5, 0.5, 0.5}, 20},
                          {{-3, 1, 1, 1}, 21}};
    for (const Case& c : cases) {
        CFigure figure;
        figure.Scale(c.factors[0], c.factors[1], c.factors[2], c.factors[3]);
        EXPECT_EQ(figure.m_lastAction, c.code) << c.factors[0] << ", " << c.factors[1];
    }
}

// The later negative factor decides; no negative factor keeps the code.
TEST(Reflect, CodeFollowsTheLastNegativeFactor) {
    struct Case {
        int factors[4];
        int code;
    };
    // Only the sign matters: {2, 0, 1, 1} doubles x and flattens y, yet it keeps the old code
    // because nothing is negative.
    const Case cases[] = {
        {{1, 1, 1, 1}, kActionMoveX}, {{-1, 1, 1, 1}, 30},    {{1, -1, 1, 1}, 31},
        {{1, 1, -1, 1}, 32},          {{1, 1, 1, -1}, 33},    {{-1, -1, 1, 1}, 31},
        {{-1, 1, -1, 1}, 32},         {{-1, -1, -1, -1}, 33}, {{2, 0, 1, 1}, kActionMoveX}};
    for (const Case& c : cases) {
        CFigure figure;
        // A code that Reflect does not set itself, so a kept code can be told from a new one.
        figure.m_lastAction = kActionMoveX;
        figure.Reflect(c.factors[0], c.factors[1], c.factors[2], c.factors[3]);
        EXPECT_EQ(figure.m_lastAction, c.code)
            << c.factors[0] << c.factors[1] << c.factors[2] << c.factors[3];
    }
}

// The later non-zero offset decides; all zero keeps the code.
TEST(Move, CodeFollowsTheLastNonZeroOffset) {
    struct Case {
        double offsets[4];
        int code;
    };
    // Size plays no part: in {150, 50, 0, 0} the smaller y offset comes later and gives 41.
    // Negative zeros count as zero.
    const Case cases[] = {{{0, 0, 0, 0}, kActionShrink}, {{-0.0, -0.0, -0.0, -0.0}, kActionShrink},
                          {{10, 0, 0, 0}, 40},           {{0, -10, 0, 0}, 41},
                          {{0, 0, 10, 0}, 42},           {{0, 0, 0, -10}, 43},
                          {{10, 0, 0, -10}, 43},         {{150, 50, 0, 0}, 41}};
    for (const Case& c : cases) {
        CFigure figure;
        figure.m_lastAction = kActionShrink;
        figure.Move(c.offsets[0], c.offsets[1], c.offsets[2], c.offsets[3]);
        EXPECT_EQ(figure.m_lastAction, c.code)
            << c.offsets[0] << ", " << c.offsets[1] << ", " << c.offsets[2] << ", " << c.offsets[3];
    }
}

// Two vertices about a stored centre at (10, 20, 30, 40), which is not their mean.
class AboutStoredCenterTest : public testing::Test {
protected:
    void SetUp() override {
        // The first vertex is (1, 2, 3, 4) away from the centre. The second lies on it and must
        // stay put under anything that works about the centre.
        FillFigure(figure_, {{11, 22, 33, 44, 1}, {10, 20, 30, 40, 1}});
        // Set after the fill so that it replaces any centre the fill chose.
        figure_.m_center = kCenter;
    }
    static constexpr Point4D kCenter{10, 20, 30, 40, 1};
    CFigure figure_;
};

TEST_F(AboutStoredCenterTest, ScaleWorksAboutTheCentre) {
    figure_.Scale(2, 3, -1, 0.5);
    // Each offset is scaled and added back to the centre: 10 + 2 * 1, 20 + 3 * 2, 30 - 1 * 3 and
    // 40 + 0.5 * 4.
    EXPECT_EQ(figure_.m_vertices[0], (Point4D{12, 26, 27, 42, 1}));
    EXPECT_EQ(figure_.m_vertices[1], kCenter);
    EXPECT_EQ(figure_.m_center, kCenter);
}

TEST_F(AboutStoredCenterTest, ReflectWorksAboutTheCentre) {
    figure_.Reflect(-1, -1, 1, 1);
    // The offsets 1 and 2 change sign, giving 10 - 1 and 20 - 2.
    EXPECT_EQ(figure_.m_vertices[0], (Point4D{9, 18, 33, 44, 1}));
    EXPECT_EQ(figure_.m_vertices[1], kCenter);
    EXPECT_EQ(figure_.m_lastAction, kActionReflectXZQ);
    figure_.Reflect(1, 1, 2, 1);  // other integers scale
    // The z offset 3 doubles, so 30 + 2 * 3 = 36.
    EXPECT_EQ(figure_.m_vertices[0], (Point4D{9, 18, 36, 44, 1}));
    EXPECT_EQ(figure_.m_center, kCenter);
}

TEST_F(AboutStoredCenterTest, RotateWorksAboutTheCentreAndLeavesItsVertexExactly) {
    figure_.Rotate(0.3, -0.7, 1.1, 2.0, -2.5, 0.05);
    // A zero offset stays exactly zero through all six turns, so no tolerance is needed.
    EXPECT_EQ(figure_.m_vertices[1], kCenter);
    EXPECT_EQ(figure_.m_center, kCenter);
    // Distance from the centre is kept: the first vertex is (1, 2, 3, 4) away.
    const Point4D& v = figure_.m_vertices[0];
    const double dx = v.x - 10, dy = v.y - 20, dz = v.z - 30, dq = v.q - 40;
    // 1 + 4 + 9 + 16 = 30. The tolerance covers rounding over six turns and in adding the centre
    // back.
    EXPECT_NEAR(dx * dx + dy * dy + dz * dz + dq * dq, 30, 1e-12);
    EXPECT_EQ(v.w, 1);
}

TEST_F(AboutStoredCenterTest, MoveShiftsAndRecomputesTheCentreAsTheMean) {
    // Moving by zero is not without effect: the centre goes from (10, 20, 30, 40) to the mean, for
    // x (11 + 10) / 2 = 10.5, so a later rotation or scaling would work about a different point.
    figure_.Move(0, 0, 0, 0);
    EXPECT_EQ(figure_.m_center, (Point4D{10.5, 21, 31.5, 42, 1}));
    EXPECT_EQ(figure_.m_vertices[0], (Point4D{11, 22, 33, 44, 1}));

    figure_.Move(150, 50, 0, 0);
    EXPECT_EQ(figure_.m_vertices[0], (Point4D{161, 72, 33, 44, 1}));
    // The mean is taken after the shift: (161 + 160) / 2 = 160.5 and (72 + 70) / 2 = 71.
    EXPECT_EQ(figure_.m_center, (Point4D{160.5, 71, 31.5, 42, 1}));
}

TEST(Transformations, NeverTouchWOrTheProjectedArrays) {
    CFigure figure;
    // Weights other than 1 show up any step that resets, scales or negates w.
    FillFigure(figure, {{1, 2, 3, 4, 7}, {5, 6, 7, 8, -2}});
    figure.Rotate(1, 1, 1, 1, 1, 1);
    figure.Scale(2, 2, 2, 2);
    figure.Reflect(-1, -1, -1, -1);
    figure.Move(1, 1, 1, 1);
    EXPECT_EQ(figure.m_vertices[0].w, 7);
    EXPECT_EQ(figure.m_vertices[1].w, -2);
    // The projected arrays still hold the values from the fill; transforming the model does not
    // refresh them, so a projection has to run before they are used.
    EXPECT_EQ(figure.m_proj3D[0], (Point4D{1, 2, 3, 4, 7}));
    EXPECT_EQ(figure.m_proj2D[1], (Point4D{5, 6, 7, 8, -2}));
}

}  // namespace
