#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "RunRender.h"
#include "model/Controls.h"
#include "model/KindChoice.h"
#include "model/ViewerModel.h"
#include "projection/LineRecorder.h"
#include "render/ContactSheet.h"
#include "render/RenderScene.h"

namespace {

std::vector<PixelLine> SvgLines(const std::string& svg) {
    static const std::regex line(
        R"re(<line x1="(-?\d+)" y1="(-?\d+)" x2="(-?\d+)" y2="(-?\d+)"/>)re");
    std::vector<PixelLine> lines;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
         ++it) {
        lines.push_back(PixelLine{std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]),
                                  std::stoi((*it)[4])});
    }
    return lines;
}

struct SceneCase {
    const char* name;
    const char* figure;  // vertex file; its matrix file ends in m.txt
    const char* keyNames;
    std::vector<int> virtualKeys;  // the same keys by code
    int ticks;
    int proj3D;
    int proj2D;
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

// The model's frame of the scene's last state, asked of the player itself with the keys by code:
// the SVG, from the keys by name, must be its lines in their order.
std::vector<PixelLine> PlayerLines(const SceneCase& c) {
    const std::string vertexFile = SourceFile(c.figure);
    const SceneDescription scene{
        .vertexFile = vertexFile,
        .matrixFile = vertexFile.substr(0, vertexFile.size() - 4) + "m.txt",
        .keys = c.virtualKeys,
        .scenarioTicks = c.ticks,
        .proj3DKind = c.proj3D,
        .proj2DKind = c.proj2D,
    };
    CViewerModel model;
    ScenePlayer player(scene, model);
    EXPECT_EQ(player.Start(), 0);
    player.Finish();
    return player.Shown().drawing.Lines();
}

// quadrel-render's SVG picture of the tesseract with these arguments after its files.
std::vector<PixelLine> RenderedLines(const std::vector<std::string>& more) {
    ScratchFolder folder;
    const RenderRun run = RunRender(TesseractArgs(more), folder.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return SvgLines(ReadText(folder / "picture.svg"));
}

class SvgAgainstPlayer : public testing::TestWithParam<SceneCase> {};

TEST_P(SvgAgainstPlayer, DrawsThePlayersLinesInItsOrder) {
    const SceneCase& c = GetParam();
    ScratchFolder folder;
    const std::string figure = SourceFile(c.figure);
    const RenderRun run = RunRender(
        {"--vertices", figure, "--matrix", figure.substr(0, figure.size() - 4) + "m.txt", "--keys",
         c.keyNames, "--scenario", std::to_string(c.ticks), "--proj3d", std::to_string(c.proj3D),
         "--proj2d", std::to_string(c.proj2D), "--size", "500x400", "-o", "picture.svg"},
        folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string svg = ReadText(folder / "picture.svg");
    EXPECT_NE(svg.find("width=\"500\" height=\"400\""), std::string::npos);
    const std::vector<PixelLine> expected = PlayerLines(c);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(SvgLines(svg), expected);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndKeys, SvgAgainstPlayer,
    testing::Values(
        SceneCase{"IsoAfterTurns",
                  "Figures/Figure2.txt",
                  "a a s PgUp x Left",
                  {'A', 'A', 'S', kVkPageUp, 'X', kVkLeft},
                  0,
                  2,
                  3},
        SceneCase{"CentralBothStages",
                  "Figures/Figure2.txt",
                  "num7 num4 num8 comma period k",
                  {kVkNumpad0 + 7, kVkNumpad0 + 4, kVkNumpad0 + 8, kVkComma, kVkPeriod, 'K'},
                  0,
                  7,
                  7},
        SceneCase{"EveryOtherKey",
                  "Figures/Figure2.txt",
                  "q e w d PgDn y z p Right Up Down l num9 num6 num5",
                  {'Q', 'E', 'W', 'D', kVkPageDown, 'Y', 'Z', 'P', kVkRight, kVkUp, kVkDown, 'L',
                   kVkNumpad0 + 9, kVkNumpad0 + 6, kVkNumpad0 + 5},
                  0,
                  20,
                  5},
        SceneCase{"ScenarioPastFirstBand", "Figures/Figure2.txt", "", {}, 600, 10, 9},
        SceneCase{"AtInfinity", "Figures/Figure2.txt", "", {}, 0, 8, 1},
        SceneCase{"TwentyFourCell", "Figures/polytopes/24-cell.txt", "s q", {'S', 'Q'}, 0, 6, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The start-up picture in both orthographic kinds is the tesseract's square face, moved by
// (150, 50): every edge twice, each between two of its four corners or on one corner.
TEST(SvgPicture, StartUpTesseractIsItsSquareFace) {
    ScratchFolder folder;
    const RenderRun run = RunRender(TesseractArgs({"-o", "start.svg"}), folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string svg = ReadText(folder / "start.svg");
    EXPECT_NE(svg.find("width=\"640\" height=\"480\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"black\""), std::string::npos);
    const std::vector<PixelLine> lines = SvgLines(svg);
    EXPECT_EQ(lines.size(), 64u);
    const std::set<std::pair<int, int>> corners{{250, 150}, {350, 150}, {250, 250}, {350, 250}};
    for (const PixelLine& line : lines) {
        EXPECT_TRUE(corners.count({line.x1, line.y1}) && corners.count({line.x2, line.y2}))
            << line.x1 << "," << line.y1 << " " << line.x2 << "," << line.y2;
    }
}

// What keys do to the orthographic picture, from geometry rather than the code: a move shifts
// every line by the move step, X mirrors the picture about the centre (300, 200), half a turn of
// S (36 steps of 5 degrees in the plane of y and q) turns it upside down about the centre, a whole
// turn and a stretch undone bring it back. Each line keeps its place in the drawing order; a turn
// or a stretch may move an end by one pixel (the doubles are rounded at every step).
TEST(SvgPicture, KeysActOnThePictureAsTheirGeometrySays) {
    const int step = static_cast<int>(kMoveStep);
    // x becomes xScale * x + xShift and y becomes yScale * y + yShift, within `tolerance`.
    struct Case {
        const char* keys;
        int xScale, xShift, yScale, yShift;
        int tolerance;
    };
    const Case cases[] = {
        {"Left", 1, -step, 1, 0, 0}, {"Down*2", 1, 0, 1, 2 * step, 0}, {"x", -1, 600, 1, 0, 0},
        {"s*36", 1, 0, -1, 400, 1},  {"s*72", 1, 0, 1, 0, 1},          {"PgUp PgDn", 1, 0, 1, 0, 1},
    };
    const std::vector<PixelLine> start = RenderedLines({"-o", "picture.svg"});
    ASSERT_EQ(start.size(), 64u);
    for (const Case& c : cases) {
        const std::vector<PixelLine> lines = RenderedLines({"--keys", c.keys, "-o", "picture.svg"});
        ASSERT_EQ(lines.size(), start.size()) << c.keys;
        const auto near = [&](int got, int from, int scale, int shift) {
            return std::abs(got - (scale * from + shift)) <= c.tolerance;
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const PixelLine& got = lines[i];
            const PixelLine& was = start[i];
            EXPECT_TRUE(near(got.x1, was.x1, c.xScale, c.xShift) &&
                        near(got.y1, was.y1, c.yScale, c.yShift) &&
                        near(got.x2, was.x2, c.xScale, c.xShift) &&
                        near(got.y2, was.y2, c.yScale, c.yShift))
                << c.keys << ", line " << i << ": " << got.x1 << "," << got.y1 << " " << got.x2
                << "," << got.y2;
        }
    }
}

struct SheetCellText {
    int proj3D;
    int proj2D;
    std::string caption3D;
    std::string caption2D;
    bool singularNote;
};

// The texts of the <text> elements in `chunk`, in order.
std::vector<std::string> Texts(const std::string& chunk) {
    std::vector<std::string> texts;
    for (std::size_t at = chunk.find("<text"); at != std::string::npos;
         at = chunk.find("<text", at + 1)) {
        const std::size_t begin = chunk.find('>', at) + 1;
        texts.push_back(chunk.substr(begin, chunk.find("</text>", begin) - begin));
    }
    return texts;
}

std::vector<SheetCellText> SheetCells(const std::string& svg) {
    static const std::regex codes(
        R"re(^<g class="cell" data-proj3d="(\d+)" data-proj2d="(\d+)">)re");
    const std::string marker = "<g class=\"cell\"";
    std::vector<SheetCellText> cells;
    for (std::size_t at = svg.find(marker); at != std::string::npos;) {
        const std::size_t next = svg.find(marker, at + 1);
        const std::string chunk = svg.substr(at, next - at);
        std::smatch match;
        const std::vector<std::string> texts = Texts(chunk);
        if (std::regex_search(chunk, match, codes) && texts.size() >= 2) {
            cells.push_back(SheetCellText{std::stoi(match[1]), std::stoi(match[2]), texts[0],
                                          texts[1], texts.size() == 3});
        }
        at = next;
    }
    return cells;
}

TEST(SvgContactSheet, HasEveryMenuPairCaptionedWithTheMenusNames) {
    const std::vector<std::pair<int, std::string>> menu3D{
        {1, "ортографическая"},
        {3, "аксонометрические › диметрия"},
        {20, "аксонометрические › три орта равны"},
        {2, "аксонометрические › изометрия"},
        {4, "аксонометрические › триметрия"},
        {5, "косоугольная › свободная"},
        {6, "косоугольная › кабинетная"},
        {7, "центральные › одноточечная"},
        {8, "центральные › двухточечная"},
        {9, "центральные › трёхточечная"},
        {10, "центральные › чеырёхточечная"},
    };
    const std::vector<std::pair<int, std::string>> menu2D{
        {1, "ортографическая"},
        {3, "аксонометрические › диметрия"},
        {2, "аксонометрические › изометрия"},
        {4, "аксонометрические › триметрия"},
        {5, "косоугольные › свободная"},
        {6, "косоугольные › кабинетная"},
        {7, "центральные › одноточечная"},
        {8, "центральные › двухточечная"},
        {9, "центральные › трёхточечная"},
    };
    ScratchFolder folder;
    const RenderRun run = RunRender(
        {"--vertices", SourceFile("Figures/Figure2.txt"), "--matrix",
         SourceFile("Figures/Figure2m.txt"), "--sheet", "--cell", "200x150", "-o", "sheet.svg"},
        folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string svg = ReadText(folder / "sheet.svg");
    EXPECT_NE(svg.find("width=\"1800\" height=\"2178\""), std::string::npos);  // 9 x 200, 11 x 198
    const std::vector<SheetCellText> cells = SheetCells(svg);
    ASSERT_EQ(cells.size(), 99u);
    int singular = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [code3D, name3D] = menu3D[i / 9];
        const auto& [code2D, name2D] = menu2D[i % 9];
        EXPECT_EQ(cells[i].proj3D, code3D);
        EXPECT_EQ(cells[i].proj2D, code2D);
        EXPECT_EQ(cells[i].caption3D, "на 3D: " + name3D);
        EXPECT_EQ(cells[i].caption2D, "на 2D: " + name2D);
        singular += cells[i].singularNote;
    }
    // The shipped tesseract reaches a central kind's singular plane (W' <= 0) in 44 pairs.
    EXPECT_EQ(singular, 44);
}

// Each cell of the sheet is the picture the same scene gives when its own pair is the one chosen,
// line for line, after keys and scenario ticks: the sheet draws the scene's state, not a state of
// its own.
TEST(ContactSheet, EachCellIsTheScenesPictureWithThatPair) {
    const auto scene = [](int proj3DKind, int proj2DKind) {
        return SceneDescription{SourceFile("Figures/Figure2.txt"),
                                SourceFile("Figures/Figure2m.txt"),
                                {'A', 'S', 'Q', 'X'},
                                30,
                                proj3DKind,
                                proj2DKind};
    };
    const SceneDescription plain = scene(kStartUpKinds.proj3DKind, kStartUpKinds.proj2DKind);
    CViewerModel model;
    ASSERT_EQ(BuildScene(plain, model), 0);
    const ContactSheet sheet = BuildContactSheet(model, 280, 220);
    ASSERT_EQ(sheet.cells.size(), 99u);
    for (const SheetCell& cell : sheet.cells) {
        const SceneDescription alone = scene(cell.proj3DKind, cell.proj2DKind);
        CViewerModel played;
        ScenePlayer player(alone, played);
        ASSERT_EQ(player.Start(), 0);
        player.Finish();
        EXPECT_EQ(cell.drawing.Lines(), player.Shown().drawing.Lines())
            << cell.proj3DKind << " " << cell.proj2DKind;
    }
}

}  // namespace
