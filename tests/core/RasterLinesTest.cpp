// Lines lit by the raster surface: a line whose ends the clipping at the picture's edges leaves
// alone lights the same pixels drawn either way, so DrawLines may leave out a line that comes
// again (a figure's symmetric matrix names each edge twice) and still light exactly what a
// LineTo of every line lights: the shipped figures in every pair of the menus' kinds, and lines
// crossing the edges, given twice in either order, with an origin and a clip box.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "figure/Figure.h"
#include "model/ViewerModel.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"
#include "projection/RasterSurface.h"

namespace {

constexpr std::uint32_t kWhite = 0xffffffffu;

// A white picture and its surface, the origin and the clip as given.
struct Picture {
    Picture(int width, int height, int originX = 0, int originY = 0,
            LitBox clip = {INT_MIN, INT_MIN, INT_MAX, INT_MAX})
        : pixels(std::size_t(width) * height, kWhite),
          surface(pixels.data(), width, height, width, PixelOrder::kXrgb) {
        surface.SetOrigin(originX, originY);
        surface.SetClip(clip);
        surface.SelectPen(kEdgePen);
    }
    void Line(const PixelLine& line) {
        surface.MoveTo(line.x1, line.y1);
        surface.LineTo(line.x2, line.y2);
    }
    std::vector<std::uint32_t> pixels;
    RasterSurface surface;
};

void ExpectSamePixels(const Picture& drawn, const Picture& expected, const std::string& what) {
    ASSERT_EQ(drawn.pixels, expected.pixels) << what;
    const LitBox a = drawn.surface.Lit();
    const LitBox b = expected.surface.Lit();
    EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
        << what;
}

// Every line of `lines` by LineTo against DrawLines, on a picture of the size, origin and clip.
void ExpectDrawLinesAsLineTo(const std::vector<PixelLine>& lines, int width, int height,
                             const std::string& what, int originX = 0, int originY = 0,
                             LitBox clip = {INT_MIN, INT_MIN, INT_MAX, INT_MAX}) {
    Picture each(width, height, originX, originY, clip);
    for (const PixelLine& line : lines) {
        each.Line(line);
    }
    Picture once(width, height, originX, originY, clip);
    once.surface.DrawLines(lines);
    ExpectSamePixels(once, each, what);
}

TEST(RasterLines, EndsInsideTheUnclippedAreaLightTheSamePixelsEitherWay) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    std::mt19937 random(7);
    // From a pixel beyond each edge, where the clipping starts, over steep, flat and diagonal
    // lines, points and lines along an edge.
    std::uniform_int_distribution<int> x(-1, kWidth + 1);
    std::uniform_int_distribution<int> y(-1, kHeight + 1);
    for (int i = 0; i < 20000; ++i) {
        const PixelLine line{x(random), y(random), x(random), y(random)};
        Picture forth(kWidth, kHeight);
        forth.Line(line);
        Picture back(kWidth, kHeight);
        back.Line({line.x2, line.y2, line.x1, line.y1});
        ExpectSamePixels(back, forth,
                         std::to_string(line.x1) + "," + std::to_string(line.y1) + " to " +
                             std::to_string(line.x2) + "," + std::to_string(line.y2));
    }
}

// Lines drawn again, reversed, and crossing the edges (where the two ways may differ), with and
// without an origin and a clip box.
TEST(RasterLines, DrawLinesLightsWhatEachLineLights) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> far(-200, 260);
    std::vector<PixelLine> lines;
    for (int i = 0; i < 400; ++i) {
        lines.push_back({far(random), far(random), far(random), far(random)});
    }
    const std::size_t drawn = lines.size();
    for (std::size_t i = 0; i < drawn; i += 2) {
        const PixelLine& line = lines[i];
        lines.push_back(i % 4 == 0 ? line : PixelLine{line.x2, line.y2, line.x1, line.y1});
    }
    lines.push_back({INT_MIN, INT_MIN, 30, 30});
    lines.push_back({30, 30, INT_MIN, INT_MIN});
    lines.push_back({5, 5, 5, 5});
    lines.push_back({5, 5, 5, 5});
    ExpectDrawLinesAsLineTo(lines, 64, 48, "plain");
    ExpectDrawLinesAsLineTo(lines, 64, 48, "moved", 17, -9);
    ExpectDrawLinesAsLineTo(lines, 64, 48, "clipped", 0, 0, LitBox{10, 5, 50, 40});
    ExpectDrawLinesAsLineTo({}, 64, 48, "none");
}

// The shipped figures as the window shows them after the start-up move, in every pair.
TEST(RasterLines, ShippedFiguresInEveryPairOfKinds) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(QUADREL_SOURCE_DIR);
    const char* const files[][2] = {
        {"Figures/Figure2.txt", "Figures/Figure2m.txt"},
        {"Figures/polytopes/5-cell.txt", "Figures/polytopes/5-cellm.txt"},
        {"Figures/polytopes/16-cell.txt", "Figures/polytopes/16-cellm.txt"},
        {"Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt"},
    };
    for (const auto& file : files) {
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure(file[0], file[1]), 0) << file[0];
        MoveIntoView(figure);
        for (const ProjectionKind& kind3D : Proj3DKinds()) {
            for (const ProjectionKind& kind2D : Proj2DKinds()) {
                figure.m_proj3DKind = kind3D.code;
                figure.m_proj2DKind = kind2D.code;
                LineRecorder drawing;
                figure.DrawFigure(drawing);
                ExpectDrawLinesAsLineTo(drawing.Lines(), 800, 600,
                                        std::string(file[0]) + " " + std::to_string(kind3D.code) +
                                            "/" + std::to_string(kind2D.code));
            }
        }
    }
    std::filesystem::current_path(previous);
}

}  // namespace
