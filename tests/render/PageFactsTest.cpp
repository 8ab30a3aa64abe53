// The numbers and texts that the project's page states, against the core that draws its pictures.
// A number on the page stands in an element with data-fact="KEY"; each test below computes the
// facts of its prefix from the core and compares them with the page's text, both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ProjectionOperations.h"
#include "ScratchFolder.h"
#include "ViewerModelProbe.h"
#include "docs/clip/VanishingPlaneClip.h"
#include "figure/FigureFiles.h"
#include "lab/Lab.h"
#include "model/Controls.h"
#include "model/FrontEnd.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"
#include "render/ContactSheet.h"
#include "render/KindCaptions.h"
#include "render/RenderOptions.h"
#include "render/RenderScene.h"
#include "render/Trace.h"
#include "viewer/MyMainWnd.h"

namespace {

// The bits of a point, for an equality exact to the last bit.
std::array<std::uint64_t, 5> BitsOf(const Point4D& point) {
    return std::bit_cast<std::array<std::uint64_t, 5>>(point);
}

const std::string kTesseract = QUADREL_SOURCE_DIR "/Figures/Figure2.txt";
const std::string kSmallTesseract = QUADREL_SOURCE_DIR "/docs/figures/small-tesseract.txt";
const std::string kTesseractMatrix = QUADREL_SOURCE_DIR "/Figures/Figure2m.txt";
const char* const kAxes[] = {"x", "y", "z", "q"};

std::string Page() {
    std::ifstream file(QUADREL_SOURCE_DIR "/docs/index.html", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int NumberWithId(const std::string& page, const std::string& id) {
    const std::regex number("id=\"" + id + "\">(\\d+)<");
    std::smatch match;
    return std::regex_search(page, match, number) ? std::stoi(match[1]) : -1;
}

// ---- Numbers as the page writes them -------------------------------------------------------

// Russian style: decimal comma, the minus sign U+2212, `digits` after the comma; no "−0".
std::string Russian(double value, int digits) {
    if (std::isinf(value)) {
        return value < 0 ? "−∞" : "∞";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    std::string s = text;
    if (std::stod(s) == 0) {
        s.erase(0, s[0] == '-' ? 1 : 0);
    }
    std::replace(s.begin(), s.end(), '.', ',');
    return s[0] == '-' ? "−" + s.substr(1) : s;
}

// At most `digits` after the comma, trailing zeros dropped: 0,5; 0; −1; 66,7.
std::string Short(double value, int digits) {
    std::string s = Russian(value, digits);
    if (s.find(',') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == ',') {
            s.pop_back();
        }
    }
    return s;
}

std::string Vector(const std::vector<double>& values, int digits) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? "; " : "") + Russian(values[i], digits);
    }
    return text + ")";
}

std::string ShortVector(const std::vector<double>& values, int digits) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? "; " : "") + Short(values[i], digits);
    }
    return text + ")";
}

// ---- The page's facts ------------------------------------------------------------------------

using Facts = std::map<std::string, std::string>;

Facts PageFacts(const std::string& page) {
    static const std::regex fact(R"re(data-fact="([^"]+)"[^>]*>([^<]*)<)re");
    Facts facts;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), fact);
         it != std::sregex_iterator(); ++it) {
        const auto [at, added] = facts.emplace((*it)[1], (*it)[2]);
        EXPECT_TRUE(added || at->second == (*it)[2].str()) << "one fact, two texts: " << (*it)[1];
    }
    return facts;
}

// Every fact of the prefixes on the page is the core's, and the page shows every one computed.
void ExpectPageShowsSome(const Facts& computed, const std::vector<std::string>& prefixes) {
    const Facts page = PageFacts(Page());
    for (const auto& [key, text] : computed) {
        const auto shown = page.find(key);
        if (shown == page.end()) {
            ADD_FAILURE() << "not on the page: data-fact=\"" << key << "\" (" << text << ")";
        } else {
            EXPECT_EQ(shown->second, text) << "data-fact=\"" << key << "\"";
        }
    }
    for (const auto& [key, text] : page) {
        for (const std::string& prefix : prefixes) {
            if (key.rfind(prefix, 0) == 0) {
                EXPECT_TRUE(computed.count(key)) << "the core says nothing of " << key;
            }
        }
    }
}

void ExpectPageShows(const Facts& computed, const std::string& prefix) {
    ExpectPageShowsSome(computed, {prefix});
}

// ---- The core on chosen points ---------------------------------------------------------------

struct Projected {
    Point4D in3D;  // m_proj3D: relative to the centre, W the first step's
    Point4D in2D;  // m_proj2D
};

// The core's two steps applied to points given relative to the figure's centre, as DrawFigure
// makes them. The shipped tesseract lends its 16 slots; points beyond the given ones sit at the
// centre.
std::vector<Projected> ProjectPoints(int code3D, int code2D, const std::vector<Point4D>& points) {
    CFigure figure;
    EXPECT_EQ(figure.LoadFigure(kTesseract.c_str(), kTesseractMatrix.c_str()), 0);
    EXPECT_LE(points.size(), static_cast<std::size_t>(figure.m_vertexCount));
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        figure.m_vertices[k] =
            k < static_cast<int>(points.size()) ? points[k] : Point4D{0, 0, 0, 0, 1};
    }
    figure.m_center = Point4D{0, 0, 0, 0, 1};
    figure.m_proj3DKind = code3D;
    figure.m_proj2DKind = code2D;
    NullSurface surface;
    figure.DrawFigure(surface);
    std::vector<Projected> result;
    for (std::size_t k = 0; k < points.size(); ++k) {
        result.push_back(Projected{figure.m_proj3D[k], figure.m_proj2D[k]});
    }
    return result;
}

// Coordinate `axis` of a point: 0 to 4 for x, y, z, q and w.
constexpr double Point4D::*kAxisMembers[] = {&Point4D::x, &Point4D::y, &Point4D::z, &Point4D::q,
                                             &Point4D::w};
double& At(Point4D& p, int axis) {
    return p.*kAxisMembers[axis];
}
double At(const Point4D& p, int axis) {
    return p.*kAxisMembers[axis];
}
std::vector<double> First(const Point4D& p, int count) {
    std::vector<double> values;
    for (int axis = 0; axis < count; ++axis) {
        values.push_back(At(p, axis));
    }
    return values;
}

Point4D Along(int axis, double length) {
    Point4D p{0, 0, 0, 0, 1};
    At(p, axis) = length;
    return p;
}

double SmallestDenominatorOf(const std::string& vertexFile, int code3D, int code2D) {
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    const SceneDescription scene{vertexFile, kTesseractMatrix, {}, 0, code3D, code2D};
    EXPECT_EQ(BuildScene(scene, figureModel), 0);
    return SmallestDenominator(figure);
}

const std::vector<int> kNonCentral3D = {1, 3, 20, 2, 4, 5, 6};
const std::vector<int> kNonCentral2D = {1, 3, 2, 4, 5, 6};
const std::vector<int> kCentral3D = {7, 8, 9, 10};
const std::vector<int> kCentral2D = {7, 8, 9};

std::string FamilyOf(bool is3D, int code);
double SignedStep(const KeyAction& key);

// ---- The singular-plane table ----------------------------------------------------------------

struct Cell {
    std::string kind;  // front, on or behind; none where neither step divides
    std::string text;  // the smallest W', two decimals, or −∞; — where there is none
};

std::vector<Cell> SingularTableCells(const std::string& page) {
    const std::size_t begin = page.find("id=\"singular-table\"");
    const std::string table = page.substr(begin, page.find("</table>", begin) - begin);
    static const std::regex cell(R"re(<td class="(\w+)">([^<]*)</td>)re");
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
            const double smallest = SmallestDenominatorOf(kTesseract, code3D, code2D);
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
    EXPECT_EQ(NumberWithId(page, "singular-count"), on + behind);
    EXPECT_EQ(NumberWithId(page, "singular-on-count"), on);
    EXPECT_EQ(NumberWithId(page, "singular-behind-count"), behind);
}

// The sheet's note under each of the 99 pictures follows the core's smallest W' of that pair,
// and the page quotes both notes as the sheet draws them.
TEST(PageFacts, ContactSheetNotesFollowTheSmallestDenominator) {
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    ASSERT_EQ(BuildScene(SceneDescription{kTesseract, kTesseractMatrix, {}, 0, 1, 1}, figureModel),
              0);
    const ContactSheet sheet = BuildContactSheet(figure, 280, 220);
    ASSERT_EQ(sheet.cells.size(), 99u);
    std::map<std::string, int> notes;
    for (const SheetCell& cell : sheet.cells) {
        const double smallest = SmallestDenominatorOf(kTesseract, cell.proj3DKind, cell.proj2DKind);
        const std::string expected = smallest == 0  ? Text(kOnSingularPlaneNote)
                                     : smallest < 0 ? Text(kBehindSingularPlaneNote)
                                                    : "";
        const std::string note = cell.caption.size() == 3 ? cell.caption[2] : "";
        EXPECT_EQ(note, expected) << cell.proj3DKind << " " << cell.proj2DKind;
        EXPECT_LE(cell.caption.size(), 3u);
        ++notes[note];
    }
    const std::string page = Page();
    for (const char* note : {Text(kOnSingularPlaneNote), Text(kBehindSingularPlaneNote)}) {
        const std::string quoted =
            std::regex_replace("«" + std::string(note) + "»", std::regex("<"), "&lt;");
        EXPECT_NE(page.find(quoted), std::string::npos) << quoted;
    }
    const RenderOptions defaults;
    ExpectPageShows({{"sheet-on", std::to_string(notes[Text(kOnSingularPlaneNote)])},
                     {"sheet-behind", std::to_string(notes[Text(kBehindSingularPlaneNote)])},
                     {"sheet-cell", std::to_string(defaults.cellWidth) + "&nbsp;×&nbsp;" +
                                        std::to_string(defaults.cellHeight)},
                     {"sheet-caption", std::to_string(kCaptionHeight)}},
                    "sheet-");
}

// The page's smaller tesseract, of edge 40, crosses the plane in a few pairs, which it names.
TEST(PageFacts, SmallTesseractCrossesInThePairsThePageNames) {
    int reaching = 0;
    int halfReaching = 0;
    int centralPairs = 0;
    std::string pairs;
    for (int code3D : MenuKindCodes(ProjectionStage::k3D)) {
        for (int code2D : MenuKindCodes(ProjectionStage::k2D)) {
            centralPairs +=
                FamilyOf(true, code3D) == "central3d" && FamilyOf(false, code2D) == "central2d";
            if (SmallestDenominatorOf(kSmallTesseract, code3D, code2D) <= 0) {
                ++reaching;
                pairs += (pairs.empty() ? "" : ", ") + std::to_string(code3D) + "/" +
                         std::to_string(code2D);
            }
            // Half its size: edge 20.
            CViewerModel halfModel;
            CFigure& half = ViewerModelProbe::Slot(halfModel, kHypercubeSlot);
            ASSERT_EQ(
                BuildScene(
                    SceneDescription{kSmallTesseract, kTesseractMatrix, {}, 0, code3D, code2D},
                    halfModel),
                0);
            half.Scale(0.5, 0.5, 0.5, 0.5);
            NullSurface surface;
            half.DrawFigure(surface);
            halfReaching += SmallestDenominator(half) <= 0;
        }
    }
    EXPECT_EQ(NumberWithId(Page(), "small-singular-count"), reaching);
    ExpectPageShows({{"small-pairs", pairs},
                     {"small-central-pairs", std::to_string(centralPairs)},
                     {"small-half-count", std::to_string(halfReaching)}},
                    "small-");
}

// ---- Axes: lengths and directions of the unit vectors ----------------------------------------

// The image of each unit axis under one kind of one step, from the core.
std::vector<std::vector<double>> AxisImages(ProjectionStage stage, int code) {
    std::vector<Point4D> points;
    for (int axis = 0; axis < 4; ++axis) {
        points.push_back(Along(axis, 1000));
    }
    const bool is3D = stage == ProjectionStage::k3D;
    const std::vector<Projected> images = ProjectPoints(is3D ? code : 1, is3D ? 1 : code, points);
    std::vector<std::vector<double>> result;
    for (int axis = 0; axis < (is3D ? 4 : 3); ++axis) {
        const Point4D& p = is3D ? images[axis].in3D : images[axis].in2D;
        result.push_back(is3D ? std::vector<double>{p.x / 1000, p.y / 1000, p.z / 1000}
                              : std::vector<double>{p.x / 1000, p.y / 1000});
    }
    return result;
}

double Length(const std::vector<double>& v) {
    double sum = 0;
    for (double c : v) {
        sum += c * c;
    }
    return std::sqrt(sum);
}

// The angle in degrees between two lines through the origin (a direction and its opposite
// draw the same axis).
double AngleBetweenLines(const std::vector<double>& a, const std::vector<double>& b) {
    const double cosine = std::fabs(a[0] * b[0] + a[1] * b[1]) / (Length(a) * Length(b));
    return std::acos(std::min(1.0, cosine)) * 180 / M_PI;
}

// How long and which way each unit axis comes out of every kind that is not central, and the
// sum of the squared lengths of the orthogonal ones: 3 for 4D to 3D, 2 for 3D to 2D.
TEST(PageFacts, AxisLengthsAndDirectionsAreTheCores) {
    Facts facts;
    for (const auto& [stage, codes, name] :
         {std::tuple{ProjectionStage::k3D, kNonCentral3D, std::string("3d")},
          std::tuple{ProjectionStage::k2D, kNonCentral2D, std::string("2d")}}) {
        for (int code : codes) {
            const std::vector<std::vector<double>> images = AxisImages(stage, code);
            double squares = 0;
            for (std::size_t axis = 0; axis < images.size(); ++axis) {
                const std::string key = name + "-" + std::to_string(code) + "-" + kAxes[axis];
                facts["axis-len" + key] = Russian(Length(images[axis]), 3);
                facts["axis-img" + key] = Vector(images[axis], 3);
                squares += Length(images[axis]) * Length(images[axis]);
            }
            if (code != 5 && code != 6) {
                facts["axis-sum" + name + "-" + std::to_string(code)] = Russian(squares, 3);
            }
        }
    }
    const std::vector<std::vector<double>> dimetry = AxisImages(ProjectionStage::k2D, 3);
    facts["axis-ratio2d-3"] = Russian(Length(dimetry[2]) / Length(dimetry[0]), 3);
    ExpectPageShows(facts, "axis-");
}

// How the page names the four axonometric kinds of the first step: the textbook counts the
// lengths that are equal to each other, the page counts the distinct lengths; the page says
// which menu items carry the name that both counts give.
TEST(PageFacts, AxonometricNamesCountEqualAndDistinctLengths) {
    // A name by the largest group of equal lengths, and one by the number of distinct lengths;
    // an empty name where the count has none.
    static const std::map<std::size_t, std::string> kByEqual{
        {4, "изометрия"}, {2, "диметрия"}, {1, "триметрия"}};
    static const std::map<std::size_t, std::string> kByDistinct{
        {1, "изометрия"}, {2, "диметрия"}, {3, "триметрия"}};
    const auto named = [](const std::map<std::size_t, std::string>& names, std::size_t count) {
        const auto name = names.find(count);
        return name == names.end() ? std::string() : name->second;
    };
    Facts facts;
    std::string rightByBoth;
    for (int code : {3, 20, 2, 4}) {
        std::vector<double> lengths;
        for (const std::vector<double>& image : AxisImages(ProjectionStage::k3D, code)) {
            lengths.push_back(Length(image));
        }
        std::size_t largestGroup = 0;
        std::vector<double> distinct;
        for (double length : lengths) {
            const auto same = [&](double other) { return std::fabs(other - length) < 1e-6; };
            largestGroup = std::max<std::size_t>(
                largestGroup, std::count_if(lengths.begin(), lengths.end(), same));
            if (std::none_of(distinct.begin(), distinct.end(), same)) {
                distinct.push_back(length);
            }
        }
        const std::string key = "names-3d-" + std::to_string(code);
        facts[key + "-equal"] = std::to_string(largestGroup);
        facts[key + "-distinct"] = std::to_string(distinct.size());
        const std::string item = Text(FindProjectionRow(ProjectionStage::k3D, code)->text);
        if (item == named(kByEqual, largestGroup) && item == named(kByDistinct, distinct.size())) {
            rightByBoth +=
                (rightByBoth.empty() ? "«" : ", «") + item + "» (" + std::to_string(code) + ")";
        }
    }
    facts["names-both"] = rightByBoth;
    ExpectPageShows(facts, "names-");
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

// The rotation pictures use a pair that tells the four axes apart; the oblique pair that the
// polytopes use draws x and q almost alike, and the isometry of the first step with the dimetry
// of the second draws x and z on one line.
TEST(PageFacts, RotationPicturesPairTellsTheFourAxesApart) {
    Facts facts;
    for (const auto& [name, code3D, code2D] :
         {std::tuple{"apart", 4, 2}, std::tuple{"oblique", 5, 3}, std::tuple{"flat", 2, 3}}) {
        std::vector<Point4D> points;
        for (int axis = 0; axis < 4; ++axis) {
            points.push_back(Along(axis, 1000));
        }
        const std::vector<Projected> images = ProjectPoints(code3D, code2D, points);
        std::vector<std::vector<double>> screen;
        for (int axis = 0; axis < 4; ++axis) {
            screen.push_back({images[axis].in2D.x / 1000, images[axis].in2D.y / 1000});
            facts[std::string("pair-") + name + "-" + kAxes[axis]] = Vector(screen.back(), 3);
        }
        double smallest = 180;
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                smallest = std::min(smallest, AngleBetweenLines(screen[a], screen[b]));
            }
        }
        facts[std::string("pair-") + name + "-angle"] = Russian(smallest, 1);
    }
    ExpectPageShows(facts, "pair-");
}

// The dimetry of the drawing standard (x and y at 2√2/3, z at √2/3, reduced to 1 : 1 : 1/2), as
// the program's own two rotations would give it.
TEST(PageFacts, StandardDimetryFromTheProgramsRotations) {
    const double alpha = std::asin(std::sqrt(2.0) / 4);
    const double beta = std::asin(1.0 / 3);
    CFigure figure;
    ASSERT_EQ(figure.LoadFigure(kTesseract.c_str(), kTesseractMatrix.c_str()), 0);
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        figure.m_proj3D[k] = k < 3 ? Along(k, 1000) : Point4D{0, 0, 0, 0, 1};
    }
    ProjectAxono2D(figure, alpha, beta);
    Facts facts{{"gost-alpha", Russian(alpha, 4)}, {"gost-beta", Russian(beta, 4)}};
    for (int axis = 0; axis < 3; ++axis) {
        facts[std::string("gost-len-") + kAxes[axis]] =
            Russian(Length({figure.m_proj2D[axis].x / 1000, figure.m_proj2D[axis].y / 1000}), 3);
    }
    ExpectPageShowsSome(facts, {"gost-alpha", "gost-beta", "gost-len-"});
}

// Degrees and minutes: 60°00′ to the minute, or 7°10,8′ with a decimal of the minute.
std::string DegreesMinutes(double degrees, int minuteDigits) {
    const double scale = std::pow(10, minuteDigits);
    const long tenths = std::lround(degrees * 60 * scale);
    const long whole = tenths / static_cast<long>(60 * scale);
    const double minutes = static_cast<double>(tenths % static_cast<long>(60 * scale)) / scale;
    const std::string text = Russian(minutes, minuteDigits);
    return std::to_string(whole) + "°" + (minutes < 10 ? "0" : "") + text + "′";
}

// The angle in degrees between the images of two positive axis directions.
double AngleBetweenRays(const std::vector<double>& a, const std::vector<double>& b) {
    const double cosine = (a[0] * b[0] + a[1] * b[1]) / (Length(a) * Length(b));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / M_PI;
}

// The drawing standard's axonometries beside the program's kinds of the second step: their
// lengths and the angles between the axes' images, from the core.
TEST(PageFacts, StandardAxonometriesBesideTheProgramsKinds) {
    Facts facts;
    const std::vector<std::vector<double>> iso = AxisImages(ProjectionStage::k2D, 2);
    const std::vector<std::vector<double>> dim = AxisImages(ProjectionStage::k2D, 3);
    for (int axis = 1; axis < 3; ++axis) {
        EXPECT_NEAR(Length(iso[axis]), Length(iso[0]), 1e-6);
    }
    EXPECT_NEAR(Length(dim[1]), Length(dim[0]), 1e-6);
    facts["gost-iso-length"] = Russian(Length(iso[0]), 2);
    facts["gost-iso-enlargement"] = Russian(1 / Length(iso[0]), 2);
    facts["gost-dim-3-xy"] = Russian(Length(dim[0]), 2);
    facts["gost-dim-3-z"] = Russian(Length(dim[2]), 2);
    for (const auto& [code, images] : {std::pair{2, iso}, std::pair{3, dim}}) {
        const std::string key = "gost-angles-" + std::to_string(code);
        facts[key + "-xy"] = DegreesMinutes(AngleBetweenRays(images[0], images[1]), 0);
        facts[key + "-yz"] = DegreesMinutes(AngleBetweenRays(images[1], images[2]), 0);
        facts[key + "-zx"] = DegreesMinutes(AngleBetweenRays(images[2], images[0]), 0);
    }
    // The direction that the isometry draws as one point: the cross product of its two rows.
    const std::vector<double> rowX{iso[0][0], iso[1][0], iso[2][0]};
    const std::vector<double> rowY{iso[0][1], iso[1][1], iso[2][1]};
    std::vector<double> view{rowX[1] * rowY[2] - rowX[2] * rowY[1],
                             rowX[2] * rowY[0] - rowX[0] * rowY[2],
                             rowX[0] * rowY[1] - rowX[1] * rowY[0]};
    const double largest = std::max({std::fabs(view[0]), std::fabs(view[1]), std::fabs(view[2])});
    for (double& c : view) {
        c /= largest;
    }
    facts["gost-iso-view"] = ShortVector(view, 2);
    for (int code : {5, 6}) {
        const std::vector<std::vector<double>> images = AxisImages(ProjectionStage::k2D, code);
        const std::string key = "gost-oblique-" + std::to_string(code);
        facts[key + "-length"] = Short(Length(images[2]), 2);
        facts[key + "-angle"] = DegreesMinutes(AngleBetweenRays(images[2], images[0]), 0);
        // Where the rays' angle is obtuse the page gives the lines' angle too.
        if (AngleBetweenRays(images[2], images[0]) > 90) {
            facts[key + "-line"] = DegreesMinutes(AngleBetweenLines(images[2], images[0]), 0);
        }
    }
    // The standard's dimetry through the program's own formulas: x and y long, z short.
    CFigure figure;
    ASSERT_EQ(figure.LoadFigure(kTesseract.c_str(), kTesseractMatrix.c_str()), 0);
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        figure.m_proj3D[k] = k < 3 ? Along(k, 1000) : Point4D{0, 0, 0, 0, 1};
    }
    ProjectAxono2D(figure, std::asin(std::sqrt(2.0) / 4), std::asin(1.0 / 3));
    std::vector<std::vector<double>> standard;
    for (int axis = 0; axis < 3; ++axis) {
        standard.push_back({figure.m_proj2D[axis].x / 1000, figure.m_proj2D[axis].y / 1000});
    }
    const double longs = 180 - AngleBetweenLines(standard[0], standard[1]);
    const double shortAndLong = 180 - AngleBetweenLines(standard[0], standard[2]);
    EXPECT_NEAR(180 - AngleBetweenLines(standard[1], standard[2]), shortAndLong, 1e-9);
    facts["gost-dim-long"] = DegreesMinutes(longs, 1);
    facts["gost-dim-short"] = DegreesMinutes(shortAndLong, 1);
    facts["gost-dim-x-angle"] = DegreesMinutes(longs - 90, 1);
    facts["gost-dim-y-angle"] = DegreesMinutes(shortAndLong - 90, 1);
    // As rays the long axis x points the other way: its angles to y and z are the lines' acute
    // ones, and only y and z meet at the standard's obtuse angle.
    facts["gost-dim-ray-xy"] = DegreesMinutes(AngleBetweenRays(standard[0], standard[1]), 0);
    facts["gost-dim-ray-xz"] = DegreesMinutes(AngleBetweenRays(standard[0], standard[2]), 0);
    facts["gost-dim-ray-yz"] = DegreesMinutes(AngleBetweenRays(standard[1], standard[2]), 0);
    EXPECT_LT(AngleBetweenRays(standard[0], standard[1]), 90);
    EXPECT_LT(AngleBetweenRays(standard[0], standard[2]), 90);
    EXPECT_GT(AngleBetweenRays(standard[1], standard[2]), 90);
    // The standard's own figures, to the minute.
    EXPECT_LT(std::fabs((longs - 90) - (7 + 10.0 / 60)), 1.0 / 60);
    EXPECT_LT(std::fabs((shortAndLong - 90) - (41 + 25.0 / 60)), 1.0 / 60);
    ExpectPageShowsSome(facts, {"gost-iso-", "gost-dim-", "gost-angles-", "gost-oblique-"});
}

// ---- Central kinds: eye, singular plane, vanishing points ------------------------------------

struct CentralStage {
    bool is3D;
    int code;
    int kept() const { return is3D ? 3 : 2; }        // coordinates that reach the next step
    int dimensions() const { return is3D ? 4 : 3; }  // of the space it projects from
    std::vector<Projected> Project(const std::vector<Point4D>& points) const {
        return ProjectPoints(is3D ? code : 1, is3D ? 1 : code, points);
    }
    static const Point4D& Out(const Projected& p, bool is3D) { return is3D ? p.in3D : p.in2D; }
    double Denominator(const Point4D& point) const { return Out(Project({point})[0], is3D).w; }
    std::vector<double> Image(const Point4D& point) const {
        const Point4D out = Out(Project({point})[0], is3D);
        return First(out, kept());
    }
    std::string Key() const { return (is3D ? "3d-" : "2d-") + std::to_string(code); }
};

std::vector<CentralStage> CentralStages() {
    std::vector<CentralStage> stages;
    for (int code : kCentral3D) {
        stages.push_back({true, code});
    }
    for (int code : kCentral2D) {
        stages.push_back({false, code});
    }
    return stages;
}

// The eye: the point whose kept coordinates are 0 and whose denominator is 0, found from the
// core's denominators along the last axis; every point on a line through it is drawn alike.
TEST(PageFacts, EyeSingularPlaneAndVanishingPointsAreTheCores) {
    Facts facts;
    for (const CentralStage& stage : CentralStages()) {
        const int last = stage.dimensions() - 1;
        const double atCentre = stage.Denominator(Along(0, 0));
        const double slope = stage.Denominator(Along(last, 1)) - atCentre;
        const Point4D eye = Along(last, -atCentre / slope);
        facts["eye-" + stage.Key()] = ShortVector(First(eye, stage.dimensions()), 3);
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
        // The singular plane: where the denominator, affine in the point, is 0.
        double gradient = 0;
        for (int axis = 0; axis < stage.dimensions(); ++axis) {
            const double g = (stage.Denominator(Along(axis, 100)) - atCentre) / 100;
            gradient += g * g;
        }
        facts["eye-dist-" + stage.Key()] = Russian(atCentre / std::sqrt(gradient), 1);
        // A vanishing point: where the lines along an axis meet, seen from far along it.
        for (int axis = 0; axis < stage.dimensions(); ++axis) {
            Point4D far{10, 20, 30, 40, 1};
            At(far, axis) += 1e12;
            const std::vector<double> image = stage.Image(far);
            facts["eye-vp-" + stage.Key() + "-" + kAxes[axis]] =
                Length(image) > 1e6 ? "—" : ShortVector(image, 1);
        }
    }
    ExpectPageShows(facts, "eye-");
}

// ---- Pictures of the central kinds: how many vertices at infinity and behind -----------------

struct Picture {
    const char* name;
    const std::string& vertexFile;
    int code3D;
    int code2D;
    bool showsDirections;  // the page names where its vertices at infinity really go
};

const Picture kPictures[] = {
    {"p3d-7", kTesseract, 7, 3, false},     {"p3d-8", kTesseract, 8, 3, false},
    {"p3d-9", kTesseract, 9, 3, false},     {"p3d-10", kTesseract, 10, 3, false},
    {"p2d-7", kTesseract, 1, 7, false},     {"p2d-8", kTesseract, 1, 8, false},
    {"p2d-9", kTesseract, 1, 9, false},     {"sing-8-1", kTesseract, 8, 1, true},
    {"sing-10-1", kTesseract, 10, 1, true}, {"small-10-1", kSmallTesseract, 10, 1, false},
    {"sing-7-7", kTesseract, 7, 7, false},  {"small-7-7", kSmallTesseract, 7, 7, false},
};

std::string Sign(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "−∞" : "+∞";
}

TEST(PageFacts, CentralPicturesCountTheCoresVertices) {
    Facts facts;
    for (const Picture& picture : kPictures) {
        CViewerModel figureModel;
        CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
        ASSERT_EQ(
            BuildScene(
                SceneDescription{
                    picture.vertexFile, kTesseractMatrix, {}, 0, picture.code3D, picture.code2D},
                figureModel),
            0);
        int atInfinity = 0;
        int behind = 0;
        // Where the 3D points of the tesseract's vertices lie: with the orthographic first step
        // two vertices share each corner of the cube.
        std::set<std::array<double, 3>> infinityPoints;
        std::set<std::array<double, 3>> behindPoints;
        std::map<std::string, int> directions;  // on the plane: the signs of X and Y
        std::multiset<std::string> directions3D;
        for (int k = 0; k < figure.m_vertexCount; ++k) {
            const double w = std::min(figure.m_proj3D[k].w, figure.m_proj2D[k].w);
            const Point4D& in3D = figure.m_proj3D[k];
            atInfinity += w == 0;
            behind += w < 0;
            if (w <= 0) {
                (w == 0 ? infinityPoints : behindPoints).insert({in3D.x, in3D.y, in3D.z});
            }
            if (w == 0) {
                ++directions["(" + Sign(figure.m_proj2D[k].x) + "; " + Sign(figure.m_proj2D[k].y) +
                             ")"];
                directions3D.insert("(" + Sign(in3D.x) + "; " + Sign(in3D.y) + "; " + Sign(in3D.z) +
                                    ")");
                const PixelPoint pixel = VertexPixel(figure.m_proj2D[k], figure.m_center);
                EXPECT_EQ(pixel.x, INT32_MIN);
                EXPECT_EQ(pixel.y, INT32_MIN);
            }
        }
        const std::string key = std::string("pic-") + picture.name;
        facts[key + "-least"] = Short(SmallestDenominator(figure), 2);
        if (atInfinity > 0) {
            facts[key + "-infinity"] = std::to_string(atInfinity);
        }
        if (behind > 0) {
            facts[key + "-behind"] = std::to_string(behind);
        }
        if (picture.code3D == 1 && atInfinity > 0) {
            facts[key + "-infinity-points"] = std::to_string(infinityPoints.size());
        }
        if (picture.code3D == 1 && behind > 0) {
            facts[key + "-behind-points"] = std::to_string(behindPoints.size());
        }
        if (picture.showsDirections) {
            std::string list;
            std::string shared;
            for (const auto& [direction, vertices] : directions) {
                list += (list.empty() ? "" : ", ") + direction;
                shared += vertices > 1 ? direction : "";
            }
            facts[key + "-directions"] = list;
            // Where two vertices go the same way on the plane, the page tells them apart by Z.
            if (!shared.empty()) {
                facts[key + "-shared"] = shared;
                std::string list3D;
                for (const std::string& direction : directions3D) {
                    list3D += (list3D.empty() ? "" : ", ") + direction;
                }
                facts[key + "-directions3d"] = list3D;
            }
        }
    }
    facts["pic-pixel"] = Russian(ToPixel(INFINITY), 0);
    // The single step of each 3D central kind on the shipped tesseract.
    for (int code : kCentral3D) {
        facts["pic-least-3d-" + std::to_string(code)] =
            Short(SmallestDenominatorOf(kTesseract, code, 1), 2);
    }
    // How far behind the plane the four-point kind's least vertex lies, and the three-point
    // kind's nearest vertex in front, against its least behind.
    const CentralStage fourPoint{true, 10};
    double gradient = 0;
    for (int axis = 0; axis < 4; ++axis) {
        const double g =
            (fourPoint.Denominator(Along(axis, 100)) - fourPoint.Denominator(Along(0, 0))) / 100;
        gradient += g * g;
    }
    facts["pic-behind-dist-3d-10"] =
        Short(-SmallestDenominatorOf(kTesseract, 10, 1) / std::sqrt(gradient), 1);
    CViewerModel threePointModel;
    CFigure& threePoint = ViewerModelProbe::Slot(threePointModel, kHypercubeSlot);
    ASSERT_EQ(
        BuildScene(SceneDescription{kTesseract, kTesseractMatrix, {}, 0, 9, 1}, threePointModel),
        0);
    double nearestInFront = INFINITY;
    for (int k = 0; k < threePoint.m_vertexCount; ++k) {
        if (threePoint.m_proj3D[k].w > 0) {
            nearestInFront = std::min(nearestInFront, threePoint.m_proj3D[k].w);
        }
    }
    facts["pic-front-3d-9"] = Short(nearestInFront, 2);
    ExpectPageShows(facts, "pic-");
}

// ---- Homogeneous matrices --------------------------------------------------------------------

// One matrix of the page: its entries as written, row by row.
struct PageMatrix {
    std::string family;  // axono3d, central2d, ...
    std::vector<std::vector<std::string>> rows;
};

std::vector<PageMatrix> PageMatrices(const std::string& page) {
    static const std::regex table(
        R"re(<table class="matrix" data-matrix="(\w+)">([\s\S]*?)</table>)re");
    static const std::regex row(R"re(<tr>([\s\S]*?)</tr>)re");
    static const std::regex cell(R"re(<td>([^<]*)</td>)re");
    std::vector<PageMatrix> matrices;
    for (auto t = std::sregex_iterator(page.begin(), page.end(), table);
         t != std::sregex_iterator(); ++t) {
        PageMatrix matrix{(*t)[1], {}};
        const std::string body = (*t)[2];
        for (auto r = std::sregex_iterator(body.begin(), body.end(), row);
             r != std::sregex_iterator(); ++r) {
            const std::string cells = (*r)[1];
            std::vector<std::string> entries;
            for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell);
                 c != std::sregex_iterator(); ++c) {
                entries.push_back((*c)[1]);
            }
            matrix.rows.push_back(entries);
        }
        matrices.push_back(matrix);
    }
    return matrices;
}

// The value of one entry, a product such as "−sin β·sin γ" or "kx" or "1", with the kind's
// arguments bound to the page's symbols.
double EntryValue(const std::string& entry, const std::map<std::string, double>& symbols) {
    std::string text = entry;
    double value = 1;
    if (text.rfind("−", 0) == 0) {
        value = -1;
        text.erase(0, std::string("−").size());
    }
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find("·", begin);
        const std::string factor = text.substr(begin, end == std::string::npos ? end : end - begin);
        const auto symbol = symbols.find(factor);
        if (symbol != symbols.end()) {
            value *= symbol->second;
        } else if (factor == "0" || factor == "1") {
            value *= factor == "1";
        } else {
            ADD_FAILURE() << "unknown factor \"" << factor << "\" in \"" << entry << "\"";
            return NAN;
        }
        if (end == std::string::npos) {
            break;
        }
        begin = end + std::string("·").size();
    }
    return value;
}

std::map<std::string, double> Symbols(const std::string& family, const double* args) {
    static const std::map<std::string, std::vector<std::string>> names{
        {"axono3d", {"α", "β", "γ"}},
        {"oblique3d", {"kx", "ky", "kz"}},
        {"central3d", {"px", "py", "pz", "pq"}},
        {"axono2d", {"α", "β"}},
        {"oblique2d", {"kx", "ky"}},
        {"central2d", {"px", "py", "pz"}},
    };
    std::map<std::string, double> symbols;
    const auto list = names.find(family);
    if (list == names.end()) {
        return symbols;
    }
    for (std::size_t i = 0; i < list->second.size(); ++i) {
        const std::string& name = list->second[i];
        if (name == "α" || name == "β" || name == "γ") {
            symbols["cos " + name] = std::cos(args[i]);
            symbols["sin " + name] = std::sin(args[i]);
        } else {
            symbols[name] = args[i];
        }
    }
    return symbols;
}

std::vector<double> Apply(const PageMatrix& matrix, const std::map<std::string, double>& symbols,
                          const std::vector<double>& column) {
    std::vector<double> result;
    for (const std::vector<std::string>& row : matrix.rows) {
        EXPECT_EQ(row.size(), column.size()) << matrix.family;
        double sum = 0;
        for (std::size_t i = 0; i < row.size() && i < column.size(); ++i) {
            sum += EntryValue(row[i], symbols) * column[i];
        }
        result.push_back(sum);
    }
    return result;
}

const PageMatrix* MatrixOf(const std::vector<PageMatrix>& matrices, const std::string& family) {
    for (const PageMatrix& matrix : matrices) {
        if (matrix.family == family) {
            return &matrix;
        }
    }
    return nullptr;
}

// The matrix on the page that stands for a kind code: ortho, axono, oblique or central.
std::string FamilyOf(bool is3D, int code) {
    static const std::map<int, std::string> families{
        {1, "ortho"},   {2, "axono"},   {3, "axono"},    {4, "axono"},
        {20, "axono"},  {5, "oblique"}, {6, "oblique"},  {7, "central"},
        {8, "central"}, {9, "central"}, {10, "central"},
    };
    return families.at(code) + (is3D ? "3d" : "2d");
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
        ASSERT_EQ(figure.LoadFigure(kTesseract.c_str(), kTesseractMatrix.c_str()), 0);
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

// ---- The vanishing plane's usual cure ----------------------------------------------------------

// Clipping at W' = epsilon keeps the program's own lines wherever both ends are in front, cuts
// the others at the plane, so that no end goes to infinity or behind the eye, and drops those
// wholly behind; the page counts them for its picture.
TEST(PageFacts, ClippingAtTheVanishingPlaneKeepsTheLinesInFront) {
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    ASSERT_EQ(BuildScene(SceneDescription{kTesseract, kTesseractMatrix, {}, 0, 10, 1}, figureModel),
              0);
    LineRecorder program;
    figure.DrawFigure(program);
    const ClippedDrawing clipped = ClipAtVanishingPlane(figure, 10, 1, kPageClipEpsilon);
    // The program's W' of each vertex decides, in the program's drawing order.
    int kept = 0;
    int cut = 0;
    int dropped = 0;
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
                ++dropped;
                continue;
            }
            ASSERT_LT(clippedLine, clipped.lines.size());
            const PixelLine& mended = clipped.lines[clippedLine++];
            if (fromInFront && toInFront) {
                ++kept;
                EXPECT_EQ(mended, drawn) << row << " " << column;
            } else {
                ++cut;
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
    EXPECT_EQ(std::tie(clipped.kept, clipped.cut, clipped.dropped), std::tie(kept, cut, dropped));
    EXPECT_GT(cut, 0);
    EXPECT_GT(dropped, 0);
    ExpectPageShows({{"clip-epsilon", Short(kPageClipEpsilon, 3)},
                     {"clip-lines", std::to_string(program.Lines().size())},
                     {"clip-kept", std::to_string(kept)},
                     {"clip-cut", std::to_string(cut)},
                     {"clip-dropped", std::to_string(dropped)}},
                    "clip-");
}

// ---- Two central steps -----------------------------------------------------------------------

// Vertex 7 through the pair 7/7: the program's double division against the single perspective
// of the two matrices multiplied, and the trace on the page as quadrel-render prints it.
TEST(PageFacts, TwoCentralStepsDivideTwice) {
    const std::string page = Page();
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    ASSERT_EQ(BuildScene(SceneDescription{kTesseract, kTesseractMatrix, {}, 0, 7, 7}, figureModel),
              0);
    const std::vector<PageMatrix> matrices = PageMatrices(page);
    const PageMatrix* first = MatrixOf(matrices, "central3d");
    const PageMatrix* second = MatrixOf(matrices, "central2d");
    ASSERT_TRUE(first && second);
    const auto single = [&](int k) {
        const Point4D& m = figure.m_vertices[k];
        const Point4D& c = figure.m_center;
        const std::vector<double> h1 =
            Apply(*first, Symbols("central3d", FindKind(Proj3DKinds(), 7)->args),
                  {m.x - c.x, m.y - c.y, m.z - c.z, m.q - c.q, m.w});
        return Apply(*second, Symbols("central2d", FindKind(Proj2DKinds(), 7)->args),
                     {h1[0], h1[1], h1[2], h1[4]});
    };
    // Vertex 3 is vertex 7 with z = −50.
    ASSERT_EQ(figure.m_vertices[3].z, -50);
    ASSERT_EQ(figure.m_vertices[7].z, 50);
    int behind = 0;
    int singleZero = 0;
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        behind += figure.m_proj2D[k].w < 0;
        singleZero += single(k).back() == 0;
        // The vertices that the double division puts behind are those that would touch.
        EXPECT_EQ(figure.m_proj2D[k].w < 0, single(k).back() == 0) << k;
    }
    const std::vector<double> h7 = single(7);
    ExpectPageShows({{"twice-program", Short(figure.m_proj2D[7].x, 1)},
                     {"twice-single", Short(h7[0] / h7.back(), 1)},
                     {"twice-neighbour-w2", Short(figure.m_proj2D[3].w, 2)},
                     {"twice-neighbour-single", Short(single(3).back(), 2)},
                     {"twice-behind", std::to_string(behind)},
                     {"twice-single-zero", std::to_string(singleZero)}},
                    "twice-");

    const std::size_t begin = page.find("<pre id=\"trace\"");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t text = page.find('>', begin) + 1;
    EXPECT_EQ(page.substr(text, page.find("</pre>", text) - text),
              "$ quadrel-render --proj3d 7 --proj2d 7 --trace 7\n" + TraceVertex(figure, 7));
}

// ---- What the keys do ------------------------------------------------------------------------

std::vector<PixelLine> Drawing(int code3D, int code2D, const std::vector<int>& keys) {
    CViewerModel figureModel;
    CFigure& figure = ViewerModelProbe::Slot(figureModel, kHypercubeSlot);
    EXPECT_EQ(BuildScene(SceneDescription{kTesseract, kTesseractMatrix, keys, 0, code3D, code2D},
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

// The dimension of the space that a sequence of key steps leaves fixed about the centre.
int FixedDimension(const std::vector<int>& keys) {
    CFigure figure;
    EXPECT_EQ(figure.LoadFigure(kTesseract.c_str(), kTesseractMatrix.c_str()), 0);
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        figure.m_vertices[k] = k < 4 ? Along(k, 1) : Point4D{0, 0, 0, 0, 1};
    }
    figure.m_center = Point4D{0, 0, 0, 0, 1};
    for (int key : keys) {
        ApplyKey(figure, key);
    }
    // Rank of (M − I) by elimination, column a of M being the image of axis a.
    double m[4][4];
    for (int a = 0; a < 4; ++a) {
        for (int r = 0; r < 4; ++r) {
            m[r][a] = At(figure.m_vertices[a], r) - (r == a);
        }
    }
    int rank = 0;
    for (int column = 0; column < 4 && rank < 4; ++column) {
        int pivot = rank;
        for (int r = rank; r < 4; ++r) {
            pivot = std::fabs(m[r][column]) > std::fabs(m[pivot][column]) ? r : pivot;
        }
        if (std::fabs(m[pivot][column]) < 1e-9) {
            continue;
        }
        std::swap(m[pivot], m[rank]);
        for (int r = rank + 1; r < 4; ++r) {
            const double f = m[r][column] / m[rank][column];
            for (int c = 0; c < 4; ++c) {
                m[r][c] -= f * m[rank][c];
            }
        }
        ++rank;
    }
    return 4 - rank;
}

std::string FixedSetName(int dimension) {
    static const char* const names[] = {"только центр", "ось", "плоскость", "пространство", "всё"};
    return names[dimension];
}

// One step keeps a plane; two steps whose fixed planes share an axis are again a simple turn;
// steps in complementary planes keep only the centre.
TEST(PageFacts, FixedSetsOfCompositionsAreTheCores) {
    ExpectPageShows({{"fixed-a", FixedSetName(FixedDimension({'A'}))},
                     {"fixed-a-s", FixedSetName(FixedDimension({'A', 'S'}))},
                     {"fixed-a-num8", FixedSetName(FixedDimension({'A', kVkNumpad0 + 8}))}},
                    "fixed-");
}

// ---- The scenario ----------------------------------------------------------------------------

struct ScenarioCycle {
    int ticks = 0;  // the resting tick at its end included
    int turnsAboutXY = 0;
};

// The first two cycles of the scenario from a start, as the core's scenario step runs them; a
// cycle ends with the resting tick, the one that turns nothing.
std::vector<ScenarioCycle> FirstScenarioCycles() {
    CFigure figure;
    EXPECT_EQ(figure.LoadFigure(kTesseract.c_str(), kTesseractMatrix.c_str()), 0);
    int tick = 0;
    std::vector<ScenarioCycle> cycles(1);
    while (cycles.size() < 3) {
        const Point4D before = figure.m_vertices[5];
        figure.m_lastAction = kActionLoaded;
        ScenarioStep(figure, tick);
        ++cycles.back().ticks;
        cycles.back().turnsAboutXY += figure.m_lastAction == kActionRotateXY;
        if (BitsOf(before) == BitsOf(figure.m_vertices[5])) {
            cycles.emplace_back();
        }
    }
    cycles.pop_back();
    return cycles;
}

TEST(PageFacts, ScenarioCyclesAreTheCores) {
    const std::vector<ScenarioCycle> cycles = FirstScenarioCycles();
    ExpectPageShows({{"scenario-first-ticks", std::to_string(cycles[0].ticks)},
                     {"scenario-first-xy", std::to_string(cycles[0].turnsAboutXY)},
                     {"scenario-later-ticks", std::to_string(cycles[1].ticks)},
                     {"scenario-later-xy", std::to_string(cycles[1].turnsAboutXY)}},
                    "scenario-");
}

// The pace: the viewer asks for a 1 ms period, and its window timers never come faster than the
// floor.
TEST(PageFacts, ScenarioPaceIsTheViewersTimer) {
    const int perSecond = 1000 / kScenarioTickMs;
    const int laterCycleTicks = FirstScenarioCycles()[1].ticks;
    ExpectPageShows(
        {{"timer-period-ms", std::to_string(kScenarioPeriodMs)},
         {"timer-floor-ms", std::to_string(kTimerFloorMs)},
         {"timer-per-second", std::to_string(perSecond)},
         {"timer-later-seconds", Short(static_cast<double>(laterCycleTicks) / perSecond, 2)}},
        "timer-");
}

// ---- The polytopes ---------------------------------------------------------------------------

TEST(PageFacts, PolytopeCentresAreTheCores) {
    Facts facts;
    for (const char* name : {"5-cell", "8-cell", "16-cell", "24-cell"}) {
        const std::string base = std::string(QUADREL_SOURCE_DIR "/Figures/polytopes/") + name;
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure((base + ".txt").c_str(), (base + "m.txt").c_str()), 0);
        const Point4D& c = figure.m_center;
        facts[std::string("polytope-centre-") + name] = ShortVector({c.x, c.y, c.z, c.q}, 2);
    }
    ExpectPageShows(facts, "polytope-");
}

// The 5-cell's two edge lengths, from its files as the loader reads them.
TEST(PageFacts, FiveCellEdgesAlmostEqual) {
    const std::string base = QUADREL_SOURCE_DIR "/Figures/polytopes/5-cell";
    CFigure figure;
    ASSERT_EQ(figure.LoadFigure((base + ".txt").c_str(), (base + "m.txt").c_str()), 0);
    std::set<double> squares;
    for (int j = 0; j < figure.m_vertexCount; ++j) {
        for (int i = 0; i < figure.m_vertexCount; ++i) {
            if (figure.m_adjacency[j][i] == 1) {
                const Point4D& a = figure.m_vertices[j];
                const Point4D& b = figure.m_vertices[i];
                squares.insert(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) +
                               std::pow(a.z - b.z, 2) + std::pow(a.q - b.q, 2));
            }
        }
    }
    ASSERT_EQ(squares.size(), 2u);
    const double low = std::sqrt(*squares.begin());
    const double high = std::sqrt(*squares.rbegin());
    ExpectPageShows({{"cell5-square-low", Short(*squares.begin(), 0)},
                     {"cell5-square-high", Short(*squares.rbegin(), 0)},
                     {"cell5-edge-low", Russian(low, 3)},
                     {"cell5-edge-high", Russian(high, 3)},
                     {"cell5-edge-difference", Russian(high - low, 3)},
                     {"cell5-edge-relative", Russian(100 * (high - low) / high, 3)}},
                    "cell5-");
    EXPECT_LT((high - low) / high, 1e-4);
}

// ---- A student's own figure files ------------------------------------------------------------

// The text of the page's <pre id="ID">, entities as the reader copies them.
std::string PreText(const std::string& page, const std::string& id) {
    const std::string open = "<pre id=\"" + id + "\">";
    const std::size_t begin = page.find(open);
    if (begin == std::string::npos) {
        ADD_FAILURE() << "no <pre id=\"" << id << "\">";
        return "";
    }
    const std::size_t text = begin + open.size();
    return page.substr(text, page.find("</pre>", text) - text);
}

// How many 1 entries of an n × n matrix of ones the loader reads, the digits `spaced` or not,
// after `padding` spaces.
int OnesRead(int n, bool spaced, int padding) {
    const ScratchFolder folder;
    std::string vertices;
    for (int k = 0; k < n; ++k) {
        vertices += "0 0 0 0 1\n";
    }
    std::string matrix(static_cast<std::size_t>(padding), ' ');
    for (int k = 0; k < n * n; ++k) {
        matrix += spaced ? "1 " : "1";
    }
    folder.Write("v.txt", vertices + "x");
    folder.Write("m.txt", matrix);
    CFigure figure;
    EXPECT_EQ(figure.LoadFigure((folder / "v.txt").c_str(), (folder / "m.txt").c_str()), 0);
    return figure.m_edgeCount;
}

// The largest n whose n × n matrix the loader reads whole.
int MostVertices(bool spaced) {
    int n = 1;
    while (OnesRead(n + 1, spaced, 0) == (n + 1) * (n + 1)) {
        ++n;
    }
    return n;
}

// The page's example loads through the real loader as the page says, and the limits the page
// states are the loader's own, found by reading files at and beyond them.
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
    CViewerModel model;
    ASSERT_EQ(model.LoadCurrent(vertexFile.c_str(), matrixFile.c_str()), 0);
    const Point4D& c = figure.m_center;
    const Point4D& moved = model.Current().m_center;

    // The buffer: the last digit of a matrix of 31 × 31 ones still counts after this many
    // spaces, and not after one more.
    int padding = 0;
    while (OnesRead(31, false, padding + 1) == 31 * 31) {
        ++padding;
    }
    ASSERT_EQ(OnesRead(31, false, padding), 31 * 31);
    // A field of ten digits keeps its first nine.
    folder.Write("long.txt", "1234567890 0 0 0 1\nx");
    CFigure longField;
    ASSERT_EQ(longField.LoadFigure((folder / "long.txt").c_str(), matrixFile.c_str()), 0);
    const std::string digits = std::to_string(static_cast<long long>(longField.m_vertices[0].x));
    ASSERT_EQ(digits, std::string("1234567890").substr(0, digits.size()));
    // A byte-order mark before the example spoils vertex 0's x and nothing else, and loads as a
    // success.
    folder.Write("bom.txt", "\xEF\xBB\xBF" + PreText(page, "example-vertices"));
    CFigure marked;
    ASSERT_EQ(marked.LoadFigure((folder / "bom.txt").c_str(), matrixFile.c_str()), 0);
    EXPECT_NE(marked.m_vertices[0].x, figure.m_vertices[0].x);
    EXPECT_EQ(marked.m_vertices[0].y, figure.m_vertices[0].y);
    // One vertex beyond the limit: the loader takes it and cuts the matrix, with no word.
    const int beyond = MostVertices(false) + 1;
    const int onesOfBeyond = OnesRead(beyond, false, 0);
    EXPECT_LT(onesOfBeyond, beyond * beyond);

    ExpectPageShows({{"file-example-vertices", std::to_string(figure.m_vertexCount)},
                     {"file-example-ones", std::to_string(figure.m_edgeCount)},
                     {"file-example-centre", ShortVector({c.x, c.y, c.z, c.q}, 2)},
                     {"file-example-moved", ShortVector({moved.x, moved.y, moved.z, moved.q}, 2)},
                     {"file-buffer", std::to_string(padding + 31 * 31)},
                     {"file-field", std::to_string(digits.size())},
                     {"file-most-vertices", std::to_string(MostVertices(false))},
                     {"file-most-spaced", std::to_string(MostVertices(true))},
                     {"file-bom-x", Short(marked.m_vertices[0].x, 2)},
                     {"file-example-x", Short(figure.m_vertices[0].x, 2)},
                     {"file-beyond", std::to_string(beyond)},
                     {"file-beyond-digits", std::to_string(beyond * beyond)},
                     {"file-beyond-ones", std::to_string(onesOfBeyond)}},
                    "file-");
}

// ---- The keys ----------------------------------------------------------------------------

// The key names of each row of the page's key table, as quadrel-render knows them.
std::vector<std::vector<std::string>> KeyTableNames(const std::string& page) {
    const std::size_t begin = page.find("id=\"key-table\"");
    const std::string table = page.substr(begin, page.find("</table>", begin) - begin);
    static const std::regex row(R"re(<tr>([\s\S]*?)</tr>)re");
    static const std::regex name(R"re(<code>([^<]+)</code>)re");
    std::vector<std::vector<std::string>> rows;
    for (auto r = std::sregex_iterator(table.begin(), table.end(), row);
         r != std::sregex_iterator(); ++r) {
        const std::string cells = (*r)[1];
        std::vector<std::string> names;
        for (auto n = std::sregex_iterator(cells.begin(), cells.end(), name);
             n != std::sregex_iterator(); ++n) {
            names.push_back((*n)[1]);
        }
        if (!names.empty()) {
            rows.push_back(names);
        }
    }
    return rows;
}

// The signed step of a key of a pair: a rotation's angle, a move's offset.
double SignedStep(const KeyAction& key) {
    double step = 0;
    for (double arg : key.args) {
        step += arg;
    }
    return step;
}

// Each pair of the page's key table: the rotations step by +θ then −θ, the moves by −10 then
// +10; PgUp and PgDn scale by two factors, no pair of signs.
TEST(PageFacts, KeyPairsStepAsThePageSays) {
    std::set<std::string> turnFirst;
    std::set<std::string> turnSecond;
    std::set<std::string> moveFirst;
    std::set<std::string> moveSecond;
    std::set<double> turnSteps;
    const auto signedText = [](double value) { return (value > 0 ? "+" : "") + Short(value, 2); };
    for (const std::vector<std::string>& names : KeyTableNames(Page())) {
        if (names.size() != 2 || names[0] == "PgUp") {
            continue;
        }
        const KeyAction* first = FindKeyByName(names[0].c_str());
        const KeyAction* second = FindKeyByName(names[1].c_str());
        ASSERT_TRUE(first && second) << names[0] << " " << names[1];
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure(kTesseract.c_str(), kTesseractMatrix.c_str()), 0);
        ApplyKey(figure, first->virtualKey);
        const bool turns =
            figure.m_lastAction >= kActionRotateXY && figure.m_lastAction <= kActionRotateZQ;
        const double a = SignedStep(*first);
        const double b = SignedStep(*second);
        EXPECT_EQ(a, -b) << names[0] << " " << names[1];
        if (turns) {
            turnFirst.insert(a > 0 ? "+шаг" : "−шаг");
            turnSecond.insert(b > 0 ? "+шаг" : "−шаг");
            turnSteps.insert(std::fabs(a));
        } else {
            moveFirst.insert(signedText(a));
            moveSecond.insert(signedText(b));
        }
    }
    ASSERT_EQ(turnFirst.size(), 1u);
    ASSERT_EQ(turnSecond.size(), 1u);
    ASSERT_EQ(moveFirst.size(), 1u);
    ASSERT_EQ(moveSecond.size(), 1u);
    ASSERT_EQ(turnSteps, std::set<double>{5 * kScenarioRotationStep});
    const KeyAction* stretch = FindKeyByName("PgUp");
    const KeyAction* shrink = FindKeyByName("PgDn");
    ASSERT_TRUE(stretch && shrink);
    ExpectPageShows({{"keys-turn-step", "5&nbsp;×&nbsp;" + Russian(kScenarioRotationStep, 9)},
                     {"keys-turn-first", *turnFirst.begin()},
                     {"keys-turn-second", *turnSecond.begin()},
                     {"keys-move-first", *moveFirst.begin()},
                     {"keys-move-second", *moveSecond.begin()},
                     {"keys-move-step", Short(kMoveStep, 2)},
                     {"keys-start-up-move", ShortVector({kStartUpMove[0], kStartUpMove[1]}, 2)},
                     {"keys-stretch", Short(stretch->args[0], 2)},
                     {"keys-shrink", Short(shrink->args[0], 2)}},
                    "keys-");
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

// The tolerances that the exercises' statements give are the ones the lab checks with.
TEST(PageFacts, ExerciseTolerancesAreTheLabs) {
    // The lab reads the hypercube's files from the working directory, as the window does.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(QUADREL_SOURCE_DIR);
    Facts facts;
    const auto tolerance = [](int exercise, const std::string& label) {
        const std::optional<Task> task = MakeTask(VariantCode{exercise, 0});
        EXPECT_TRUE(task.has_value()) << exercise;
        for (const AnswerField& field : task->fields) {
            if (field.label == label) {
                return Short(field.tolerance, 6);
            }
        }
        ADD_FAILURE() << "exercise " << exercise << " has no field " << label;
        return std::string();
    };
    facts["lab-tolerance-coordinate"] = tolerance(2, "x");
    facts["lab-tolerance-denominator"] = tolerance(2, "W′");
    facts["lab-tolerance-pixel"] = tolerance(2, "x пикселя");
    facts["lab-tolerance-angle"] = tolerance(3, "α");
    std::filesystem::current_path(before);
    ExpectPageShows(facts, "lab-");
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

// The bounds and defaults of the lecturer's options, as quadrel-render's option table has them.
TEST(PageFacts, LecturerOptionsBoundsAreTheOptionTables) {
    Facts facts;
    for (const char* name : {"students", "variants", "seed"}) {
        const OptionRow* row = FindOption(std::string("--") + name);
        ASSERT_NE(row, nullptr) << name;
        const std::string key = std::string("lecturer-") + name;
        facts[key + "-low"] = std::to_string(row->low);
        facts[key + "-high"] = std::to_string(row->high);
        facts[key + "-default"] = FillFacts(row->defaultValue, row);
    }
    ExpectPageShows(facts, "lecturer-");
}

// Every fact on the page belongs to one of the tests above.
TEST(PageFacts, EveryFactOnThePageIsChecked) {
    const std::vector<std::string> prefixes{
        "small-", "axis-",  "pair-",     "gost-",  "eye-",      "pic-",  "twice-",
        "fixed-", "sheet-", "scenario-", "timer-", "polytope-", "keys-", "names-",
        "cell5-", "file-",  "clip-",     "lab-",   "lecturer-"};
    for (const auto& fact : PageFacts(Page())) {
        const std::string& key = fact.first;
        EXPECT_TRUE(std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) {
            return key.rfind(p, 0) == 0;
        })) << key;
    }
}

}  // namespace
