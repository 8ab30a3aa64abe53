// The page's facts come from the core: the page's source leaves each number it states empty in an
// element data-fact="KEY", and the build fills them in from pagefacts::ComputePageFacts. These
// tests check the filling, and what the page says around its facts and in its typed parts (its
// tables, matrices, formulas, examples) against the core that draws its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "ViewerModelProbe.h"
#include "docs/clip/VanishingPlaneClip.h"
#include "docs/facts/PageFacts.h"
#include "figure/FigureFiles.h"
#include "figure/FigureForm.h"
#include "model/Controls.h"
#include "model/KindCaptions.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"
#include "render/ContactSheet.h"
#include "render/RenderOptions.h"
#include "render/RenderScene.h"
#include "render/Trace.h"

namespace {

using namespace pagefacts;

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The page's source, with its facts left empty, and the page as the build writes it.
std::string Source() {
    return Read(QUADREL_SOURCE_DIR "/docs/index.html");
}
std::string Page() {
    return Read(QUADREL_BINARY_DIR "/docs/index.html");
}

// The arguments the build draws the page's pictures with, as it gives them to quadrel_page_fill.
Facts PictureArguments() {
    std::istringstream words(QUADREL_PAGE_PICTURE_FACTS);
    std::vector<std::string> settings;
    for (std::string word; words >> word;) {
        settings.push_back(word);
    }
    return FactsOfSettings(settings);
}

// The core's facts of the page, computed once.
const Facts& Computed() {
    static const Facts facts = ComputePageFacts(Source(), PictureArguments());
    return facts;
}

// A fact as a number: «−0,25» as −0.25.
double FactNumber(const std::string& key) {
    std::string text = Computed().at(key);
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.rfind("−", 0) == 0) {
        text = "-" + text.substr(std::string("−").size());
    }
    return std::stod(text);
}

// ---- The filling -----------------------------------------------------------------------------

// The source types no fact: each element is empty, and its key is one the core computes.
TEST(PageFacts, TheSourceLeavesEveryFactToTheCore) {
    const std::vector<std::pair<std::string, std::string>> elements = FactElements(Source());
    EXPECT_GT(elements.size(), 100u);
    std::set<std::string> keys;
    for (const auto& [key, text] : elements) {
        EXPECT_EQ(text, "") << "a typed fact: data-fact=\"" << key << "\"";
        EXPECT_TRUE(Computed().count(key)) << "the core says nothing of " << key;
        keys.insert(key);
    }
    for (const std::string& key : AttributeFactKeys(Source())) {
        EXPECT_TRUE(Computed().count(key)) << "the core says nothing of {" << key << "}";
        keys.insert(key);
    }
    for (const auto& [key, text] : Computed()) {
        EXPECT_TRUE(keys.count(key))
            << "not on the page: data-fact=\"" << key << "\" (" << text << ")";
    }
}

// The built page is the source with every fact filled in, and nothing else changed.
TEST(PageFacts, TheBuiltPageHoldsTheCoresFacts) {
    const std::string page = Page();
    EXPECT_EQ(page, FillPageFacts(Source(), Computed()));
    for (const auto& [key, text] : FactElements(page)) {
        EXPECT_NE(text, "") << key;
        EXPECT_EQ(text, Computed().at(key)) << key;
    }
}

TEST(PageFacts, FillingNamesAFactTheCoreLacks) {
    const Facts facts{{"a", "1,5"}};
    EXPECT_EQ(FillPageFacts(R"(<b data-fact="a"></b> и <i data-fact="a" class="x">0</i>)", facts),
              R"(<b data-fact="a">1,5</b> и <i data-fact="a" class="x">1,5</i>)");
    EXPECT_THROW(FillPageFacts(R"(<b data-fact="b"></b>)", facts), FactError);
}

// A tag marked data-fact-attr has the blanks of its attributes filled; elsewhere a brace is text.
TEST(PageFacts, FillingReachesTheAttributesOfAMarkedTag) {
    const Facts facts{{"w", "600"}, {"n", "72"}};
    EXPECT_EQ(FillPageFacts(R"(<img data-fact-attr width="{w}" alt="{n} нажатия"> {w})", facts),
              R"(<img data-fact-attr width="600" alt="72 нажатия"> {w})");
    EXPECT_EQ(FillPageFacts(R"(<p data-fact-attr title="{n}"><b data-fact="w"></b></p>)", facts),
              R"(<p data-fact-attr title="72"><b data-fact="w">600</b></p>)");
    EXPECT_EQ(AttributeFactKeys(R"(<img data-fact-attr width="{w}" height="{n}"><i title="{x}">)"),
              (std::vector<std::string>{"w", "n"}));
    EXPECT_THROW(FillPageFacts(R"(<img data-fact-attr alt="{b}">)", facts), FactError);
}

// The build's picture arguments are checked against what the captions say of them.
TEST(PageFacts, PictureArgumentsMustBeWhatTheCaptionsSay) {
    Facts pictures = PictureArguments();
    EXPECT_EQ(Computed().at("picture-turn-presses"), pictures.at("picture-turn-presses"));
    pictures["picture-turn-presses"] = "71";
    EXPECT_THROW(ComputePageFacts(Source(), pictures), FactError);
    pictures = PictureArguments();
    pictures["picture-cycle-ticks"] = "2201";
    EXPECT_THROW(ComputePageFacts(Source(), pictures), FactError);
    pictures.erase("picture-cycle-ticks");
    EXPECT_THROW(ComputePageFacts(Source(), pictures), FactError);
    EXPECT_THROW(FactsOfSettings({"=1"}), FactError);
}

// ---- The singular-plane table ----------------------------------------------------------------

struct Cell {
    std::string kind;  // front, on or behind; none where neither step divides
    std::string text;  // the smallest W', two decimals, or −∞; — where there is none
};

std::vector<Cell> SingularTableCells(const std::string& page) {
    const std::size_t begin = page.find("id=\"singular-table\"");
    const std::string table = page.substr(begin, page.find("</table>", begin) - begin);
    static const std::regex cell(R"re(<td[^>]* class="(\w+)"[^>]*>([^<]*)</td>)re");
    std::vector<Cell> cells;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), cell);
         it != std::sregex_iterator(); ++it) {
        cells.push_back(Cell{(*it)[1], (*it)[2]});
    }
    return cells;
}

// The shipped tesseract with every pair of the two menus, in menu order: the smallest W' of
// each drawing decides whether the page calls the pair in front of, on or behind the plane; a
// pair of two kinds that are not central has no W' at all, and its cell says so.
TEST(PageFacts, SingularPlaneTableAndCountsAreTheCores) {
    const std::string page = Page();
    const std::vector<Cell> cells = SingularTableCells(page);
    const std::vector<int> codes3D = MenuKindCodes(ProjectionStage::k3D);
    const std::vector<int> codes2D = MenuKindCodes(ProjectionStage::k2D);
    ASSERT_EQ(cells.size(), codes3D.size() * codes2D.size());
    int on = 0;
    int behind = 0;
    std::size_t i = 0;
    for (int code3D : codes3D) {
        for (int code2D : codes2D) {
            const double smallest = SmallestDenominatorOf(TesseractVertices(), code3D, code2D);
            const bool divides =
                FamilyOf(true, code3D) == "central3d" || FamilyOf(false, code2D) == "central2d";
            const std::string kind = !divides        ? "none"
                                     : smallest > 0  ? "front"
                                     : smallest == 0 ? "on"
                                                     : "behind";
            on += kind == "on";
            behind += kind == "behind";
            EXPECT_EQ(cells[i].kind, kind) << code3D << " " << code2D;
            EXPECT_EQ(cells[i].text, divides ? Russian(smallest, 2) : "—")
                << code3D << " " << code2D;
            ++i;
        }
    }
    // The counts the text gives are the table's.
    EXPECT_EQ(Computed().at("singular-count"), std::to_string(on + behind));
    EXPECT_EQ(Computed().at("singular-on-count"), std::to_string(on));
    EXPECT_EQ(Computed().at("singular-behind-count"), std::to_string(behind));
    EXPECT_EQ(Computed().at("menu-pairs"), std::to_string(cells.size()));
}

// The sheet's note under each of the 99 pictures follows the core's smallest W' of that pair,
// and the page quotes both notes as the sheet draws them.
TEST(PageFacts, ContactSheetNotesFollowTheSmallestDenominator) {
    CViewerModel figureModel;
    ASSERT_EQ(BuildScene(SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, 1, 1},
                         figureModel),
              0);
    const ContactSheet sheet = BuildContactSheet(figureModel, 280, 220);
    ASSERT_EQ(sheet.cells.size(), 99u);
    for (const SheetCell& cell : sheet.cells) {
        const double smallest =
            SmallestDenominatorOf(TesseractVertices(), cell.proj3DKind, cell.proj2DKind);
        const std::string expected = smallest == 0  ? Text(kOnSingularPlaneNote)
                                     : smallest < 0 ? Text(kBehindSingularPlaneNote)
                                                    : "";
        const std::string note = cell.caption.size() == 3 ? cell.caption[2] : "";
        EXPECT_EQ(note, expected) << cell.proj3DKind << " " << cell.proj2DKind;
        EXPECT_LE(cell.caption.size(), 3u);
    }
    const std::string page = Page();
    for (const char* note : {Text(kOnSingularPlaneNote), Text(kBehindSingularPlaneNote)}) {
        const std::string quoted =
            std::regex_replace("«" + std::string(note) + "»", std::regex("<"), "&lt;");
        EXPECT_NE(page.find(quoted), std::string::npos) << quoted;
    }
}

// The angle exercise's length formulas, as the page writes them, give the core's axis lengths of
// every axonometric kind of the first step.
TEST(PageFacts, AngleExerciseLengthFormulasAreTheCores) {
    struct Formula {
        const char* text;
        double (*squared)(double sa, double ca, double cb, double sb, double cg);
    };
    const Formula formulas[] = {
        {"|x|² = cos²γ", [](double, double, double, double, double cg) { return cg * cg; }},
        {"|y|² = 1 − sin²β·cos²γ",
         [](double, double, double, double sb, double cg) { return 1 - sb * sb * cg * cg; }},
        {"|z|² = 1 − sin²α·cos²β·cos²γ", [](double sa, double, double cb, double,
                                            double cg) { return 1 - sa * sa * cb * cb * cg * cg; }},
        {"|q|² = 1 − cos²α·cos²β·cos²γ", [](double, double ca, double cb, double,
                                            double cg) { return 1 - ca * ca * cb * cb * cg * cg; }},
    };
    const std::string page = Page();
    for (const Formula& formula : formulas) {
        EXPECT_NE(page.find(formula.text), std::string::npos) << formula.text;
    }
    for (int code : {3, 20, 2, 4}) {
        const double* a = FindKind(Proj3DKinds(), code)->args;
        const std::vector<std::vector<double>> images = AxisImages(ProjectionStage::k3D, code);
        for (int axis = 0; axis < 4; ++axis) {
            const double squared = formulas[axis].squared(
                std::sin(a[0]), std::cos(a[0]), std::cos(a[1]), std::sin(a[1]), std::cos(a[2]));
            EXPECT_NEAR(std::sqrt(squared), Length(images[axis]), 1e-9) << code << " " << axis;
        }
    }
}

// The drawing standard's axonometries beside the program's kinds: the isometry's lengths are
// equal, the dimetry's x and y too, and the standard's dimetry through the program's rotations
// meets the standard's own angles, 7°10′ and 41°25′, to the minute.
TEST(PageFacts, StandardAxonometriesAreTheStandardsOwn) {
    const std::vector<std::vector<double>> iso = AxisImages(ProjectionStage::k2D, 2);
    const std::vector<std::vector<double>> dim = AxisImages(ProjectionStage::k2D, 3);
    for (int axis = 1; axis < 3; ++axis) {
        EXPECT_NEAR(Length(iso[axis]), Length(iso[0]), 1e-6);
    }
    EXPECT_NEAR(Length(dim[1]), Length(dim[0]), 1e-6);
    const std::vector<std::vector<double>> standard = StandardDimetryImages();
    const double longs = 180 - AngleBetweenLines(standard[0], standard[1]);
    const double shortAndLong = 180 - AngleBetweenLines(standard[0], standard[2]);
    EXPECT_NEAR(180 - AngleBetweenLines(standard[1], standard[2]), shortAndLong, 1e-9);
    // As rays the long axis x points the other way: only y and z meet at an obtuse angle.
    EXPECT_LT(AngleBetweenRays(standard[0], standard[1]), 90);
    EXPECT_LT(AngleBetweenRays(standard[0], standard[2]), 90);
    EXPECT_GT(AngleBetweenRays(standard[1], standard[2]), 90);
    EXPECT_LT(std::fabs((longs - 90) - (7 + 10.0 / 60)), 1.0 / 60);
    EXPECT_LT(std::fabs((shortAndLong - 90) - (41 + 25.0 / 60)), 1.0 / 60);
}

// The eye of each central kind: its denominator is 0, and every point on a line through it is
// drawn alike.
TEST(PageFacts, EveryPointOnALineThroughTheEyeIsDrawnAlike) {
    for (const CentralStage& stage : CentralStages()) {
        const Point4D eye = stage.Eye();
        EXPECT_NEAR(stage.Denominator(eye), 0, 1e-12) << stage.Key();
        for (const Point4D& p : {Point4D{30, -20, 10, 40, 1}, Point4D{-45, 25, -35, 15, 1}}) {
            for (double s : {0.5, 2.0, 3.0}) {
                Point4D onLine = p;
                for (int a = 0; a < 4; ++a) {
                    At(onLine, a) = At(eye, a) + s * (At(p, a) - At(eye, a));
                }
                const std::vector<double> seen = stage.Image(onLine);
                const std::vector<double> expected = stage.Image(p);
                for (int a = 0; a < stage.kept(); ++a) {
                    EXPECT_NEAR(seen[a], expected[a], 1e-9) << stage.Key() << " s=" << s;
                }
            }
        }
    }
}

// A vertex at infinity (W' = 0) has no pixel: the page's pictures count them, and the page says
// where they would be drawn.
TEST(PageFacts, VerticesAtInfinityHaveNoPixel) {
    int atInfinity = 0;
    for (const auto& [code3D, code2D] : {std::pair{8, 1}, std::pair{10, 1}, std::pair{7, 3}}) {
        CViewerModel figureModel;
        CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
        ASSERT_EQ(
            BuildScene(
                SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, code3D, code2D},
                figureModel),
            0);
        for (int k = 0; k < figure.m_vertexCount; ++k) {
            if (std::min(figure.m_proj3D[k].w, figure.m_proj2D[k].w) == 0) {
                ++atInfinity;
                const PixelPoint pixel = VertexPixel(figure.m_proj2D[k], figure.m_center);
                EXPECT_EQ(pixel.x, INT32_MIN) << code3D << "/" << code2D << " " << k;
                EXPECT_EQ(pixel.y, INT32_MIN) << code3D << "/" << code2D << " " << k;
            }
        }
    }
    EXPECT_GT(atInfinity, 0);
    EXPECT_EQ(Computed().at("pic-pixel"), Russian(INT32_MIN, 0));
}

// Each kind's matrix on the page, applied to a vertex as a column (x, y, z, q, w) or
// (x, y, z, w) and divided by its last row, gives the core's result; the last row is the
// denominator that the program keeps in W.
TEST(PageFacts, HomogeneousMatricesGiveTheCoresResults) {
    const std::vector<PageMatrix> matrices = PageMatrices(Page());
    const Point4D vertex{37, -21, 13, -29, 1};
    for (bool is3D : {true, false}) {
        for (const ProjectionKind& kind : is3D ? Proj3DKinds() : Proj2DKinds()) {
            const std::string family = FamilyOf(is3D, kind.code);
            const PageMatrix* matrix = MatrixOf(matrices, family);
            ASSERT_NE(matrix, nullptr) << "no matrix " << family;
            ASSERT_EQ(matrix->rows.size(), is3D ? 5u : 4u) << family;
            const std::vector<double> column =
                is3D ? std::vector<double>{vertex.x, vertex.y, vertex.z, vertex.q, vertex.w}
                     : std::vector<double>{vertex.x, vertex.y, vertex.z, vertex.w};
            const std::vector<double> h = Apply(*matrix, Symbols(family, kind.args), column);
            const Projected core =
                ProjectPoints(is3D ? kind.code : 1, is3D ? 1 : kind.code, {vertex})[0];
            const Point4D& out = is3D ? core.in3D : core.in2D;
            const int kept = is3D ? 4 : 3;
            for (int a = 0; a < kept; ++a) {
                EXPECT_NEAR(h[a] / h.back(), At(out, a), 1e-9) << family << " " << kind.code;
            }
            EXPECT_NEAR(h.back(), out.w, 1e-12) << family << " " << kind.code;
        }
    }
}

// The page's matrix of a key's step and the values of its symbols, from the key's action code
// and arguments.
struct KeyMatrix {
    std::string name;
    std::map<std::string, double> symbols;
};

KeyMatrix MatrixOfKey(const KeyAction& key, ActionCode action) {
    static const std::map<ActionCode, std::string> names{
        {kActionRotateXY, "rotXY"},      {kActionRotateXZ, "rotXZ"},
        {kActionRotateXQ, "rotXQ"},      {kActionRotateYZ, "rotYZ"},
        {kActionRotateYQ, "rotYQ"},      {kActionRotateZQ, "rotZQ"},
        {kActionStretch, "scale"},       {kActionShrink, "scale"},
        {kActionReflectYZQ, "reflectX"}, {kActionReflectXZQ, "reflectY"},
        {kActionReflectXYQ, "reflectZ"}, {kActionReflectXYZ, "reflectQ"},
        {kActionMoveX, "move"},          {kActionMoveY, "move"},
        {kActionMoveZ, "move"},          {kActionMoveQ, "move"},
    };
    KeyMatrix matrix{names.at(action), {}};
    if (matrix.name.rfind("rot", 0) == 0) {
        const double theta = SignedStep(key);
        matrix.symbols = {{"cos θ", std::cos(theta)}, {"sin θ", std::sin(theta)}};
    }
    const char* const suffixes[] = {"x", "y", "z", "q"};
    for (int axis = 0; axis < 4; ++axis) {
        matrix.symbols[std::string("f") + suffixes[axis]] = key.args[axis];
        matrix.symbols[std::string("d") + suffixes[axis]] = key.args[axis];
    }
    return matrix;
}

// Every key's step as the page writes it, T(c)·M·T(−c) applied to each vertex as a column,
// gives the vertices the core's step leaves; the keys are pressed after a few turns and moves,
// so that the centre is nowhere special.
TEST(PageFacts, TransformMatricesGiveTheKeysSteps) {
    const std::vector<PageMatrix> matrices = PageMatrices(Page());
    const PageMatrix* toCentre = MatrixOf(matrices, "shiftToCentre");
    const PageMatrix* fromCentre = MatrixOf(matrices, "shiftFromCentre");
    ASSERT_TRUE(toCentre && fromCentre);
    std::set<std::string> used;
    for (const KeyAction& key : KeyTable()) {
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure(TesseractVertices().c_str(), TesseractMatrix().c_str()), 0);
        for (int setUp : std::vector<int>{'A', 'S', kVkNumpad0 + 7, kVkRight, kVkComma, 'L'}) {
            ApplyKey(figure, setUp);
        }
        std::vector<Point4D> before(figure.m_vertices, figure.m_vertices + figure.m_vertexCount);
        const Point4D c = figure.m_center;
        ApplyKey(figure, key.virtualKey);
        const KeyMatrix step = MatrixOfKey(key, static_cast<ActionCode>(figure.m_lastAction));
        const PageMatrix* matrix = MatrixOf(matrices, step.name);
        ASSERT_NE(matrix, nullptr) << "no matrix " << step.name;
        used.insert(step.name);
        const std::map<std::string, double> centre{
            {"cx", c.x}, {"cy", c.y}, {"cz", c.z}, {"cq", c.q}};
        for (int k = 0; k < figure.m_vertexCount; ++k) {
            const Point4D& v = before[k];
            const std::vector<double> moved =
                Apply(*toCentre, centre,
                      Apply(*matrix, step.symbols,
                            Apply(*fromCentre, centre, {v.x, v.y, v.z, v.q, v.w})));
            const Point4D& core = figure.m_vertices[k];
            for (int a = 0; a < 5; ++a) {
                EXPECT_NEAR(moved[a], At(core, a), 1e-9) << key.name << " vertex " << k;
            }
        }
    }
    EXPECT_EQ(used.size(), 12u);
}

// Clipping at W' = epsilon keeps the program's own lines wherever both ends are in front, cuts
// the others at the plane, so that no end goes to infinity or behind the eye, and drops those
// wholly behind, as many of each as the page counts.
TEST(PageFacts, ClippingAtTheVanishingPlaneKeepsTheLinesInFront) {
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    ASSERT_EQ(BuildScene(SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, 10, 1},
                         figureModel),
              0);
    LineRecorder program;
    figure.DrawFigure(program);
    const ClippedDrawing clipped = ClipAtVanishingPlane(figure, 10, 1, kPageClipEpsilon);
    std::size_t line = 0;
    std::size_t clippedLine = 0;
    for (int column = 0; column < figure.m_vertexCount; ++column) {
        for (int row = 0; row < figure.m_vertexCount; ++row) {
            if (figure.m_adjacency[row][column] != 1) {
                continue;
            }
            const bool fromInFront = figure.m_proj3D[row].w >= kPageClipEpsilon;
            const bool toInFront = figure.m_proj3D[column].w >= kPageClipEpsilon;
            const PixelLine& drawn = program.Lines()[line++];
            if (!fromInFront && !toInFront) {
                continue;
            }
            ASSERT_LT(clippedLine, clipped.lines.size());
            const PixelLine& mended = clipped.lines[clippedLine++];
            if (fromInFront && toInFront) {
                EXPECT_EQ(mended, drawn) << row << " " << column;
            } else {
                // The end in front stays the program's.
                const auto front = [&](const PixelLine& l) {
                    return fromInFront ? std::pair{l.x1, l.y1} : std::pair{l.x2, l.y2};
                };
                EXPECT_EQ(front(mended), front(drawn)) << row << " " << column;
            }
            for (int end : {mended.x1, mended.y1, mended.x2, mended.y2}) {
                EXPECT_NE(end, INT32_MIN) << row << " " << column;
            }
        }
    }
    EXPECT_EQ(clippedLine, clipped.lines.size());
    EXPECT_EQ(std::to_string(program.Lines().size()), Computed().at("clip-lines"));
    EXPECT_EQ(std::to_string(clipped.kept), Computed().at("clip-kept"));
    EXPECT_EQ(std::to_string(clipped.cut), Computed().at("clip-cut"));
    EXPECT_EQ(std::to_string(clipped.dropped), Computed().at("clip-dropped"));
    EXPECT_GT(clipped.cut, 0);
    EXPECT_GT(clipped.dropped, 0);
}

// Vertex 7 through the pair 7/7: the vertices that the program's double division puts behind
// are those that the single perspective of the page's two matrices multiplied would touch; the
// trace on the page is quadrel-render's.
TEST(PageFacts, TwoCentralStepsDivideTwice) {
    const std::string page = Page();
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    ASSERT_EQ(BuildScene(SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, 7, 7},
                         figureModel),
              0);
    const std::vector<PageMatrix> matrices = PageMatrices(page);
    const PageMatrix* first = MatrixOf(matrices, "central3d");
    const PageMatrix* second = MatrixOf(matrices, "central2d");
    ASSERT_TRUE(first && second);
    // Vertex 3 is vertex 7 with z = −50.
    ASSERT_EQ(figure.m_vertices[3].z, -50);
    ASSERT_EQ(figure.m_vertices[7].z, 50);
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const Point4D& m = figure.m_vertices[k];
        const Point4D& c = figure.m_center;
        const std::vector<double> h1 =
            Apply(*first, Symbols("central3d", FindKind(Proj3DKinds(), 7)->args),
                  {m.x - c.x, m.y - c.y, m.z - c.z, m.q - c.q, m.w});
        const std::vector<double> h2 =
            Apply(*second, Symbols("central2d", FindKind(Proj2DKinds(), 7)->args),
                  {h1[0], h1[1], h1[2], h1[4]});
        EXPECT_EQ(figure.m_proj2D[k].w < 0, h2.back() == 0) << k;
    }
    EXPECT_EQ(Computed().at("twice-behind"), Computed().at("twice-single-zero"));

    const std::size_t begin = page.find("<pre id=\"trace\"");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t text = page.find('>', begin) + 1;
    EXPECT_EQ(page.substr(text, page.find("</pre>", text) - text),
              "$ quadrel-render --proj3d 7 --proj2d 7 --trace 7\n" + TraceVertex(figure, 7));
}

std::vector<PixelLine> Drawing(int code3D, int code2D, const std::vector<int>& keys) {
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    EXPECT_EQ(BuildScene(
                  SceneDescription{TesseractVertices(), TesseractMatrix(), keys, 0, code3D, code2D},
                  figureModel),
              0);
    LineRecorder lines;
    figure.DrawFigure(lines);
    return lines.Lines();
}

// Every projection is taken about the figure's centre, which a move carries along: the moves
// along z and q never change the picture, in any pair, before or after turns.
TEST(PageFacts, MovesAlongZAndQLeaveEveryPictureAsItWas) {
    const std::vector<int> moves{'K', 'L', 'L', kVkComma, kVkPeriod, kVkPeriod};
    const std::vector<int> turns{'A', 'S', kVkNumpad0 + 7};
    std::vector<int> turnsThenMoves = turns;
    turnsThenMoves.insert(turnsThenMoves.end(), moves.begin(), moves.end());
    for (int code3D : MenuKindCodes(ProjectionStage::k3D)) {
        for (int code2D : MenuKindCodes(ProjectionStage::k2D)) {
            EXPECT_EQ(Drawing(code3D, code2D, moves), Drawing(code3D, code2D, {}))
                << code3D << " " << code2D;
            EXPECT_EQ(Drawing(code3D, code2D, turnsThenMoves), Drawing(code3D, code2D, turns))
                << code3D << " " << code2D;
        }
    }
}

// The 5-cell's two edge lengths differ by less than a ten-thousandth, as the page says.
TEST(PageFacts, FiveCellEdgesAlmostEqual) {
    EXPECT_LT(FactNumber("cell5-edge-relative"), 1e-2);  // per cent
    EXPECT_LT(FactNumber("cell5-edge-low"), FactNumber("cell5-edge-high"));
}

// The page's example loads through the real loader as the page tells a student to write it, and
// the limits it states are the loader's own, found by reading files at and beyond them.
TEST(PageFacts, FigureFilesAsThePageTellsAStudentToWriteThem) {
    const std::string page = Page();
    const ScratchFolder folder;
    folder.Write("square.txt", PreText(page, "example-vertices"));
    folder.Write("squarem.txt", PreText(page, "example-matrix"));
    const std::string vertexFile = (folder / "square.txt").string();
    const std::string matrixFile = (folder / "squarem.txt").string();
    CFigure figure;
    ASSERT_EQ(figure.LoadFigure(vertexFile.c_str(), matrixFile.c_str()), 0);
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        EXPECT_EQ(figure.m_vertices[k].w, 1) << k;
    }
    // The buffer: a matrix of the most vertices' ones still counts whole after this many spaces.
    const int most = MostVertices(false);
    EXPECT_EQ(most, kMostJoinedVertices);
    EXPECT_EQ(MostVertices(true), kMostSpacedJoinedVertices);
    const int padding = std::stoi(Computed().at("file-buffer")) - most * most;
    EXPECT_EQ(OnesRead(most, false, padding), most * most);
    EXPECT_LT(OnesRead(most, false, padding + 1), most * most);
    // A field of ten digits keeps its first ones.
    folder.Write("long.txt", "1234567890 0 0 0 1\nx");
    CFigure longField;
    ASSERT_EQ(longField.LoadFigure((folder / "long.txt").c_str(), matrixFile.c_str()), 0);
    const std::string digits = std::to_string(static_cast<long long>(longField.m_vertices[0].x));
    EXPECT_EQ(digits, std::string("1234567890").substr(0, digits.size()));
    // A byte-order mark before the example spoils vertex 0's x and nothing else, and loads as a
    // success.
    folder.Write("bom.txt", "\xEF\xBB\xBF" + PreText(page, "example-vertices"));
    CFigure marked;
    ASSERT_EQ(marked.LoadFigure((folder / "bom.txt").c_str(), matrixFile.c_str()), 0);
    EXPECT_NE(marked.m_vertices[0].x, figure.m_vertices[0].x);
    EXPECT_EQ(marked.m_vertices[0].y, figure.m_vertices[0].y);
    // One vertex beyond the limit: the loader takes it and cuts the matrix, with no word.
    EXPECT_LT(std::stoi(Computed().at("file-beyond-ones")),
              std::stoi(Computed().at("file-beyond-digits")));
}

// Each pair of the page's key table steps by opposite amounts, the turns by the scenario's step
// five times.
TEST(PageFacts, KeyPairsStepAsThePageSays) {
    int pairs = 0;
    for (const std::vector<std::string>& names : KeyTableNames(Page())) {
        if (names.size() != 2 || names[0] == "PgUp") {
            continue;
        }
        const KeyAction* first = FindKeyByName(names[0].c_str());
        const KeyAction* second = FindKeyByName(names[1].c_str());
        ASSERT_TRUE(first && second) << names[0] << " " << names[1];
        EXPECT_EQ(SignedStep(*first), -SignedStep(*second)) << names[0] << " " << names[1];
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure(TesseractVertices().c_str(), TesseractMatrix().c_str()), 0);
        ApplyKey(figure, first->virtualKey);
        if (figure.m_lastAction >= kActionRotateXY && figure.m_lastAction <= kActionRotateZQ) {
            EXPECT_EQ(std::fabs(SignedStep(*first)), 5 * kScenarioRotationStep) << names[0];
        }
        ++pairs;
    }
    EXPECT_GT(pairs, 0);
}

// ---- The page's typography ------------------------------------------------------------------

// A number keeps its unit on its line, and the menu's misspelt item stands only in quotes, where
// the page quotes the program.
TEST(PageText, UnitsStayWithTheirNumbersAndTheMisspellingIsQuoted) {
    const std::string page = Page();
    static const std::regex broken(
        R"re((\d|</span>) (пиксел|мс[ ,.)]|с[,.)]|байт|рад[ ,.)])|т\. [дпе]\.|ГОСТ \d)re");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), broken);
         it != std::sregex_iterator(); ++it) {
        ADD_FAILURE() << "an ordinary space where the line must not break: "
                      << page.substr(it->position() > 40 ? it->position() - 40 : 0, 80);
    }
    // A count keeps its noun: in the text, outside the attributes and the program's quoted output.
    const std::string text =
        std::regex_replace(std::regex_replace(page, std::regex("<pre[^>]*>[^<]*</pre>"), ""),
                           std::regex(R"re(<(/?\w+)[^>]*>)re"), "<$1>");
    static const std::regex count(
        R"re((\d|</span>|</b>)[ \n](из[ \n\d]+(</b>)?[ \n])?(вершин|пар[ .,)&<]|линий|единиц|ребр|знак|раза))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), count);
         it != std::sregex_iterator(); ++it) {
        ADD_FAILURE() << "a count without its noun on its line: "
                      << text.substr(it->position() > 40 ? it->position() - 40 : 0, 80);
    }
    // A point of numbers is written one way, its coordinates parted by semicolons.
    static const std::regex commaPoint(R"re(\((−|±)?\d+(,\d+)?(, (−|±)?\d+(,\d+)?)+\))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), commaPoint);
         it != std::sregex_iterator(); ++it) {
        ADD_FAILURE() << "a point with commas between its coordinates: " << it->str();
    }
    const std::string misspelt = "чеырёхточечная";
    int quoted = 0;
    for (std::size_t at = page.find(misspelt); at != std::string::npos;
         at = page.find(misspelt, at + 1)) {
        const bool inQuotes =
            page.compare(at - std::string("«").size(), std::string("«").size(), "«") == 0;
        EXPECT_TRUE(inQuotes) << page.substr(at - 60, 120);
        quoted += inQuotes;
    }
    EXPECT_GT(quoted, 0);
}

// Every quadrel-render command that the page's examples give is one that the program accepts.
TEST(PageText, RenderCommandsOfTheExamplesParse) {
    const std::string page = Page();
    static const std::regex block(R"re(<pre[^>]*>([^<]*)</pre>)re");
    int commands = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), block);
         it != std::sregex_iterator(); ++it) {
        std::istringstream lines(std::regex_replace((*it)[1].str(), std::regex("\\\\\n"), " "));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t at = line.find("quadrel-render ");
            if (at == std::string::npos || (at != 0 && line.rfind("$ ", 0) != 0)) {
                continue;
            }
            // The words after the program's name, a quoted one as one word.
            std::vector<std::string> words;
            static const std::regex word(R"re("([^"]*)"|(\S+))re");
            const std::string rest = line.substr(at + std::string("quadrel-render ").size());
            for (auto w = std::sregex_iterator(rest.begin(), rest.end(), word);
                 w != std::sregex_iterator(); ++w) {
                words.push_back((*w)[1].matched ? (*w)[1].str() : (*w)[2].str());
            }
            std::vector<const char*> args;
            for (const std::string& w : words) {
                args.push_back(w.c_str());
            }
            EXPECT_EQ(ParseCommandLine(args).error, RenderError::kNone) << line;
            ++commands;
        }
    }
    EXPECT_GT(commands, 0);
}

}  // namespace
