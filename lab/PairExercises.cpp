// Exercises 1 and 2: the hypercube as the window starts it, then a few keys, drawn in a pair of
// projections: which pair drew this picture, and where one vertex goes through a pair.
#include <algorithm>
#include <cmath>

#include "lab/LabText.h"
#include "model/Controls.h"
#include "model/Frame.h"
#include "model/Texts.h"
#include "projection/ProjectionKinds.h"

namespace {

// Distractors offered beside the right pair in a multiple choice.
constexpr int kPairDistractors = 3;
// A picture whose ends lie farther out than this is not drawn for a task.
constexpr int kFarthestPixel = 4 * kTaskPictureWidth;
constexpr int kTries = 1000;
constexpr int kTaskVertex = 0;
constexpr double kCoordinateTolerance = 0.5;  // pixels, in 4D and after the first stage
constexpr double kDenominatorTolerance = 0.001;
constexpr double kPixelTolerance = 1;

constexpr TextId kGroup4D = TextId::lab_group_4d;
constexpr TextId kGroupStage1 = TextId::lab_group_after_3d;
constexpr TextId kGroupPixel = TextId::lab_group_pixel;

// The picture of the figure under a pair, as the viewer draws it.
std::vector<PixelLine> Segments(const CFigure& figure, const ProjectionPair& pair) {
    return FigureUnder(figure, pair).contents.drawing.Lines();
}

bool Drawable(std::span<const PixelLine> lines) {
    for (const PixelLine& line : lines) {
        for (const int v : {line.x1, line.y1, line.x2, line.y2}) {
            if (v < -kFarthestPixel || v > kFarthestPixel) {
                return false;
            }
        }
    }
    return true;
}

ProjectionPair RandomPair(LabRandom& random) {
    const std::vector<ProjectionItem> of3D = ProjectionItems3D();
    const std::vector<ProjectionItem> of2D = ProjectionItems2D();
    return {of3D[static_cast<std::size_t>(random.Below(static_cast<int>(of3D.size())))].kind,
            of2D[static_cast<std::size_t>(random.Below(static_cast<int>(of2D.size())))].kind};
}

std::vector<ProjectionPair> EveryPair() {
    std::vector<ProjectionPair> pairs;
    for (const ProjectionItem& a : ProjectionItems3D()) {
        for (const ProjectionItem& b : ProjectionItems2D()) {
            pairs.push_back({a.kind, b.kind});
        }
    }
    return pairs;
}

void ApplyKeys(CFigure& figure, std::span<const int> keys) {
    for (const int key : keys) {
        ApplyKey(figure, key);
    }
}

std::string StartText(std::span<const int> keys) {
    return Filled(TextId::lab_pair_start, {{"move", StartUpMoveText()}, {"keys", KeyNames(keys)}});
}

}  // namespace

// ---- 1. Which pair drew this picture? --------------------------------------------------------

Task MakePairTask(LabRandom& random, CFigure& figure) {
    Task task;
    const std::vector<int> keys = RandomKeys(random, 3, 5);
    ApplyKeys(figure, keys);
    task.viewerKeys = keys;
    const std::vector<PixelLine> plain = Segments(figure, {1, 1});
    ProjectionPair target{1, 1};
    for (int i = 0; i < kTries; ++i) {
        target = RandomPair(random);
        task.picture = Segments(figure, target);
        if (task.picture != plain && Drawable(task.picture)) {
            break;
        }
    }
    std::vector<std::vector<PixelLine>> offered{task.picture};
    task.choices.push_back(PairText(target));
    for (int i = 0; i < kTries && static_cast<int>(offered.size()) <= kPairDistractors; ++i) {
        const ProjectionPair other = RandomPair(random);
        const std::vector<PixelLine> lines = Segments(figure, other);
        if (std::find(offered.begin(), offered.end(), lines) == offered.end()) {
            offered.push_back(lines);
            task.choices.push_back(PairText(other));
        }
    }
    // The right pair at a place of its own among the choices.
    const int place = random.Below(static_cast<int>(task.choices.size()));
    std::swap(task.choices[0], task.choices[static_cast<std::size_t>(place)]);
    task.rightChoices = {place};
    std::vector<std::string> right;
    for (const ProjectionPair& pair : EveryPair()) {
        if (Segments(figure, pair) == task.picture) {
            task.rightPairs.push_back(pair);
            right.push_back(PairText(pair));
        }
    }
    task.statement = Filled(TextId::lab_pair_statement, {{"start", StartText(keys)}});
    task.answer =
        Filled(right.size() == 1 ? TextId::lab_pair_answer_one : TextId::lab_pair_answer_any,
               {{"pairs", Join(right, "; ")}});
    task.solution = {
        Filled(TextId::lab_pair_step_start,
               {{"move", StartUpMoveText()}, {"keys", KeyNames(keys)}}),
        Filled(TextId::lab_pair_step_drawn,
               {{"pair", PairText(target)}, {"count", std::to_string(task.picture.size())}}),
        Filled(TextId::lab_pair_step_same, {{"pairs", Join(right, "; ")}}),
    };
    return task;
}

Verdict CheckPairTask(const Task& task, std::span<const std::string> answers) {
    Verdict verdict;
    const auto code = [&](std::size_t i) -> std::optional<int> {
        const std::optional<double> value =
            i < answers.size() ? ParseStudentNumber(answers[i]) : std::nullopt;
        if (!value || *value != std::floor(*value) || std::fabs(*value) > 1000) {
            return std::nullopt;
        }
        return static_cast<int>(*value);
    };
    const std::optional<int> proj3D = code(0);
    const std::optional<int> proj2D = code(1);
    if (!proj3D || !proj2D) {
        verdict.text = Text(TextId::lab_pair_choose_both);
        return verdict;
    }
    const ProjectionPair pair{*proj3D, *proj2D};
    const auto has = [&](auto test) {
        return std::any_of(task.rightPairs.begin(), task.rightPairs.end(), test);
    };
    if (has([&](const ProjectionPair& p) { return p == pair; })) {
        verdict.outcome = Outcome::kRight;
        verdict.text = Text(TextId::lab_pair_right);
        return verdict;
    }
    verdict.outcome = Outcome::kWrong;
    verdict.text = Text(TextId::lab_pair_wrong) + PairText(pair) + Text(TextId::lab_pair_wrong_end);
    const bool first =
        has([&](const ProjectionPair& p) { return p.proj3DKind == pair.proj3DKind; });
    const bool second =
        has([&](const ProjectionPair& p) { return p.proj2DKind == pair.proj2DKind; });
    verdict.hint = first    ? Text(TextId::lab_pair_hint_2d)
                   : second ? Text(TextId::lab_pair_hint_3d)
                            : Text(TextId::lab_pair_hint_both);
    return verdict;
}

// ---- 2. Where does a vertex go? --------------------------------------------------------------

Task MakeVertexTask(LabRandom& random, CFigure& figure) {
    Task task;
    const Point4D start = figure.m_vertices[kTaskVertex];
    const Point4D startCentre = figure.m_center;
    const std::vector<int> keys = RandomKeys(random, 2, 4);
    task.solution.push_back(
        Filled(TextId::lab_vertex_step_start, {{"move", StartUpMoveText()},
                                               {"vertex", std::to_string(kTaskVertex)},
                                               {"point", FormatPoint4(start, 3)},
                                               {"centre", FormatPoint4(startCentre, 3)}}));
    for (const int key : keys) {
        ApplyKey(figure, key);
        task.solution.push_back(Filled(TextId::lab_vertex_step_key,
                                       {{"key", FindKeyByCode(key)->name},
                                        {"point", FormatPoint4(figure.m_vertices[kTaskVertex], 3)},
                                        {"centre", FormatPoint4(figure.m_center, 3)}}));
    }
    // A pair in which the vertex lies in front of every singular plane and inside the picture.
    ProjectionPair pair{1, 1};
    Projection projection;
    for (int i = 0; i < kTries; ++i) {
        pair = RandomPair(random);
        projection = figure.Projected(pair.proj3DKind, pair.proj2DKind);
        const Point4D& p3 = projection.proj3D[kTaskVertex];
        const Point4D& p2 = projection.proj2D[kTaskVertex];
        const PixelPoint pixel = VertexPixel(p2, figure.m_center);
        if (p3.w > 0 && p2.w > 0 && pixel.x >= 0 && pixel.x < kTaskPictureWidth && pixel.y >= 0 &&
            pixel.y < kTaskPictureHeight) {
            break;
        }
    }
    const Point4D& vertex = figure.m_vertices[kTaskVertex];
    const Point4D& p3 = projection.proj3D[kTaskVertex];
    const Point4D& p2 = projection.proj2D[kTaskVertex];
    const PixelPoint pixel = VertexPixel(p2, figure.m_center);
    task.fields = {
        {"x", vertex.x, kCoordinateTolerance, 3},
        {"y", vertex.y, kCoordinateTolerance, 3},
        {"z", vertex.z, kCoordinateTolerance, 3},
        {"q", vertex.q, kCoordinateTolerance, 3},
        {"X", p3.x, kCoordinateTolerance, 3},
        {"Y", p3.y, kCoordinateTolerance, 3},
        {"Z", p3.z, kCoordinateTolerance, 3},
        {"W′", p3.w, kDenominatorTolerance, 4},
        {Text(TextId::lab_field_pixel_x), static_cast<double>(pixel.x), kPixelTolerance, 0},
        {Text(TextId::lab_field_pixel_y), static_cast<double>(pixel.y), kPixelTolerance, 0},
    };
    task.groups = {{Text(kGroup4D), 0, 4}, {Text(kGroupStage1), 4, 4}, {Text(kGroupPixel), 8, 2}};
    task.statement = Filled(TextId::lab_vertex_statement, {{"start", StartText(keys)},
                                                           {"vertex", std::to_string(kTaskVertex)},
                                                           {"point", FormatPoint4(start, 0)},
                                                           {"centre", FormatPoint4(startCentre, 0)},
                                                           {"pair", PairText(pair)}});
    task.solution.push_back(
        Filled(TextId::lab_vertex_step_3d,
               {{"item", ItemPath(ProjectionItems3D(), pair.proj3DKind)},
                {"tuple", FormatTuple(std::vector<double>{p3.x, p3.y, p3.z}, 3)},
                {"w", FormatNumber(p3.w, 4)}}));
    task.solution.push_back(Filled(TextId::lab_vertex_step_2d,
                                   {{"item", ItemPath(ProjectionItems2D(), pair.proj2DKind)},
                                    {"tuple", FormatTuple(std::vector<double>{p2.x, p2.y}, 3)}}));
    task.solution.push_back(
        Filled(TextId::lab_vertex_step_pixel,
               {{"x", std::to_string(pixel.x)}, {"y", std::to_string(pixel.y)}}));
    task.answer = FieldsText(task) + ".";
    return task;
}

Verdict CheckVertexTask(const Task& task, std::span<const std::string> answers) {
    return CheckFields(task, answers, FirstWrongField);
}
