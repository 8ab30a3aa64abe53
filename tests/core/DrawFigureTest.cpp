/*
 * Checks the path from a figure's model to pixel lines, with a LineRecorder catching what is
 * drawn. DrawFigure fills m_proj3D from the model vertices and then m_proj2D from m_proj3D, each
 * by its own kind code, and turns m_proj2D plus m_center into pixel points with ToPixel. The tests
 * set these arrays, the centre and the kinds by hand to isolate one stage at a time.
 * GetScreenExtent takes m_proj2D and m_center as they stand, so its tests need no drawing first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "FigureBuilder.h"
#include "figure/Figure.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"

namespace {

using Lines = std::vector<PixelLine>;

// A pen that no drawing selects: still there after a drawing, it shows that none was selected.
constexpr Pen kMarkerPen{PenStyle::kSolid, 7, 1, 2, 3};

// The style is left out because kMarkerPen shares kSolid with the pen that DrawFigure selects;
// width and colour tell them apart.
bool IsMarkerPen(const Pen& pen) {
    return pen.width == kMarkerPen.width && pen.red == kMarkerPen.red &&
           pen.green == kMarkerPen.green && pen.blue == kMarkerPen.blue;
}

TEST(DrawFigure, WithoutVerticesOrMatrixDrawsNothing) {
    CFigure never;
    LineRecorder surface;
    surface.SelectPen(kMarkerPen);
    EXPECT_EQ(never.DrawFigure(surface), 1);

    CFigure noMatrix;
    FillFigure(noMatrix, {{1, 2, 3, 4, 1}}, {{1}});
    for (int i = 0; i < noMatrix.m_vertexCount; ++i) {
        delete[] noMatrix.m_adjacency[i];
    }
    delete[] noMatrix.m_adjacency;
    noMatrix.m_adjacency = nullptr;
    // Kind 2 would set q to 0, so an m_proj3D that still holds q = 4 shows that the return comes
    // before the first stage.
    noMatrix.m_proj3DKind = 2;
    EXPECT_EQ(noMatrix.DrawFigure(surface), 1);
    EXPECT_EQ(noMatrix.m_proj3D[0], (Point4D{1, 2, 3, 4, 1}));  // no projection either
    EXPECT_TRUE(IsMarkerPen(surface.SelectedPen()));
    EXPECT_TRUE(surface.Lines().empty());
}

// With arrays allocated for 0 vertices the figure counts as drawable: the result is 0, not 1, and
// the new pen replaces the marker.
TEST(DrawFigure, EmptyFigureSelectsThePenOnly) {
    CFigure figure;
    FillFigure(figure, {});
    LineRecorder surface;
    surface.SelectPen(kMarkerPen);
    EXPECT_EQ(figure.DrawFigure(surface), 0);
    const Pen& pen = surface.SelectedPen();
    EXPECT_EQ(pen.style, PenStyle::kSolid);
    EXPECT_EQ(pen.width, 1);
    EXPECT_EQ(pen.red + pen.green + pen.blue, 0);
    EXPECT_TRUE(surface.Lines().empty());
}

// Kinds 1 and 1: each vertex at the truncated x and y of its model coordinates.
TEST(DrawFigure, OrthographicDrawsTruncatedModelPoints) {
    CFigure figure;
    FillFigure(figure, {{-0.5, 2.9, 77, -55, 1}, {2.9, -2.9, -13, 8, 1}, {100.99, 50.5, 0, 0, 1}},
               {{0, 1, 0}, {0, 0, 1}, {0, 0, 0}});
    figure.ComputeCenter();
    LineRecorder surface;
    ASSERT_EQ(figure.DrawFigure(surface), 0);
    EXPECT_EQ(surface.Lines(), (Lines{{0, 2, 2, -2}, {2, -2, 100, 50}}));
}

// Column outer, row inner; a 1 on the diagonal draws to the vertex's own point; only 1 draws.
TEST(DrawFigure, ScansColumnsThenRows) {
    CFigure figure;
    // Column 0 has its 1 in row 1, giving (10, 0) to (0, 0); column 1 has a 1 in rows 0, 1 and 2;
    // column 2 holds 2, -1 and 7 and draws nothing.
    FillFigure(figure, {{0, 0, 0, 0, 1}, {10, 0, 0, 0, 1}, {20, 0, 0, 0, 1}},
               {{0, 1, 2}, {1, 1, -1}, {0, 1, 7}});
    LineRecorder surface;
    figure.DrawFigure(surface);
    EXPECT_EQ(surface.Lines(),
              (Lines{{10, 0, 0, 0}, {0, 0, 10, 0}, {10, 0, 10, 0}, {20, 0, 10, 0}}));
}

TEST(DrawFigure, SingleOneDrawsOneLineFromRowToColumn) {
    CFigure figure;
    std::vector<Point4D> vertices;
    for (int k = 0; k < 6; ++k) {
        vertices.push_back({10.0 * k, 5.0 * k, 0, 0, 1});
    }
    std::vector<std::vector<int>> matrix(6, std::vector<int>(6, 0));
    matrix[2][5] = 1;
    FillFigure(figure, vertices, matrix);
    LineRecorder surface;
    figure.DrawFigure(surface);
    EXPECT_EQ(surface.Lines(), (Lines{{20, 10, 50, 25}}));
}

TEST(DrawFigure, SymmetricMatrixDrawsEachEdgeTwice) {
    CFigure figure;
    FillFigure(figure, {{0, 0, 0, 0, 1}, {10, 0, 0, 0, 1}, {0, 10, 0, 0, 1}},
               {{0, 1, 1}, {1, 0, 0}, {1, 0, 0}});
    LineRecorder surface;
    figure.DrawFigure(surface);
    EXPECT_EQ(surface.Lines(), (Lines{{10, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}, {0, 0, 0, 10}}));
}

// The pixel point adds the centre back to the projection, then truncates toward zero.
TEST(DrawFigure, PixelPointIsCentrePlusProjection) {
    CFigure figure;
    FillFigure(figure, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}}, {{0, 1}, {0, 0}});
    // Kind 0 is in neither table, so both stages are skipped and the m_proj2D values set below
    // survive. Truncating before adding the centre would show: y of vertex 0 would be 3.5 + 0, cut
    // to 3, instead of 3.5 - 0.6 = 2.9, cut to 2.
    figure.m_proj3DKind = 0;
    figure.m_proj2DKind = 0;
    figure.m_center = {0.25, 3.5, 1000, 1000, 1};
    figure.m_proj2D[0] = {-0.75, -0.6, 0, 0, 1};  // -0.5, 2.9
    figure.m_proj2D[1] = {2.65, -6.4, 0, 0, 1};   // 2.9, -2.9
    LineRecorder surface;
    figure.DrawFigure(surface);
    EXPECT_EQ(surface.Lines(), (Lines{{0, 2, 2, -2}}));
}

TEST(DrawFigure, NonFinitePointGoesToIntMin) {
    CFigure figure;
    // Relative to the centre, vertex 1 is (0, 10) with W' = 0, so x becomes NaN and y infinite,
    // and both go to INT_MIN. Vertex 2 is (10, 0) with W' = 2, which halves its offset to 5 and
    // puts it at 315.
    FillFigure(figure, {{300, 200, 0, 0, 1}, {310, 210, 0, -100, 1}, {320, 200, 0, 100, 1}},
               {{0, 1, 0}, {0, 0, 1}, {0, 0, 0}});
    figure.m_center = {310, 200, 0, 0, 1};
    figure.m_proj3DKind = 7;  // W' = 1 + q / 100: 0 for the second vertex
    LineRecorder surface;
    figure.DrawFigure(surface);
    EXPECT_EQ(surface.Lines(), (Lines{{300, 200, INT_MIN, INT_MIN}, {INT_MIN, INT_MIN, 315, 200}}));
}

TEST(ToPixel, TruncatesTowardZeroAndMapsTheRestToIntMin) {
    struct Case {
        double value;
        int pixel;
    };
    // The range is judged after truncation: 2147483647.9 still fits as INT_MAX, while 2147483648.0
    // is the first value too large. Converting a NaN or an out-of-range double to int is undefined
    // in C++, so a plain cast could not be relied on for the INT_MIN results.
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {-0.5, 0},
                          {-0.0, 0},
                          {2147483647.0, INT_MAX},
                          {2147483647.9, INT_MAX},
                          {2147483648.0, INT_MIN},
                          {-2147483648.0, INT_MIN},
                          {-2147483648.9, INT_MIN},
                          {-2147483649.0, INT_MIN},
                          {1e300, INT_MIN},
                          {-1e300, INT_MIN},
                          {INFINITY, INT_MIN},
                          {-INFINITY, INT_MIN},
                          {NAN, INT_MIN}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToPixel(c.value), c.pixel) << c.value;
    }
}

// A kind outside its table skips that stage; the other stage still runs.
TEST(DrawFigure, KindOutsideTheTableLeavesItsArray) {
    // 11, 15 and 19 lie below the highest code tried here as a 3D kind, 20, yet have no entry, so
    // a mere range check would let them through.
    for (int code : {0, 11, 15, 19, 21, -3}) {
        CFigure figure;
        FillFigure(figure, {{10, 20, 30, 40, 1}, {0, 0, 0, 0, 1}}, {{0, 1}, {0, 0}});
        figure.m_center = {0, 0, 0, 0, 1};
        figure.m_proj3D[0] = {5, 6, 7, 8, 9};
        figure.m_proj3DKind = code;
        figure.m_proj2DKind = 1;
        LineRecorder surface;
        figure.DrawFigure(surface);
        EXPECT_EQ(figure.m_proj3D[0], (Point4D{5, 6, 7, 8, 9})) << code;
        EXPECT_EQ(surface.Lines(), (Lines{{5, 6, 0, 0}})) << code;
    }
    for (int code : {0, 10, 20, -3}) {
        CFigure figure;
        FillFigure(figure, {{10, 20, 30, 40, 1}, {0, 0, 0, 0, 1}}, {{0, 1}, {0, 0}});
        figure.m_center = {0, 0, 0, 0, 1};
        figure.m_proj2D[0] = {-4, -3, 2, 1, 1};
        figure.m_proj3DKind = 2;
        figure.m_proj2DKind = code;
        LineRecorder surface;
        figure.DrawFigure(surface);
        EXPECT_EQ(figure.m_proj3D[0].q, 0) << code;  // the 3D stage ran
        EXPECT_EQ(figure.m_proj2D[0], (Point4D{-4, -3, 2, 1, 1})) << code;
        EXPECT_EQ(surface.Lines(), (Lines{{-4, -3, 0, 0}})) << code;
    }
}

TEST(DrawFigure, LeavesTheModelAndTheSlotAsTheyWere) {
    CFigure figure;
    FillFigure(figure, {{301, 202, -3, 4, 1}, {299, 198, 3, -4, 1}}, {{0, 1}, {1, 0}});
    figure.ComputeCenter();
    figure.m_lastAction = kActionMoveZ;
    for (const ProjectionKind& kind3D : Proj3DKinds()) {
        for (const ProjectionKind& kind2D : Proj2DKinds()) {
            figure.m_proj3DKind = kind3D.code;
            figure.m_proj2DKind = kind2D.code;
            LineRecorder surface;
            EXPECT_EQ(figure.DrawFigure(surface), 0);
        }
    }
    EXPECT_EQ(Vertices(figure), (std::vector<Point4D>{{301, 202, -3, 4, 1}, {299, 198, 3, -4, 1}}));
    EXPECT_EQ(figure.m_center, (Point4D{300, 200, 0, 0, 1}));
    EXPECT_EQ(figure.m_lastAction, kActionMoveZ);
    // The loops end on the last entry of each table, so these codes change when a kind is added at
    // the end of one.
    EXPECT_EQ(figure.m_proj3DKind, 20);
    EXPECT_EQ(figure.m_proj2DKind, 9);
}

struct Extent {
    int minX, maxX, minY, maxY;
    bool operator==(const Extent&) const = default;
};

void PrintTo(const Extent& e, std::ostream* out) {
    *out << "x " << e.minX << ".." << e.maxX << ", y " << e.minY << ".." << e.maxY;
}

// m_proj2D x and y of each vertex; the centre at the origin unless given.
Extent ExtentOf(const std::vector<std::pair<double, double>>& points,
                Point4D center = {0, 0, 0, 0, 1}) {
    CFigure figure;
    FillFigure(figure, std::vector<Point4D>(points.size(), Point4D{0, 0, 0, 0, 1}));
    for (std::size_t k = 0; k < points.size(); ++k) {
        figure.m_proj2D[k].x = points[k].first;
        figure.m_proj2D[k].y = points[k].second;
    }
    figure.m_center = center;
    Extent e{};
    // Here 1 is the normal result, unlike DrawFigure, where 1 means that nothing was drawn. It is
    // EXPECT because gtest's ASSERT macros need a function returning void.
    EXPECT_EQ(figure.GetScreenExtent(e.minX, e.maxX, e.minY, e.maxY), 1);
    return e;
}

TEST(GetScreenExtent, StartsFrom1000And0) {
    EXPECT_EQ(ExtentOf({}), (Extent{1000, 0, 1000, 0}));
    // The start values act as limits: with both points beyond 1000 the minima stay 1000, and in
    // the next case, with both negative, the maxima stay 0.
    EXPECT_EQ(ExtentOf({{1200, 1250}, {1300, 1210.5}}), (Extent{1000, 1300, 1000, 1250}));
    EXPECT_EQ(ExtentOf({{-20, -30}, {-5.5, -1}}), (Extent{-20, 0, -30, 0}));
    EXPECT_EQ(ExtentOf({{100.7, 80.2}, {300.9, 200.99}}), (Extent{100, 300, 80, 200}));
}

TEST(GetScreenExtent, PlacesTheLastProjectionAtTheCurrentCentre) {
    EXPECT_EQ(ExtentOf({{-50, -40}, {50, 40}}, {300, 200, 9, 9, 1}), (Extent{250, 350, 160, 240}));
}

// Each comparison is against the unconverted double: an infinite x passes `maxX < x` and
// stores INT_MIN; a NaN passes no comparison.
TEST(GetScreenExtent, NonFiniteValues) {
    EXPECT_EQ(ExtentOf({{300, 200}, {INFINITY, -INFINITY}}), (Extent{300, INT_MIN, INT_MIN, 200}));
    // The order of the points matters: the infinite x first sets maxX to INT_MIN, then 300 exceeds
    // that and replaces it. In the case above the infinity comes last, so INT_MIN remains.
    EXPECT_EQ(ExtentOf({{INFINITY, 50}, {300, 60}}), (Extent{300, 300, 50, 60}));
    EXPECT_EQ(ExtentOf({{NAN, NAN}}), (Extent{1000, 0, 1000, 0}));
    EXPECT_EQ(ExtentOf({{3e9, 10}}), (Extent{1000, INT_MIN, 10, 10}));
}

}  // namespace
