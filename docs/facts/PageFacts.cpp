#include "docs/facts/PageFacts.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "docs/clip/VanishingPlaneClip.h"
#include "figure/FigureFile.h"
#include "figure/FigureFiles.h"
#include "figure/FigureForm.h"
#include "lab/Lab.h"
#include "model/FigureChoices.h"
#include "model/FrontEnd.h"
#include "model/KindCaptions.h"
#include "model/StatusTexts.h"
#include "model/Texts.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"
#include "render/ContactSheet.h"
#include "render/RenderOptions.h"
#include "render/RenderScene.h"

namespace pagefacts {

namespace {

namespace fs = std::filesystem;

const char* const kAxes[] = {"x", "y", "z", "q"};

void Require(bool holds, const std::string& what) {
    if (!holds) {
        throw FactError(what);
    }
}

// The scene of the files with the pair, built as quadrel-render builds it; the figure is the
// model's hypercube slot.
void Build(CViewerModel& model, const SceneDescription& scene) {
    Require(BuildScene(scene, model) == 0, "the scene of " + scene.vertexFile + " is not built");
}

// A new folder under the system's temporary folder for a few files, removed at the end.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "quadrel-facts-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "no temporary folder could be made");
        m_path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path file = m_path / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    fs::path m_path;
};

// The bits of a point, for an equality exact to the last bit.
std::array<std::uint64_t, 5> BitsOf(const Point4D& point) {
    return std::bit_cast<std::array<std::uint64_t, 5>>(point);
}

// The kind codes of a stage in its menu's order, the central ones or the others.
std::vector<int> MenuKinds(ProjectionStage stage, bool central) {
    const std::span<const ProjectionKind> kinds =
        stage == ProjectionStage::k3D ? Proj3DKinds() : Proj2DKinds();
    std::vector<int> codes;
    for (const int code : MenuKindCodes(stage)) {
        if (IsCentral(kinds, code) == central) {
            codes.push_back(code);
        }
    }
    return codes;
}

const Point4D& Out(const Projected& p, bool is3D) {
    return is3D ? p.in3D : p.in2D;
}

// ---- The contact sheet and the singular plane
// ----------------------------------------------------

// How many of the sheet's 99 pictures carry each note under them.
Facts SheetFacts() {
    CViewerModel model;
    Build(model, SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, 1, 1});
    const ContactSheet sheet = BuildContactSheet(model, 280, 220);
    std::map<std::string, int> notes;
    for (const SheetCell& cell : sheet.cells) {
        ++notes[cell.caption.size() == 3 ? cell.caption[2] : ""];
    }
    const RenderOptions defaults;
    return {{"sheet-on", std::to_string(notes[Text(kOnSingularPlaneNote)])},
            {"sheet-behind", std::to_string(notes[Text(kBehindSingularPlaneNote)])},
            {"sheet-cell", std::to_string(defaults.cellWidth) + "&nbsp;×&nbsp;" +
                               std::to_string(defaults.cellHeight)},
            {"sheet-caption", std::to_string(kCaptionHeight)},
            {"sheet-width", std::to_string(sheet.width)},
            {"sheet-height", std::to_string(sheet.height)}};
}

// The singular-plane table's cell of a pair: the smallest W' (two decimals; «—» where neither step
// divides, so that there is none) and the cell's class: front, on, behind or none.
void AddSingularCell(int code3D, int code2D, double smallest, Facts& facts) {
    const bool divides =
        FamilyOf(true, code3D) == "central3d" || FamilyOf(false, code2D) == "central2d";
    const std::string pair = std::to_string(code3D) + "-" + std::to_string(code2D);
    facts["singular-" + pair] = divides ? Russian(smallest, 2) : "—";
    facts["singular-kind-" + pair] = !divides        ? "none"
                                     : smallest > 0  ? "front"
                                     : smallest == 0 ? "on"
                                                     : "behind";
}

// The menus' kinds and their pairs; the pairs in which the shipped tesseract reaches the singular
// plane, of them those in which it only touches it and those in which vertices go behind.
Facts SingularFacts() {
    const std::vector<int> codes3D = MenuKindCodes(ProjectionStage::k3D);
    const std::vector<int> codes2D = MenuKindCodes(ProjectionStage::k2D);
    int on = 0;
    int behind = 0;
    Facts facts;
    for (int code3D : codes3D) {
        for (int code2D : codes2D) {
            const double smallest = SmallestDenominatorOf(TesseractVertices(), code3D, code2D);
            on += smallest == 0;
            behind += smallest < 0;
            AddSingularCell(code3D, code2D, smallest, facts);
        }
    }
    facts.insert({{"menu-kinds-3d", std::to_string(codes3D.size())},
                  {"menu-kinds-2d", std::to_string(codes2D.size())},
                  {"menu-pairs", std::to_string(codes3D.size() * codes2D.size())},
                  {"singular-count", std::to_string(on + behind)},
                  {"singular-on-count", std::to_string(on)},
                  {"singular-behind-count", std::to_string(behind)}});
    return facts;
}

// The pairs in which the page's smaller tesseract reaches the plane, and the same at half size.
Facts SmallTesseractFacts() {
    int reaching = 0;
    int halfReaching = 0;
    int centralPairs = 0;
    std::string pairs;
    for (int code3D : MenuKindCodes(ProjectionStage::k3D)) {
        for (int code2D : MenuKindCodes(ProjectionStage::k2D)) {
            centralPairs +=
                FamilyOf(true, code3D) == "central3d" && FamilyOf(false, code2D) == "central2d";
            if (SmallestDenominatorOf(SmallTesseractVertices(), code3D, code2D) <= 0) {
                ++reaching;
                pairs += (pairs.empty() ? "" : ", ") + std::to_string(code3D) + "/" +
                         std::to_string(code2D);
            }
            CViewerModel halfModel;
            Build(halfModel,
                  SceneDescription{
                      SmallTesseractVertices(), TesseractMatrix(), {}, 0, code3D, code2D});
            CFigure& half = halfModel.Current();
            half.Scale(0.5, 0.5, 0.5, 0.5);
            NullSurface surface;
            half.DrawFigure(surface);
            halfReaching += SmallestDenominator(half) <= 0;
        }
    }
    return {{"small-singular-count", std::to_string(reaching)},
            {"small-pairs", pairs},
            {"small-central-pairs", std::to_string(centralPairs)},
            {"small-half-count", std::to_string(halfReaching)}};
}

// ---- Axes ------------------------------------------------------------------------------------

// How long and which way each unit axis comes out of every kind that is not central, and the
// sum of the squared lengths of the orthogonal ones.
Facts AxisFacts() {
    Facts facts;
    for (const auto& [stage, codes, name] :
         {std::tuple{ProjectionStage::k3D, MenuKinds(ProjectionStage::k3D, false),
                     std::string("3d")},
          std::tuple{ProjectionStage::k2D, MenuKinds(ProjectionStage::k2D, false),
                     std::string("2d")}}) {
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
    return facts;
}

// The four axonometric kinds of the first step: the largest group of equal lengths (the
// textbook's count), the number of distinct lengths (the page's), and the items whose menu name
// both counts give.
Facts NameFacts() {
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
    return facts;
}

// The screen images of the four axes in the rotation pictures' pair and in two others, and the
// smallest angle between two of them.
Facts PairFacts() {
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
    return facts;
}

// ---- The drawing standard's axonometries -----------------------------------------------------

const double kStandardAlpha = std::asin(std::sqrt(2.0) / 4);
const double kStandardBeta = std::asin(1.0 / 3);

// The standard's dimetry as the program's own two rotations give it, and the standard's
// axonometries beside the program's kinds of the second step.
Facts StandardFacts() {
    Facts facts{{"gost-alpha", Russian(kStandardAlpha, 4)},
                {"gost-beta", Russian(kStandardBeta, 4)}};
    const std::vector<std::vector<double>> standard = StandardDimetryImages();
    for (int axis = 0; axis < 3; ++axis) {
        facts[std::string("gost-len-") + kAxes[axis]] = Russian(Length(standard[axis]), 3);
    }
    const std::vector<std::vector<double>> iso = AxisImages(ProjectionStage::k2D, 2);
    const std::vector<std::vector<double>> dim = AxisImages(ProjectionStage::k2D, 3);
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
    // x and y long, z short; as rays the long axis x points the other way.
    const double longs = 180 - AngleBetweenLines(standard[0], standard[1]);
    const double shortAndLong = 180 - AngleBetweenLines(standard[0], standard[2]);
    facts["gost-dim-long"] = DegreesMinutes(longs, 1);
    facts["gost-dim-short"] = DegreesMinutes(shortAndLong, 1);
    facts["gost-dim-x-angle"] = DegreesMinutes(longs - 90, 1);
    facts["gost-dim-y-angle"] = DegreesMinutes(shortAndLong - 90, 1);
    facts["gost-dim-ray-xy"] = DegreesMinutes(AngleBetweenRays(standard[0], standard[1]), 0);
    facts["gost-dim-ray-xz"] = DegreesMinutes(AngleBetweenRays(standard[0], standard[2]), 0);
    facts["gost-dim-ray-yz"] = DegreesMinutes(AngleBetweenRays(standard[1], standard[2]), 0);
    return facts;
}

// ---- Central kinds -----------------------------------------------------------------------------

// The gradient's length of a stage's denominator, affine in the point.
double DenominatorGradient(const CentralStage& stage) {
    const double atCentre = stage.Denominator(Along(0, 0));
    double gradient = 0;
    for (int axis = 0; axis < stage.dimensions(); ++axis) {
        const double g = (stage.Denominator(Along(axis, 100)) - atCentre) / 100;
        gradient += g * g;
    }
    return std::sqrt(gradient);
}

// Each central kind's eye, the distance of its singular plane from the centre and its vanishing
// points.
Facts EyeFacts() {
    Facts facts;
    for (const CentralStage& stage : CentralStages()) {
        facts["eye-" + stage.Key()] = ShortVector(First(stage.Eye(), stage.dimensions()), 3);
        facts["eye-dist-" + stage.Key()] =
            Russian(stage.Denominator(Along(0, 0)) / DenominatorGradient(stage), 1);
        // A vanishing point: where the lines along an axis meet, seen from far along it.
        for (int axis = 0; axis < stage.dimensions(); ++axis) {
            Point4D far{10, 20, 30, 40, 1};
            At(far, axis) += 1e12;
            const std::vector<double> image = stage.Image(far);
            facts["eye-vp-" + stage.Key() + "-" + kAxes[axis]] =
                Length(image) > 1e6 ? "—" : ShortVector(image, 1);
        }
    }
    return facts;
}

struct Picture {
    const char* name;
    bool small;  // the page's smaller tesseract, else the shipped one
    int code3D;
    int code2D;
    bool showsDirections;  // the page names where its vertices at infinity really go
};

const Picture kPictures[] = {
    {"p3d-7", false, 7, 3, false},     {"p3d-8", false, 8, 3, false},
    {"p3d-9", false, 9, 3, false},     {"p3d-10", false, 10, 3, false},
    {"p2d-7", false, 1, 7, false},     {"p2d-8", false, 1, 8, false},
    {"p2d-9", false, 1, 9, false},     {"sing-8-1", false, 8, 1, true},
    {"sing-10-1", false, 10, 1, true}, {"small-10-1", true, 10, 1, false},
    {"sing-7-7", false, 7, 7, false},  {"small-7-7", true, 7, 7, false},
};

std::string Sign(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "−∞" : "+∞";
}

// Where the vertices at infinity of a picture go on the plane and in 3D.
void AddDirections(const CFigure& figure, const std::string& key, Facts& facts) {
    std::map<std::string, int> directions;  // on the plane: the signs of X and Y
    std::multiset<std::string> directions3D;
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const Point4D& in3D = figure.m_proj3D[k];
        if (std::min(in3D.w, figure.m_proj2D[k].w) == 0) {
            ++directions["(" + Sign(figure.m_proj2D[k].x) + "; " + Sign(figure.m_proj2D[k].y) +
                         ")"];
            directions3D.insert("(" + Sign(in3D.x) + "; " + Sign(in3D.y) + "; " + Sign(in3D.z) +
                                ")");
        }
    }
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

// The page's pictures of central kinds: how many vertices at infinity and behind.
void AddPicture(const Picture& picture, Facts& facts) {
    CViewerModel model;
    Build(model, SceneDescription{picture.small ? SmallTesseractVertices() : TesseractVertices(),
                                  TesseractMatrix(),
                                  {},
                                  0,
                                  picture.code3D,
                                  picture.code2D});
    const CFigure& figure = model.Current();
    int atInfinity = 0;
    int behind = 0;
    // Where the 3D points of the tesseract's vertices lie: with the orthographic first step two
    // vertices share each corner of the cube.
    std::set<std::array<double, 3>> infinityPoints;
    std::set<std::array<double, 3>> behindPoints;
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const double w = std::min(figure.m_proj3D[k].w, figure.m_proj2D[k].w);
        const Point4D& in3D = figure.m_proj3D[k];
        atInfinity += w == 0;
        behind += w < 0;
        if (w <= 0) {
            (w == 0 ? infinityPoints : behindPoints).insert({in3D.x, in3D.y, in3D.z});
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
        AddDirections(figure, key, facts);
    }
}

Facts PictureFacts() {
    Facts facts;
    for (const Picture& picture : kPictures) {
        AddPicture(picture, facts);
    }
    facts["pic-pixel"] = Russian(ToPixel(INFINITY), 0);
    // The single step of each 3D central kind on the shipped tesseract.
    for (int code : MenuKinds(ProjectionStage::k3D, true)) {
        facts["pic-least-3d-" + std::to_string(code)] =
            Short(SmallestDenominatorOf(TesseractVertices(), code, 1), 2);
    }
    // How far behind the plane the four-point kind's least vertex lies, and the three-point
    // kind's nearest vertex in front, against its least behind.
    facts["pic-behind-dist-3d-10"] = Short(-SmallestDenominatorOf(TesseractVertices(), 10, 1) /
                                               DenominatorGradient(CentralStage{true, 10}),
                                           1);
    CViewerModel threePointModel;
    Build(threePointModel, SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, 9, 1});
    const CFigure& threePoint = threePointModel.Current();
    double nearestInFront = INFINITY;
    for (int k = 0; k < threePoint.m_vertexCount; ++k) {
        if (threePoint.m_proj3D[k].w > 0) {
            nearestInFront = std::min(nearestInFront, threePoint.m_proj3D[k].w);
        }
    }
    facts["pic-front-3d-9"] = Short(nearestInFront, 2);
    return facts;
}

// The lines of the pair 10/1 that clipping at W' = epsilon keeps, cuts and drops, by the
// program's W' of their ends.
Facts ClipFacts() {
    CViewerModel model;
    Build(model, SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, 10, 1});
    const CFigure& figure = model.Current();
    int lines = 0;
    int kept = 0;
    int cut = 0;
    for (int column = 0; column < figure.m_vertexCount; ++column) {
        for (int row = 0; row < figure.m_vertexCount; ++row) {
            if (figure.m_adjacency[row][column] == 1) {
                const int inFront = (figure.m_proj3D[row].w >= kPageClipEpsilon ? 1 : 0) +
                                    (figure.m_proj3D[column].w >= kPageClipEpsilon ? 1 : 0);
                ++lines;
                kept += inFront == 2;
                cut += inFront == 1;
            }
        }
    }
    return {{"clip-epsilon", Short(kPageClipEpsilon, 3)},
            {"clip-lines", std::to_string(lines)},
            {"clip-kept", std::to_string(kept)},
            {"clip-cut", std::to_string(cut)},
            {"clip-dropped", std::to_string(lines - kept - cut)}};
}

// Vertex 7 through the pair 7/7: the program's double division against the single perspective
// of the page's two matrices multiplied.
Facts TwiceFacts(const std::string& page) {
    CViewerModel model;
    Build(model, SceneDescription{TesseractVertices(), TesseractMatrix(), {}, 0, 7, 7});
    const CFigure& figure = model.Current();
    const std::vector<PageMatrix> matrices = PageMatrices(page);
    const PageMatrix* first = MatrixOf(matrices, "central3d");
    const PageMatrix* second = MatrixOf(matrices, "central2d");
    Require(first != nullptr && second != nullptr, "the page has no central matrices");
    const auto single = [&](int k) {
        const Point4D& m = figure.m_vertices[k];
        const Point4D& c = figure.m_center;
        const std::vector<double> h1 =
            Apply(*first, Symbols("central3d", FindKind(Proj3DKinds(), 7)->args),
                  {m.x - c.x, m.y - c.y, m.z - c.z, m.q - c.q, m.w});
        return Apply(*second, Symbols("central2d", FindKind(Proj2DKinds(), 7)->args),
                     {h1[0], h1[1], h1[2], h1[4]});
    };
    int behind = 0;
    int singleZero = 0;
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        behind += figure.m_proj2D[k].w < 0;
        singleZero += single(k).back() == 0;
    }
    // Vertex 3 is vertex 7's neighbour, with z = −50.
    const std::vector<double> h7 = single(7);
    return {{"twice-program", Short(figure.m_proj2D[7].x, 1)},
            {"twice-single", Short(h7[0] / h7.back(), 1)},
            {"twice-neighbour-w2", Short(figure.m_proj2D[3].w, 2)},
            {"twice-neighbour-single", Short(single(3).back(), 2)},
            {"twice-behind", std::to_string(behind)},
            {"twice-single-zero", std::to_string(singleZero)}};
}

// ---- Key steps and the scenario --------------------------------------------------------------

// The dimension of the space that a sequence of key steps leaves fixed about the centre.
int FixedDimension(const std::vector<int>& keys) {
    CFigure figure;
    Load(figure, TesseractVertices(), TesseractMatrix());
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
Facts FixedFacts() {
    return {{"fixed-a", FixedSetName(FixedDimension({'A'}))},
            {"fixed-a-s", FixedSetName(FixedDimension({'A', 'S'}))},
            {"fixed-a-num8", FixedSetName(FixedDimension({'A', kVkNumpad0 + 8}))}};
}

struct ScenarioCycle {
    int ticks = 0;  // the resting tick at its end included
    int turnsAboutXY = 0;
};

// The first two cycles of the scenario from a start, as the core's scenario step runs them; a
// cycle ends with the resting tick, the one that turns nothing.
std::vector<ScenarioCycle> FirstScenarioCycles() {
    CFigure figure;
    Load(figure, TesseractVertices(), TesseractMatrix());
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

// The scenario's step and schedule, its cycles, and its pace: the viewer asks for a 1 ms period,
// and its window timers never come faster than the floor.
Facts ScenarioFacts() {
    const std::vector<ScenarioCycle> cycles = FirstScenarioCycles();
    const int perSecond = 1000 / kScenarioTickMs;
    Facts facts{{"scenario-step", Russian(kScenarioRotationStep, 9)},
                {"scenario-rest", std::to_string(ScenarioSchedule().back().endTick)}};
    // The schedule's bands, each as the ticks it turns: «0–499».
    for (std::size_t i = 0; i < ScenarioSchedule().size(); ++i) {
        const ScenarioBand& band = ScenarioSchedule()[i];
        facts["scenario-band-" + std::to_string(i)] =
            std::to_string(band.firstTick) + "–" + std::to_string(band.endTick - 1);
    }
    // The bands after the first: XZ's, and the others', which are all as long.
    const auto length = [](const ScenarioBand& band) { return band.endTick - band.firstTick; };
    std::set<int> otherLengths;
    for (const ScenarioBand& band : ScenarioSchedule().subspan(2)) {
        otherLengths.insert(length(band));
    }
    Require(otherLengths.size() == 1, "the scenario's last bands differ in length");
    facts.insert(
        {{"scenario-xz-ticks", std::to_string(length(ScenarioSchedule()[1]))},
         {"scenario-other-ticks", std::to_string(*otherLengths.begin())},
         {"scenario-first-ticks", std::to_string(cycles[0].ticks)},
         {"scenario-first-xy", std::to_string(cycles[0].turnsAboutXY)},
         {"scenario-later-ticks", std::to_string(cycles[1].ticks)},
         {"scenario-later-xy", std::to_string(cycles[1].turnsAboutXY)},
         {"timer-period-ms", std::to_string(kScenarioPeriodMs)},
         {"timer-floor-ms", std::to_string(kTimerFloorMs)},
         {"timer-per-second", std::to_string(perSecond)},
         {"timer-later-seconds", Short(static_cast<double>(cycles[1].ticks) / perSecond, 2)}});
    return facts;
}

// Each pair of the page's key table: the sign of its first and second step; the turn's step, the
// move's, the stretch's and the shrink's; the start-up move.
Facts KeyFacts(const std::string& page) {
    std::set<std::string> turnFirst;
    std::set<std::string> turnSecond;
    std::set<std::string> moveFirst;
    std::set<std::string> moveSecond;
    const auto signedText = [](double value) { return (value > 0 ? "+" : "") + Short(value, 2); };
    for (const std::vector<std::string>& names : KeyTableNames(page)) {
        if (names.size() != 2 || names[0] == "PgUp") {
            continue;
        }
        const KeyAction* first = FindKeyByName(names[0].c_str());
        const KeyAction* second = FindKeyByName(names[1].c_str());
        Require(first != nullptr && second != nullptr,
                "the key table names an unknown key: " + names[0] + " " + names[1]);
        CFigure figure;
        Load(figure, TesseractVertices(), TesseractMatrix());
        ApplyKey(figure, first->virtualKey);
        const bool turns =
            figure.m_lastAction >= kActionRotateXY && figure.m_lastAction <= kActionRotateZQ;
        const double a = SignedStep(*first);
        const double b = SignedStep(*second);
        if (turns) {
            turnFirst.insert(a > 0 ? "+шаг" : "−шаг");
            turnSecond.insert(b > 0 ? "+шаг" : "−шаг");
        } else {
            moveFirst.insert(signedText(a));
            moveSecond.insert(signedText(b));
        }
    }
    for (const std::set<std::string>* signs : {&turnFirst, &turnSecond, &moveFirst, &moveSecond}) {
        Require(signs->size() == 1, "the key table's pairs do not step alike");
    }
    const KeyAction* stretch = FindKeyByName("PgUp");
    const KeyAction* shrink = FindKeyByName("PgDn");
    Require(stretch != nullptr && shrink != nullptr, "no PgUp or PgDn in the key table");
    const auto degrees = [](double radians) {
        return std::to_string(std::lround(radians * 180 / std::numbers::pi));
    };
    return {{"keys-turn-step", "5&nbsp;×&nbsp;" + Russian(kScenarioRotationStep, 9)},
            {"keys-turn-degrees", degrees(kKeyRotationStep)},
            {"scenario-step-degrees", degrees(kScenarioRotationStep)},
            {"keys-turn-first", *turnFirst.begin()},
            {"keys-turn-second", *turnSecond.begin()},
            {"keys-move-first", *moveFirst.begin()},
            {"keys-move-second", *moveSecond.begin()},
            {"keys-move-step", Short(kMoveStep, 2)},
            {"keys-start-up-move", ShortVector({kStartUpMove[0], kStartUpMove[1]}, 2)},
            {"keys-stretch", Short(stretch->args[0], 2)},
            {"keys-shrink", Short(shrink->args[0], 2)}};
}

// The status bar's text after a key, as the window shows it.
std::string StatusAfter(const std::string& keyName) {
    const KeyAction* action = FindKeyByName(keyName.c_str());
    Require(action != nullptr, "no key " + keyName + " in the key table");
    CFigure figure;
    Load(figure, TesseractVertices(), TesseractMatrix());
    ApplyKey(figure, action->virtualKey);
    return ActionText(figure.m_lastAction);
}

// The status bar's text of each row of the page's key table (status-of-KEY, KEY the row's first
// key; PgDn's too, which its row names beside PgUp's); the reflections' names in the keys window
// (dialog 103's line of names, in the keys' order X, Y, Z, P), and the space that P's status text
// names with its letters in another order.
Facts KeyStatusFacts(const std::string& page) {
    Facts facts;
    for (const std::vector<std::string>& names : KeyTableNames(page)) {
        Require(!names.empty(), "a row of the key table names no key");
        facts["status-of-" + names[0]] = StatusAfter(names[0]);
        if (names[0] == "PgUp") {
            facts["status-of-" + names[1]] = StatusAfter(names[1]);
        }
    }
    std::istringstream windowNames(Text(TextId::dialog_reflect_names));
    for (const char* key : {"x", "y", "z", "p"}) {
        std::string windowName;
        Require(static_cast<bool>(windowNames >> windowName),
                "the keys window names fewer than four reflections");
        facts[std::string("reflect-window-") + key] = windowName;
    }
    const std::string reflectXYZ = StatusAfter("p");
    facts["reflect-status-space-p"] = reflectXYZ.substr(reflectXYZ.rfind(' ') + 1);
    return facts;
}

// The constants of the kinds as the kind tables write them (the shortest decimal that reads back
// as the same double, the minus sign U+2212): arg-3d-CODE-I, arg-2d-CODE-I for each argument the
// kind's formula reads. The oblique kinds pass one factor in every place, stated once.
std::string Literal(double value) {
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    const std::string literal(text, written.ptr);
    return literal.front() == '-' ? "−" + literal.substr(1) : literal;
}

Facts KindArgumentFacts() {
    struct Formula {
        ProjectionFormula project;
        int arguments;
    };
    static const Formula kStated[] = {{Axono3D, 3}, {Oblique3D, 1}, {Central3D, 4},
                                      {Axono2D, 2}, {Oblique2D, 1}, {Central2D, 3}};
    Facts facts;
    for (const auto& [kinds, stage] : {std::pair{Proj3DKinds(), std::string("3d")},
                                       std::pair{Proj2DKinds(), std::string("2d")}}) {
        for (const ProjectionKind& kind : kinds) {
            for (const Formula& formula : kStated) {
                if (kind.project != formula.project) {
                    continue;
                }
                if (formula.arguments == 1) {
                    Require(kind.args[1] == kind.args[0],
                            "an oblique kind's factors differ: " + std::to_string(kind.code));
                }
                for (int i = 0; i < formula.arguments; ++i) {
                    facts["arg-" + stage + "-" + std::to_string(kind.code) + "-" +
                          std::to_string(i)] = Literal(kind.args[i]);
                }
            }
        }
    }
    return facts;
}

// The one factor that every central kind gives the coordinates it weighs (the others' are 0).
double CentralFactor() {
    std::set<double> factors;
    for (const auto& [kinds, central] :
         {std::pair{Proj3DKinds(), &Central3D}, std::pair{Proj2DKinds(), &Central2D}}) {
        for (const ProjectionKind& kind : kinds) {
            for (const double arg : kind.args) {
                if (kind.project == central && arg != 0) {
                    factors.insert(arg);
                }
            }
        }
    }
    Require(factors.size() == 1, "the central kinds weigh their coordinates differently");
    return *factors.begin();
}

// The central kinds' factor, and the sum of the weighed coordinates on their singular plane.
Facts CentralFactorFacts() {
    return {{"central-factor", Short(CentralFactor(), 2)},
            {"central-plane-sum", Short(-1 / CentralFactor(), 2)}};
}

// The shipped tesseract and the page's smaller one: the edge, the vertices' distance from the
// centre along each axis; the shipped one's vertices from the origin, their number, and where the
// start-up move puts its centre.
Facts TesseractFacts() {
    Facts facts;
    for (const auto& [file, name] : {std::pair{TesseractVertices(), std::string("tesseract")},
                                     std::pair{SmallTesseractVertices(), std::string("small")}}) {
        CFigure figure;
        Load(figure, file, TesseractMatrix());
        const Point4D& c = figure.m_center;
        std::set<double> offsets;
        for (int k = 0; k < figure.m_vertexCount; ++k) {
            for (int axis = 0; axis < 4; ++axis) {
                offsets.insert(std::abs(At(figure.m_vertices[k], axis) - At(c, axis)));
            }
        }
        Require(offsets.size() == 1, "the " + name + " is not a tesseract about its centre");
        const double half = *offsets.begin();
        facts[name + "-half"] = Short(half, 2);
        if (name == "tesseract") {
            // A central kind's step from its vertex of all -half: 1 - half * factor for each
            // coordinate it weighs.
            facts["central-half-step"] = Short(half * CentralFactor(), 2);
        }
        facts[name + "-edge"] = Short(2 * half, 2);
        if (name == "tesseract") {
            std::string vertices;
            for (int axis = 0; axis < 4; ++axis) {
                const double centre = At(c, axis);
                vertices += (axis == 0 ? "(" : "; ") + (centre == 0 ? "" : Short(centre, 2) + " ") +
                            "±" + (centre == 0 ? "" : " ") + Short(half, 2);
            }
            facts["tesseract-vertices"] = vertices + ")";
            facts["tesseract-vertex-count"] = std::to_string(figure.m_vertexCount);
            facts["tesseract-start-up-centre"] =
                ShortVector({c.x + kStartUpMove[0], c.y + kStartUpMove[1]}, 2);
            facts["tesseract-start-up-centre-4d"] =
                ShortVector({c.x + kStartUpMove[0], c.y + kStartUpMove[1], c.z, c.q}, 2);
        }
    }
    return facts;
}

// The arguments that the build draws the page's pictures with (docs/CMakeLists.txt gives them to
// quadrel_page_fill), and what the captions say of them: the key's turn presses make a full turn,
// the scenario's animation is a whole cycle's turning ticks, and the still picture's ticks turn
// about XY and XZ as the schedule runs them.
Facts PictureArgumentFacts(const Facts& pictures) {
    const auto number = [&pictures](const std::string& key) {
        const auto found = pictures.find(key);
        Require(found != pictures.end(), "the build gives no picture argument " + key);
        return std::stoi(found->second);
    };
    const int presses = number("picture-turn-presses");
    const KeyAction* turn = FindKeyByName("a");
    Require(turn != nullptr, "no key a in the key table");
    Require(std::abs(presses * std::abs(SignedStep(*turn)) - 2 * std::numbers::pi) < 1e-6,
            "the turn pictures' presses are not a full turn");
    const int cycle = number("picture-cycle-ticks");
    Require(cycle == FirstScenarioCycles()[1].ticks,
            "the scenario's animation is not a whole cycle of the scenario");
    CFigure figure;
    Load(figure, TesseractVertices(), TesseractMatrix());
    std::map<int, int> turns;
    for (int step = 0, tick = 0; step < number("picture-scenario-ticks"); ++step) {
        ScenarioStep(figure, tick);
        ++turns[figure.m_lastAction];
    }
    // The turn stills' presses, written out as the page's prose says them («после шести
    // нажатий»), and the angle they turn, in whole degrees.
    static const std::map<int, std::string> kPressesWords{
        {2, "двух"}, {3, "трёх"},   {4, "четырёх"}, {5, "пяти"},    {6, "шести"},
        {7, "семи"}, {8, "восьми"}, {9, "девяти"},  {10, "десяти"}, {12, "двенадцати"}};
    const int steps = number("picture-turn-steps");
    const auto words = kPressesWords.find(steps);
    Require(words != kPressesWords.end(), "no words for " + std::to_string(steps) + " presses");
    Facts facts = pictures;
    facts["picture-turn-steps-words"] = words->second;
    facts["picture-turn-steps-degrees"] =
        std::to_string(std::lround(steps * std::abs(SignedStep(*turn)) * 180 / std::numbers::pi));
    facts["picture-scenario-xy"] = std::to_string(turns[kActionRotateXY]);
    facts["picture-scenario-xz"] = std::to_string(turns[kActionRotateXZ]);
    return facts;
}

// ---- The polytopes and a student's own files ---------------------------------------------------

Facts PolytopeFacts() {
    Facts facts;
    // The chooser's polytopes, each after the hypercube, by the name the figure pane gives it.
    // Its vertices, its edges (each drawn twice by the symmetric matrix) and its files' sizes.
    for (const FigureChoice& choice : FigureChoices().subspan(1)) {
        CFigure figure;
        Load(figure, choice.vertexFile, choice.matrixFile);
        const Point4D& c = figure.m_center;
        const std::string name = Text(choice.shownName);
        facts["polytope-centre-" + name] = ShortVector({c.x, c.y, c.z, c.q}, 2);
        int ones = 0;
        double shortest = INFINITY;
        double longest = 0;
        for (int j = 0; j < figure.m_vertexCount; ++j) {
            for (int i = 0; i < figure.m_vertexCount; ++i) {
                if (figure.m_adjacency[j][i] == 1) {
                    ++ones;
                    const Point4D& a = figure.m_vertices[j];
                    const Point4D& b = figure.m_vertices[i];
                    const double length = Length({a.x - b.x, a.y - b.y, a.z - b.z, a.q - b.q});
                    shortest = std::min(shortest, length);
                    longest = std::max(longest, length);
                }
            }
        }
        // One edge length to the hundredth, or the range of the lengths to the thousandth.
        facts["polytope-edge-" + name] = longest - shortest < 1e-9
                                             ? Short(longest, 2)
                                             : Russian(shortest, 3) + "…" + Russian(longest, 3);
        facts["polytope-vertices-" + name] = std::to_string(figure.m_vertexCount);
        facts["polytope-edges-" + name] = std::to_string(ones / 2);
        facts["polytope-bytes-" + name] =
            std::to_string(fs::file_size(FigurePath(choice.vertexFile))) + " и " +
            std::to_string(fs::file_size(FigurePath(choice.matrixFile)));
    }
    // The hypercube's files as the window names them.
    const FigureFileNames& hypercube = kFigureFiles[kHypercubeSlot];
    facts["hypercube-vertex-file"] = FigurePath(hypercube.vertexFile);
    facts["hypercube-matrix-name"] = fs::path(FigurePath(hypercube.matrixFile)).filename().string();
    // The 5-cell's two edge lengths, from its files as the loader reads them.
    const FigureChoice& fiveCell = FigureChoices()[1];
    Require(fiveCell.label == TextId::figure_cell_5,
            "the chooser's first polytope is not the 5-cell");
    CFigure cell;
    Load(cell, fiveCell.vertexFile, fiveCell.matrixFile);
    std::set<double> squares;
    for (int j = 0; j < cell.m_vertexCount; ++j) {
        for (int i = 0; i < cell.m_vertexCount; ++i) {
            if (cell.m_adjacency[j][i] == 1) {
                const Point4D& a = cell.m_vertices[j];
                const Point4D& b = cell.m_vertices[i];
                squares.insert(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) +
                               std::pow(a.z - b.z, 2) + std::pow(a.q - b.q, 2));
            }
        }
    }
    Require(squares.size() == 2, "the 5-cell's edges are not of two lengths");
    const double low = std::sqrt(*squares.begin());
    const double high = std::sqrt(*squares.rbegin());
    facts["cell5-square-low"] = Short(*squares.begin(), 0);
    facts["cell5-square-high"] = Short(*squares.rbegin(), 0);
    facts["cell5-edge-low"] = Russian(low, 3);
    facts["cell5-edge-high"] = Russian(high, 3);
    facts["cell5-edge-difference"] = Russian(high - low, 3);
    facts["cell5-edge-relative"] = Russian(100 * (high - low) / high, 3);
    return facts;
}

// The page's example files as the loader and the window take them, and the loader's limits,
// found by reading files at and beyond them.
Facts FileFacts(const std::string& page) {
    const Scratch folder;
    const std::string vertexFile = folder.Write("square.txt", PreText(page, "example-vertices"));
    const std::string matrixFile = folder.Write("squarem.txt", PreText(page, "example-matrix"));
    CFigure figure;
    Load(figure, vertexFile, matrixFile);
    CViewerModel model;
    Require(model.LoadCurrent(vertexFile.c_str(), matrixFile.c_str()) == 0,
            "the window does not load the page's example");
    const Point4D& c = figure.m_center;
    const Point4D& moved = model.Current().m_center;
    // The buffer: the last digit of a matrix of the most vertices' ones still counts after this
    // many spaces, and not after one more.
    const int most = MostVertices(false);
    int padding = 0;
    while (OnesRead(most, false, padding + 1) == most * most) {
        ++padding;
    }
    // A field of ten digits keeps its first nine.
    CFigure longField;
    Load(longField, folder.Write("long.txt", "1234567890 0 0 0 1\nx"), matrixFile);
    const std::string digits = std::to_string(static_cast<long long>(longField.m_vertices[0].x));
    // A byte-order mark before the example spoils vertex 0's x.
    CFigure marked;
    Load(marked, folder.Write("bom.txt", "\xEF\xBB\xBF" + PreText(page, "example-vertices")),
         matrixFile);
    // One vertex beyond the limit: the loader takes it and cuts the matrix, with no word.
    const int beyond = most + 1;
    return {{"file-read-limit", std::to_string(kFigureReadLimit)},
            {"file-example-vertices", std::to_string(figure.m_vertexCount)},
            {"file-example-ones", std::to_string(figure.m_edgeCount)},
            {"file-example-centre", ShortVector({c.x, c.y, c.z, c.q}, 2)},
            {"file-example-moved", ShortVector({moved.x, moved.y, moved.z, moved.q}, 2)},
            {"file-buffer", std::to_string(padding + most * most)},
            {"file-field", std::to_string(digits.size())},
            {"file-most-vertices", std::to_string(most)},
            {"file-most-spaced", std::to_string(MostVertices(true))},
            {"file-bom-x", Short(marked.m_vertices[0].x, 2)},
            {"file-example-x", Short(figure.m_vertices[0].x, 2)},
            {"file-beyond", std::to_string(beyond)},
            {"file-beyond-digits", std::to_string(beyond * beyond)},
            {"file-beyond-ones", std::to_string(OnesRead(beyond, false, 0))}};
}

// ---- The exercises and the lecturer's options --------------------------------------------------

// The tolerance of a field of an exercise's task, as the lab checks it.
std::string Tolerance(int exercise, const std::string& label) {
    const std::optional<Task> task = MakeTask(VariantCode{exercise, 0});
    Require(task.has_value(), "the lab makes no task of exercise " + std::to_string(exercise));
    for (const AnswerField& field : task->fields) {
        if (field.label == label) {
            return Short(field.tolerance, 6);
        }
    }
    throw FactError("exercise " + std::to_string(exercise) + " has no field " + label);
}

Facts LabFacts() {
    const std::span<const ExerciseKind> kinds = ExerciseKinds();
    return {{"lab-exercises",
             std::to_string(kinds.front().number) + "–" + std::to_string(kinds.back().number)},
            {"lab-variant-most", std::to_string(kVariantNumberLimit - 1)},
            {"lab-tolerance-coordinate", Tolerance(2, "x")},
            {"lab-tolerance-denominator", Tolerance(2, "W′")},
            {"lab-tolerance-pixel", Tolerance(2, "x пикселя")},
            {"lab-tolerance-angle", Tolerance(3, "α")}};
}

// The bounds and defaults of the lecturer's options, as quadrel-render's option table has them.
Facts LecturerFacts() {
    Facts facts;
    for (const char* name : {"students", "variants", "seed"}) {
        const OptionRow* row = FindOption(std::string("--") + name);
        Require(row != nullptr, std::string("quadrel-render has no --") + name);
        const std::string key = std::string("lecturer-") + name;
        facts[key + "-low"] = std::to_string(row->low);
        facts[key + "-high"] = std::to_string(row->high);
        facts[key + "-default"] = FillFacts(row->defaultValue, row);
    }
    return facts;
}

}  // namespace

// ---- Numbers as the page writes them -------------------------------------------------------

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

std::string DegreesMinutes(double degrees, int minuteDigits) {
    const double scale = std::pow(10, minuteDigits);
    const long tenths = std::lround(degrees * 60 * scale);
    const long whole = tenths / static_cast<long>(60 * scale);
    const double minutes = static_cast<double>(tenths % static_cast<long>(60 * scale)) / scale;
    const std::string text = Russian(minutes, minuteDigits);
    return std::to_string(whole) + "°" + (minutes < 10 ? "0" : "") + text + "′";
}

// ---- The core on chosen points ---------------------------------------------------------------

std::string TesseractVertices() {
    return FigurePath(kFigureFiles[kHypercubeSlot].vertexFile);
}
std::string TesseractMatrix() {
    return FigurePath(kFigureFiles[kHypercubeSlot].matrixFile);
}
std::string SmallTesseractVertices() {
    return "docs/figures/small-tesseract.txt";
}

void Load(CFigure& figure, const std::string& vertexFile, const std::string& matrixFile) {
    Require(figure.LoadFigure(vertexFile.c_str(), matrixFile.c_str()) == 0,
            "the loader refuses " + vertexFile + " and " + matrixFile);
}

std::vector<Projected> ProjectPoints(int code3D, int code2D, const std::vector<Point4D>& points) {
    CFigure figure;
    Load(figure, TesseractVertices(), TesseractMatrix());
    Require(points.size() <= static_cast<std::size_t>(figure.m_vertexCount),
            "more points than the tesseract's slots");
    // The shipped tesseract lends its slots; points beyond the given ones sit at the centre.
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

namespace {
constexpr double Point4D::*kAxisMembers[] = {&Point4D::x, &Point4D::y, &Point4D::z, &Point4D::q,
                                             &Point4D::w};
}  // namespace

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

double Length(const std::vector<double>& v) {
    double sum = 0;
    for (double c : v) {
        sum += c * c;
    }
    return std::sqrt(sum);
}

double AngleBetweenLines(const std::vector<double>& a, const std::vector<double>& b) {
    const double cosine = std::fabs(a[0] * b[0] + a[1] * b[1]) / (Length(a) * Length(b));
    return std::acos(std::min(1.0, cosine)) * 180 / std::numbers::pi;
}

double AngleBetweenRays(const std::vector<double>& a, const std::vector<double>& b) {
    const double cosine = (a[0] * b[0] + a[1] * b[1]) / (Length(a) * Length(b));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
}

std::vector<std::vector<double>> AxisImages(ProjectionStage stage, int code) {
    std::vector<Point4D> points;
    for (int axis = 0; axis < 4; ++axis) {
        points.push_back(Along(axis, 1000));
    }
    const bool is3D = stage == ProjectionStage::k3D;
    const std::vector<Projected> images = ProjectPoints(is3D ? code : 1, is3D ? 1 : code, points);
    std::vector<std::vector<double>> result;
    for (int axis = 0; axis < (is3D ? 4 : 3); ++axis) {
        const Point4D& p = Out(images[axis], is3D);
        result.push_back(is3D ? std::vector<double>{p.x / 1000, p.y / 1000, p.z / 1000}
                              : std::vector<double>{p.x / 1000, p.y / 1000});
    }
    return result;
}

std::vector<std::vector<double>> StandardDimetryImages() {
    CFigure figure;
    Load(figure, TesseractVertices(), TesseractMatrix());
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        figure.m_proj3D[k] = k < 3 ? Along(k, 1000) : Point4D{0, 0, 0, 0, 1};
    }
    const double standard[] = {kStandardAlpha, kStandardBeta};
    figure.Project2D(Axono2D, standard);
    std::vector<std::vector<double>> images;
    for (int axis = 0; axis < 3; ++axis) {
        images.push_back({figure.m_proj2D[axis].x / 1000, figure.m_proj2D[axis].y / 1000});
    }
    return images;
}

double SmallestDenominatorOf(const std::string& vertexFile, int code3D, int code2D) {
    CViewerModel model;
    Build(model, SceneDescription{vertexFile, TesseractMatrix(), {}, 0, code3D, code2D});
    return SmallestDenominator(model.Current());
}

std::string FamilyOf(bool is3D, int code) {
    static const std::map<int, std::string> families{
        {1, "ortho"},   {2, "axono"},   {3, "axono"},    {4, "axono"},
        {20, "axono"},  {5, "oblique"}, {6, "oblique"},  {7, "central"},
        {8, "central"}, {9, "central"}, {10, "central"},
    };
    const auto family = families.find(code);
    Require(family != families.end(), "no matrix family for kind " + std::to_string(code));
    return family->second + (is3D ? "3d" : "2d");
}

double CentralStage::Denominator(const Point4D& point) const {
    return Out(ProjectPoints(is3D ? code : 1, is3D ? 1 : code, {point})[0], is3D).w;
}

std::vector<double> CentralStage::Image(const Point4D& point) const {
    return First(Out(ProjectPoints(is3D ? code : 1, is3D ? 1 : code, {point})[0], is3D), kept());
}

Point4D CentralStage::Eye() const {
    const int last = dimensions() - 1;
    const double atCentre = Denominator(Along(0, 0));
    const double slope = Denominator(Along(last, 1)) - atCentre;
    return Along(last, -atCentre / slope);
}

std::vector<CentralStage> CentralStages() {
    std::vector<CentralStage> stages;
    for (int code : MenuKinds(ProjectionStage::k3D, true)) {
        stages.push_back({true, code});
    }
    for (int code : MenuKinds(ProjectionStage::k2D, true)) {
        stages.push_back({false, code});
    }
    return stages;
}

// ---- The page's own text ---------------------------------------------------------------------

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

const PageMatrix* MatrixOf(const std::vector<PageMatrix>& matrices, const std::string& family) {
    for (const PageMatrix& matrix : matrices) {
        if (matrix.family == family) {
            return &matrix;
        }
    }
    return nullptr;
}

namespace {

std::string UnknownFactor(const std::string& factor, const std::string& entry) {
    std::string what = "unknown factor \"";
    what += factor;
    what += "\" in \"";
    what += entry;
    return what + "\"";
}

// The value of one entry, a product such as "−sin β·sin γ" or "kx" or "1".
double EntryValue(const std::string& entry, const std::map<std::string, double>& symbols) {
    std::string text = entry;
    double value = 1;
    if (text.rfind("−", 0) == 0) {
        value = -1;
        text.erase(0, std::string("−").size());
    }
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = text.find("·", begin);
        const std::string factor = text.substr(begin, end == std::string::npos ? end : end - begin);
        const auto symbol = symbols.find(factor);
        if (symbol != symbols.end()) {
            value *= symbol->second;
        } else {
            if (factor != "0" && factor != "1") {
                throw FactError(UnknownFactor(factor, entry));
            }
            value *= factor == "1";
        }
        if (end == std::string::npos) {
            break;
        }
        begin = end + std::string("·").size();
    }
    return value;
}

}  // namespace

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
        Require(row.size() == column.size(), "a row of the matrix " + matrix.family +
                                                 " does not fit a column of " +
                                                 std::to_string(column.size()));
        double sum = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            sum += EntryValue(row[i], symbols) * column[i];
        }
        result.push_back(sum);
    }
    return result;
}

std::string PreText(const std::string& page, const std::string& id) {
    const std::string open = "<pre id=\"" + id + "\">";
    const std::size_t begin = page.find(open);
    Require(begin != std::string::npos, "no <pre id=\"" + id + "\">");
    const std::size_t text = begin + open.size();
    return page.substr(text, page.find("</pre>", text) - text);
}

std::vector<std::vector<std::string>> KeyTableNames(const std::string& page) {
    const std::size_t begin = page.find("id=\"key-table\"");
    Require(begin != std::string::npos, "no key table");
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

double SignedStep(const KeyAction& key) {
    double step = 0;
    for (double arg : key.args) {
        step += arg;
    }
    return step;
}

int OnesRead(int n, bool spaced, int padding) {
    const Scratch folder;
    std::string vertices;
    for (int k = 0; k < n; ++k) {
        vertices += "0 0 0 0 1\n";
    }
    std::string matrix(static_cast<std::size_t>(padding), ' ');
    for (int k = 0; k < n * n; ++k) {
        matrix += spaced ? "1 " : "1";
    }
    CFigure figure;
    Load(figure, folder.Write("v.txt", vertices + "x"), folder.Write("m.txt", matrix));
    return figure.m_edgeCount;
}

int MostVertices(bool spaced) {
    int n = 1;
    while (OnesRead(n + 1, spaced, 0) == (n + 1) * (n + 1)) {
        ++n;
    }
    return n;
}

// ---- The page ----------------------------------------------------------------------------------

Facts ComputePageFacts(const std::string& page, const Facts& pictures) {
    Facts facts = PictureArgumentFacts(pictures);
    for (const Facts& part :
         {SheetFacts(),     SingularFacts(),     SmallTesseractFacts(), AxisFacts(),
          NameFacts(),      PairFacts(),         StandardFacts(),       EyeFacts(),
          PictureFacts(),   ClipFacts(),         TwiceFacts(page),      FixedFacts(),
          ScenarioFacts(),  KeyFacts(page),      PolytopeFacts(),       FileFacts(page),
          LabFacts(),       LecturerFacts(),     KeyStatusFacts(page),  KindArgumentFacts(),
          TesseractFacts(), CentralFactorFacts()}) {
        facts.insert(part.begin(), part.end());
    }
    return facts;
}

namespace {
const std::regex& FactElement() {
    static const std::regex element(R"re(data-fact="([^"]+)"[^>]*>([^<]*)<)re");
    return element;
}
// A start tag whose attributes hold blanks {KEY}, and such a blank.
const std::regex& MarkedTag() {
    static const std::regex tag(R"re(<[^<>]*\sdata-fact-attr[\s>=][^<>]*>)re");
    return tag;
}
const std::regex& Blank() {
    static const std::regex blank(R"re(\{([a-z0-9-]+)\})re");
    return blank;
}

// `text` with each blank {KEY} replaced by its fact.
std::string FillBlanks(const std::string& text, const Facts& facts) {
    std::string filled;
    std::size_t copied = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), Blank());
         it != std::sregex_iterator(); ++it) {
        const auto fact = facts.find((*it)[1]);
        Require(fact != facts.end(), "the core has no fact " + (*it)[1].str());
        const auto at = static_cast<std::size_t>(it->position());
        filled += text.substr(copied, at - copied) + fact->second;
        copied = at + static_cast<std::size_t>(it->length());
    }
    return filled + text.substr(copied);
}

// The element texts of the page filled.
std::string FillElements(const std::string& page, const Facts& facts) {
    std::string filled;
    std::size_t copied = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), FactElement());
         it != std::sregex_iterator(); ++it) {
        const auto fact = facts.find((*it)[1]);
        Require(fact != facts.end(), "the core has no fact " + (*it)[1].str());
        const auto text = static_cast<std::size_t>(it->position(2));
        filled += page.substr(copied, text - copied) + fact->second;
        copied = text + static_cast<std::size_t>(it->length(2));
    }
    return filled + page.substr(copied);
}
}  // namespace

std::vector<std::pair<std::string, std::string>> FactElements(const std::string& page) {
    std::vector<std::pair<std::string, std::string>> elements;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), FactElement());
         it != std::sregex_iterator(); ++it) {
        elements.emplace_back((*it)[1], (*it)[2]);
    }
    return elements;
}

std::vector<std::string> AttributeFactKeys(const std::string& page) {
    std::vector<std::string> keys;
    for (auto tag = std::sregex_iterator(page.begin(), page.end(), MarkedTag());
         tag != std::sregex_iterator(); ++tag) {
        const std::string text = tag->str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), Blank());
             it != std::sregex_iterator(); ++it) {
            keys.push_back((*it)[1]);
        }
    }
    return keys;
}

std::string FillPageFacts(const std::string& page, const Facts& facts) {
    const std::string elements = FillElements(page, facts);
    std::string filled;
    std::size_t copied = 0;
    for (auto it = std::sregex_iterator(elements.begin(), elements.end(), MarkedTag());
         it != std::sregex_iterator(); ++it) {
        const auto at = static_cast<std::size_t>(it->position());
        filled += elements.substr(copied, at - copied) + FillBlanks(it->str(), facts);
        copied = at + static_cast<std::size_t>(it->length());
    }
    return filled + elements.substr(copied);
}

Facts FactsOfSettings(const std::vector<std::string>& settings) {
    Facts facts;
    for (const std::string& setting : settings) {
        const std::size_t equals = setting.find('=');
        Require(equals != std::string::npos && equals > 0, "not KEY=VALUE: " + setting);
        facts[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    return facts;
}

}  // namespace pagefacts
