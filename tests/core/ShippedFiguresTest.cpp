// The shipped hypercube in the projections of the menus. Its file and the 4-simplex's are checked
// with the polytopes, in tests/render/PolytopesTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "FigureBuilder.h"
#include "figure/Figure.h"
#include "figure/FigureFiles.h"
#include "model/ViewerModel.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"

namespace {

// The shipped files are read from the source tree, as the program reads them from its
// working directory.
class ShippedFigureTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(QUADREL_SOURCE_DIR);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Clears and loads entry `index`.
    int Load(CFigure& figure, int index) {
        figure.Clear();
        return figure.LoadFigure(kFigureFiles[index].vertexFile, kFigureFiles[index].matrixFile);
    }

    // The hypercube after the start-up move, drawn in every pair of the kinds given; `check`
    // sees each pair's figure and lines.
    using PairCheck =
        std::function<void(int kind3D, int kind2D, const CFigure&, const LineRecorder&)>;
    void DrawEachPair(const std::vector<int>& kinds3D, const std::vector<int>& kinds2D,
                      const PairCheck& check) {
        CFigure figure;
        ASSERT_EQ(Load(figure, kHypercubeSlot), 0);
        MoveIntoView(figure);
        ASSERT_EQ(figure.m_lastAction, kActionMoveY);
        for (int kind3D : kinds3D) {
            for (int kind2D : kinds2D) {
                figure.m_proj3DKind = kind3D;
                figure.m_proj2DKind = kind2D;
                LineRecorder lines;
                ASSERT_EQ(figure.DrawFigure(lines), 0);
                check(kind3D, kind2D, figure, lines);
            }
        }
    }

private:
    std::filesystem::path previous_;
};

// After the start-up move every end point stands inside an 800 x 600 window in the views of
// the menus without a two- or more-point stage. The one exception is the free oblique view
// drawn one-point: q laid along the oblique direction brings z near the singular plane.
TEST_F(ShippedFigureTest, TesseractFitsTheWindowAfterTheStartUpMove) {
    const auto inWindow = [](int x, int y) { return x >= 0 && x < 800 && y >= 0 && y < 600; };
    DrawEachPair({1, 2, 3, 4, 20, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7},
                 [&](int kind3D, int kind2D, const CFigure&, const LineRecorder& lines) {
                     EXPECT_EQ(lines.Lines().size(), 64u);
                     bool inside = true;
                     for (const PixelLine& line : lines.Lines()) {
                         inside =
                             inside && inWindow(line.x1, line.y1) && inWindow(line.x2, line.y2);
                     }
                     EXPECT_EQ(inside, !(kind3D == 5 && kind2D == 7)) << kind3D << "/" << kind2D;
                 });
}

// The central kinds' singular planes lie 100 pixels from the centre, where the tesseract's
// vertices are: the steeper multi-point kinds put some vertices on or behind them. This pins
// which menu pairs have a vertex with a denominator <= 0 at start-up.
TEST_F(ShippedFigureTest, MenuPairsWithADenominatorAtOrBelowZero) {
    const auto central3D = [](int kind) { return kind >= 7 && kind <= 10; };
    const auto central2D = [](int kind) { return kind >= 7 && kind <= 9; };
    const std::vector<int> all2D{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::set<std::pair<int, int>> singular;
    DrawEachPair({1, 2, 3, 4, 20, 5, 6, 7, 8, 9, 10}, all2D,
                 [&](int kind3D, int kind2D, const CFigure& figure, const LineRecorder&) {
                     for (int k = 0; k < figure.m_vertexCount; ++k) {
                         if ((central3D(kind3D) && figure.m_proj3D[k].w <= 0) ||
                             (central2D(kind2D) && figure.m_proj2D[k].w <= 0)) {
                             singular.insert({kind3D, kind2D});
                         }
                     }
                 });
    // Each 3D kind with the 2D kinds that meet a denominator <= 0: 44 of the 99 pairs. The
    // two-point and three-point 2D kinds do with every 3D kind; so does one-point with
    // one-point, whose second denominator starts from the first one's w.
    const std::pair<int, std::vector<int>> expectedRows[] = {
        {1, {8, 9}}, {2, {8, 9}},    {3, {8, 9}}, {4, {8, 9}}, {20, {8, 9}}, {5, {8, 9}},
        {6, {8, 9}}, {7, {7, 8, 9}}, {8, all2D},  {9, all2D},  {10, all2D},
    };
    std::set<std::pair<int, int>> expected;
    for (const auto& [kind3D, row] : expectedRows) {
        for (int kind2D : row) {
            expected.insert({kind3D, kind2D});
        }
    }
    EXPECT_EQ(singular, expected);
}

}  // namespace
