/*
 * Checks the life of a figure slot apart from loading and drawing: its starting state, Clear,
 * Translate and ComputeCenter. Translate changes the vertices alone, so the centre and the
 * projected arrays keep their old values until something else updates them.
 */
#include <gtest/gtest.h>

#include "FigureBuilder.h"
#include "figure/Figure.h"

namespace {

TEST(FigureSlot, NewSlotIsEmptyWithKindsOne) {
    CFigure figure;
    ExpectEmpty(figure);
    EXPECT_EQ(figure.m_proj3DKind, 1);
    EXPECT_EQ(figure.m_proj2DKind, 1);
    EXPECT_FALSE(figure.m_file.IsOpen());
}

TEST(FigureSlot, ClearEmptiesTheSlotAndKeepsOnlyThe3DKind) {
    CFigure figure;
    FillFigure(figure, {{1, 2, 3, 4, 1}, {5, 6, 7, 8, 1}}, {{0, 1}, {1, 0}});
    figure.m_edgeCount = 2;
    figure.ComputeCenter();
    figure.m_lastAction = kActionMoveY;
    // Both kinds differ from the starting 1, so that the one Clear keeps can be told from the one
    // it resets.
    figure.m_proj3DKind = 5;
    figure.m_proj2DKind = 7;

    figure.Clear();
    ExpectEmpty(figure);
    EXPECT_EQ(figure.m_proj3DKind, 5);
    EXPECT_EQ(figure.m_proj2DKind, 1);

    figure.Clear();  // nothing left to release
    ExpectEmpty(figure);
}

TEST(FigureSlot, TranslateShiftsXYZQOnly) {
    CFigure figure;
    FillFigure(figure, {{1, 2, 3, 4, 1}, {-5, 6.5, 7, 8, 2}});
    // This is not the mean of the vertices, so a Translate that recomputed or shifted the centre
    // would show.
    figure.m_center = {9, 9, 9, 9, 1};
    figure.m_lastAction = kActionRotateXZ;

    figure.Translate(0, 0, 0, 0);
    EXPECT_EQ(Vertices(figure), (std::vector<Point4D>{{1, 2, 3, 4, 1}, {-5, 6.5, 7, 8, 2}}));

    figure.Translate(10, -20, 0.5, 300);
    EXPECT_EQ(Vertices(figure),
              (std::vector<Point4D>{{11, -18, 3.5, 304, 1}, {5, -13.5, 7.5, 308, 2}}));
    EXPECT_EQ(figure.m_center, (Point4D{9, 9, 9, 9, 1}));
    EXPECT_EQ(figure.m_proj3D[0], (Point4D{1, 2, 3, 4, 1}));
    EXPECT_EQ(figure.m_lastAction, kActionRotateXZ);

    figure.Translate(-10, 20, -0.5, -300);
    EXPECT_EQ(Vertices(figure), (std::vector<Point4D>{{1, 2, 3, 4, 1}, {-5, 6.5, 7, 8, 2}}));
}

TEST(FigureSlot, ComputeCenterIsTheMeanAndKeepsW) {
    CFigure figure;
    FillFigure(figure, {{0, 0, 0, 0, 1}, {100, 0, 0, 0, 1}, {0, 100, 0, 50, 1}});
    figure.m_center.w = 1;
    figure.ComputeCenter();
    EXPECT_EQ(figure.m_center, (Point4D{100.0 / 3, 100.0 / 3, 0, 50.0 / 3, 1}));
}

TEST(FigureSlot, CenterOfAFigureWithoutVerticesIsTheOrigin) {
    CFigure figure;
    FillFigure(figure, {});
    // Stale values show that the centre is really reset; dividing by the count of 0 would give
    // NaN, which equals nothing.
    figure.m_center = {5, 6, 7, 8, 1};
    figure.ComputeCenter();
    EXPECT_EQ(figure.m_center, (Point4D{0, 0, 0, 0, 1}));
}

}  // namespace
