// Exercise 6: clipping an edge at the vanishing plane: the parameter t at which the edge crosses
// W′ = ε of a central 4D-to-3D projection, and where the point kept is drawn.
#include "lab/LabText.h"
#include "model/Controls.h"
#include "model/Texts.h"
#include "projection/ProjectionKinds.h"

namespace {

constexpr int kCentralKinds[] = {8, 9, 10};
constexpr int kFlatKinds[] = {1, 2, 3, 4, 5, 6};  // no second division
constexpr double kEpsilons[] = {0.05, 0.1, 0.2};
constexpr double kDenominatorTolerance = 0.001;
constexpr double kParameterTolerance = 0.001;
constexpr double kPixelTolerance = 1;
constexpr int kTries = 100;

template <typename Item, std::size_t n>
Item Pick(LabRandom& random, const Item (&items)[n]) {
    return items[random.Below(static_cast<int>(n))];
}

Point4D Centred(const CFigure& figure, int k) {
    const Point4D& p = figure.m_vertices[k];
    return {p.x - figure.m_center.x, p.y - figure.m_center.y, p.z - figure.m_center.z,
            p.q - figure.m_center.q, p.w};
}

Point4D Through(const ProjectionKind& kind, const Point4D& point) {
    Point4D out{0, 0, 0, 0, 1};
    kind.project(ProjectionArrays{&point, &out, 1}, kind.args);
    return out;
}

struct Edge {
    int from;
    int to;
};

// The edges, lower end first, with one end in front of W′ = ε and the other behind it.
std::vector<Edge> CrossingEdges(const CFigure& figure, const ProjectionKind& kind, double epsilon) {
    std::vector<Edge> edges;
    for (int j = 0; j < figure.m_vertexCount; ++j) {
        for (int i = j + 1; i < figure.m_vertexCount; ++i) {
            if (figure.m_adjacency[j][i] != 1) {
                continue;
            }
            const bool frontJ = Through(kind, Centred(figure, j)).w >= epsilon;
            const bool frontI = Through(kind, Centred(figure, i)).w >= epsilon;
            if (frontJ != frontI) {
                edges.push_back({j, i});
            }
        }
    }
    return edges;
}

}  // namespace

Task MakeClipTask(LabRandom& random, CFigure& figure) {
    Task task;
    std::vector<int> keys = RandomKeys(random, 0, 2);
    const ProjectionKind& first = *FindKind(Proj3DKinds(), Pick(random, kCentralKinds));
    const ProjectionKind& second = *FindKind(Proj2DKinds(), Pick(random, kFlatKinds));
    const double epsilon = Pick(random, kEpsilons);
    for (const int key : keys) {
        ApplyKey(figure, key);
    }
    std::vector<Edge> edges = CrossingEdges(figure, first, epsilon);
    for (int i = 0; i < kTries && edges.empty(); ++i) {
        // Rarely no edge crosses after the keys: one more key, until one does.
        keys.push_back(RandomKeys(random, 1, 1)[0]);
        ApplyKey(figure, keys.back());
        edges = CrossingEdges(figure, first, epsilon);
    }
    const Edge edge = edges[static_cast<std::size_t>(random.Below(static_cast<int>(edges.size())))];
    const Point4D a = Centred(figure, edge.from);
    const Point4D b = Centred(figure, edge.to);
    const double wa = Through(first, a).w;
    const double wb = Through(first, b).w;
    const double t = (epsilon - wa) / (wb - wa);
    const Point4D cut{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z),
                      a.q + t * (b.q - a.q), a.w + t * (b.w - a.w)};
    const Point4D in3D = Through(first, cut);
    const Point4D in2D = Through(second, in3D);
    const PixelPoint pixel = VertexPixel(in2D, figure.m_center);
    const std::string from = std::to_string(edge.from);
    const std::string to = std::to_string(edge.to);
    task.fields = {
        {Filled(TextId::lab_clip_field_w, {{"vertex", from}}), wa, kDenominatorTolerance, 4},
        {Filled(TextId::lab_clip_field_w, {{"vertex", to}}), wb, kDenominatorTolerance, 4},
        {"t", t, kParameterTolerance, 4},
        {Text(TextId::lab_field_pixel_x), static_cast<double>(pixel.x), kPixelTolerance, 0},
        {Text(TextId::lab_field_pixel_y), static_cast<double>(pixel.y), kPixelTolerance, 0},
    };
    task.groups = {{Text(TextId::lab_group_ends), 0, 2},
                   {"t", 2, 1},
                   {Text(TextId::lab_group_kept_point), 3, 2}};
    const ProjectionPair pair{first.code, second.code};
    task.statement = Filled(
        TextId::lab_clip_statement,
        {{"move", StartUpMoveText()},
         {"keys", keys.empty() ? "" : Filled(TextId::lab_clip_keys, {{"keys", KeyNames(keys)}})},
         {"pair", PairText(pair)},
         {"from", from},
         {"a", FormatPoint4(a, 3)},
         {"to", to},
         {"b", FormatPoint4(b, 3)},
         {"centre", FormatPoint4(figure.m_center, 3)},
         {"epsilon", FormatNumber(epsilon, 2)}});
    task.solution = {
        Filled(TextId::lab_clip_step_w, {{"code", std::to_string(first.code)},
                                         {"from", from},
                                         {"wa", FormatNumber(wa, 4)},
                                         {"to", to},
                                         {"wb", FormatNumber(wb, 4)}}),
        Filled(TextId::lab_clip_step_t, {{"t", FormatNumber(t, 4)}}),
        Filled(TextId::lab_clip_step_point,
               {{"p", FormatPoint4(cut, 3)},
                {"tuple", FormatTuple(std::vector<double>{in3D.x, in3D.y, in3D.z}, 3)}}),
        Filled(TextId::lab_clip_step_pixel,
               {{"x", std::to_string(pixel.x)}, {"y", std::to_string(pixel.y)}}),
    };
    task.answer = FieldsText(task) + ".";
    return task;
}

Verdict CheckClipTask(const Task& task, std::span<const std::string> answers) {
    return CheckFields(task, answers, FirstWrongField);
}
