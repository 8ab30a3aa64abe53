// The numbers of a figure as last drawn: the pixels are the ends of the lines drawn, and W' is
// there exactly when a stage of the pair is central.
#include "model/VertexNumbers.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "FigureText.h"
#include "ScratchFolder.h"
#include "projection/LineRecorder.h"

namespace {

TEST(VertexNumbers, PixelsAreTheEndsOfTheLinesDrawnAndWIsTheCentralStages) {
    const ScratchFolder folder;
    folder.Write("v.txt", VertexFileText({{10, 20, 30, 40, 1},
                                          {210, 20, 30, -40, 1},
                                          {210, 170, -30, 40, 1},
                                          {10, 170, -30, -40, 1}}));
    folder.Write("m.txt", MatrixFileText(RingMatrix(4)));
    struct Pair {
        int proj3d;
        int proj2d;
        bool central;
    };
    const Pair pairs[] = {{1, 1, false}, {7, 1, true}, {1, 9, true}, {10, 9, true}, {4, 5, false}};
    for (const Pair& pair : pairs) {
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure((folder / "v.txt").c_str(), (folder / "m.txt").c_str()), 0);
        figure.m_proj3DKind = pair.proj3d;
        figure.m_proj2DKind = pair.proj2d;
        LineRecorder drawn;
        figure.DrawFigure(drawn);
        const std::vector<VertexNumbers> rows = VertexNumbersOf(figure);
        ASSERT_EQ(rows.size(), 4U);
        std::set<std::pair<int, int>> ends;
        for (const PixelLine& line : drawn.Lines()) {
            ends.insert({line.x1, line.y1});
            ends.insert({line.x2, line.y2});
        }
        std::set<std::pair<int, int>> pixels;
        for (int k = 0; k < 4; ++k) {
            const VertexNumbers& row = rows[k];
            EXPECT_EQ(row.x, figure.m_vertices[k].x);
            EXPECT_EQ(row.q, figure.m_vertices[k].q);
            EXPECT_EQ(row.w.has_value(), pair.central) << pair.proj3d << "/" << pair.proj2d;
            if (row.w) {
                EXPECT_EQ(*row.w, figure.m_proj2D[k].w);
                EXPECT_NE(*row.w, 1.0);
            }
            ASSERT_TRUE(row.pixel.has_value());
            pixels.insert({row.pixel->x, row.pixel->y});
        }
        EXPECT_EQ(pixels, ends) << pair.proj3d << "/" << pair.proj2d;
    }
}

TEST(VertexNumbers, JsonGivesNullWhereThereIsNoNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<VertexNumbers> rows = {
        {1.5, -2, 0, 0.1, std::nullopt, PixelPoint{3, -4}},
        {inf, 0, 0, 0, -0.25, std::nullopt},
    };
    EXPECT_EQ(VertexNumbersJson(rows),
              "[{\"x\":1.5,\"y\":-2,\"z\":0,\"q\":0.10000000000000001,\"w\":null,\"pixel\":[3,-4]},"
              "{\"x\":null,\"y\":0,\"z\":0,\"q\":0,\"w\":-0.25,\"pixel\":null}]");
    EXPECT_EQ(VertexNumbersJson({}), "[]");
}

}  // namespace
