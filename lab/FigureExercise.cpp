// Exercise 7: write a figure's two files, checked by the core's own loader: the vertex set and
// the edge set, whatever their order.
#include <algorithm>
#include <cmath>
#include <set>

#include "lab/LabText.h"
#include "model/Texts.h"

namespace {

constexpr double kVertexTolerance = 0.5;
constexpr char kAxisNames[] = "XYZQ";

struct Shape {
    TextId name;
    int axes;  // coordinate axes the figure spans
};
constexpr Shape kShapes[] = {
    {TextId::lab_figure_square, 2},
    {TextId::lab_figure_cube, 3},
    {TextId::lab_figure_prism, 3},
    {TextId::lab_figure_pyramid, 3},
};

double& Coordinate(Point4D& point, int axis) {
    double* const coordinates[] = {&point.x, &point.y, &point.z, &point.q};
    return *coordinates[axis];
}

// The corner and three axes; a point at (a, b, c) steps of `side` along them.
struct Frame {
    Point4D corner;
    int axis[3];
    double side;
    Point4D At(double a, double b, double c) const {
        Point4D p = corner;
        Coordinate(p, axis[0]) += a * side;
        Coordinate(p, axis[1]) += b * side;
        Coordinate(p, axis[2]) += c * side;
        return p;
    }
};

void Square(const Frame& f, Task& task) {
    task.vertices = {f.At(0, 0, 0), f.At(1, 0, 0), f.At(1, 1, 0), f.At(0, 1, 0)};
    task.edges = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
}

void Cube(const Frame& f, Task& task) {
    for (int k = 0; k < 8; ++k) {
        task.vertices.push_back(f.At(k & 1, (k >> 1) & 1, (k >> 2) & 1));
    }
    for (int k = 0; k < 8; ++k) {
        for (const int bit : {1, 2, 4}) {
            if ((k & bit) == 0) {
                task.edges.emplace_back(k, k | bit);
            }
        }
    }
}

void Prism(const Frame& f, Task& task) {
    task.vertices = {f.At(0, 0, 0), f.At(1, 0, 0), f.At(0, 1, 0),
                     f.At(0, 0, 1), f.At(1, 0, 1), f.At(0, 1, 1)};
    task.edges = {{0, 1}, {1, 2}, {0, 2}, {3, 4}, {4, 5}, {3, 5}, {0, 3}, {1, 4}, {2, 5}};
}

void Pyramid(const Frame& f, Task& task) {
    task.vertices = {f.At(0, 0, 0), f.At(1, 0, 0), f.At(1, 1, 0), f.At(0, 1, 0), f.At(0.5, 0.5, 1)};
    task.edges = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}};
}

void (*const kBuilders[])(const Frame&, Task&) = {Square, Cube, Prism, Pyramid};

std::string AxisName(int axis) {
    return std::string(1, kAxisNames[axis]);
}

// The vertex file as the loader reads it: integers in ASCII (the loader's atoi knows no «−»).
std::string VertexFileText(const Task& task) {
    std::string text;
    for (const Point4D& p : task.vertices) {
        for (const double value : {p.x, p.y, p.z, p.q}) {
            text += std::to_string(static_cast<long>(value)) + " ";
        }
        text += "1\n";
    }
    return text + "x";
}

// The index of the task's vertex at `p`, or -1.
int VertexAt(const Task& task, const Point4D& p) {
    for (std::size_t k = 0; k < task.vertices.size(); ++k) {
        const Point4D& v = task.vertices[k];
        if (std::fabs(v.x - p.x) <= kVertexTolerance && std::fabs(v.y - p.y) <= kVertexTolerance &&
            std::fabs(v.z - p.z) <= kVertexTolerance && std::fabs(v.q - p.q) <= kVertexTolerance) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

}  // namespace

Task MakeFigureTask(LabRandom& random, CFigure& /*figure*/) {
    Task task;
    const int shape = random.Below(static_cast<int>(std::size(kShapes)));
    int axes[4] = {0, 1, 2, 3};
    for (int i = 3; i > 0; --i) {
        std::swap(axes[i], axes[random.Below(i + 1)]);
    }
    Frame frame{{static_cast<double>(random.Between(5, 30) * 10),
                 static_cast<double>(random.Between(5, 30) * 10),
                 static_cast<double>(random.Between(-5, 5) * 10),
                 static_cast<double>(random.Between(-5, 5) * 10), 1},
                {axes[0], axes[1], axes[2]},
                static_cast<double>(random.Between(2, 8) * 20)};
    kBuilders[shape](frame, task);
    const std::string side = FormatNumber(frame.side, 0);
    const std::string corner = FormatPoint4(frame.corner, 0);
    const std::string plane = AxisName(axes[0]) + AxisName(axes[1]);
    const std::string third = AxisName(axes[2]);
    constexpr TextId kDescriptions[] = {
        TextId::lab_figure_square_shape,
        TextId::lab_figure_cube_shape,
        TextId::lab_figure_prism_shape,
        TextId::lab_figure_pyramid_shape,
    };
    const std::string description = Filled(kDescriptions[shape], {{"side", side},
                                                                  {"plane", plane},
                                                                  {"corner", corner},
                                                                  {"first", AxisName(axes[0])},
                                                                  {"second", AxisName(axes[1])},
                                                                  {"third", third}});
    task.statement = Filled(TextId::lab_figure_statement,
                            {{"shape", Text(kShapes[shape].name)}, {"description", description}});
    std::vector<std::string> edgeTexts;
    for (const auto& [a, b] : task.edges) {
        edgeTexts.push_back(std::to_string(a) + "–" + std::to_string(b));
    }
    task.solution = {
        Filled(TextId::lab_figure_step_vertices,
               {{"count", std::to_string(task.vertices.size())}, {"lines", VertexFileText(task)}}),
        Filled(TextId::lab_figure_step_edges,
               {{"count", std::to_string(task.edges.size())}, {"edges", Join(edgeTexts, ", ")}}),
    };
    task.answer = Filled(TextId::lab_figure_answer,
                         {{"lines", VertexFileText(task)}, {"edges", Join(edgeTexts, ", ")}});
    return task;
}

Verdict CheckFigureTask(const Task& task, std::span<const std::string> answers) {
    Verdict verdict;
    CFigure figure;
    if (answers.size() < 2 || answers[0].empty() || answers[1].empty() ||
        figure.LoadFigure(answers[0].c_str(), answers[1].c_str()) != 0) {
        verdict.text = Text(TextId::lab_figure_load_both);
        return verdict;
    }
    std::vector<std::string> faults;
    std::vector<int> found(static_cast<std::size_t>(figure.m_vertexCount), -1);
    std::vector<bool> matched(task.vertices.size(), false);
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const int at = VertexAt(task, figure.m_vertices[k]);
        if (at < 0 || matched[static_cast<std::size_t>(at)]) {
            faults.push_back(Text(TextId::lab_figure_extra_vertex) +
                             FormatPoint4(figure.m_vertices[k], 0));
        } else {
            matched[static_cast<std::size_t>(at)] = true;
            found[static_cast<std::size_t>(k)] = at;
        }
    }
    for (std::size_t k = 0; k < task.vertices.size(); ++k) {
        if (!matched[k]) {
            faults.push_back(Text(TextId::lab_figure_missing_vertex) +
                             FormatPoint4(task.vertices[k], 0));
        }
    }
    std::set<std::pair<int, int>> edges;
    for (int j = 0; j < figure.m_vertexCount; ++j) {
        for (int i = 0; i < figure.m_vertexCount; ++i) {
            if (figure.m_adjacency[j][i] != 1) {
                continue;
            }
            if (i == j) {
                faults.push_back(Text(TextId::lab_figure_diagonal) + std::to_string(j + 1));
            } else if (found[static_cast<std::size_t>(i)] >= 0 &&
                       found[static_cast<std::size_t>(j)] >= 0) {
                const int a = found[static_cast<std::size_t>(j)];
                const int b = found[static_cast<std::size_t>(i)];
                edges.insert({std::min(a, b), std::max(a, b)});
            }
        }
    }
    const std::set<std::pair<int, int>> wanted(task.edges.begin(), task.edges.end());
    for (const auto& [a, b] : edges) {
        if (wanted.count({a, b}) == 0) {
            faults.push_back(Text(TextId::lab_figure_extra_edge) +
                             FormatPoint4(task.vertices[a], 0) + " – " +
                             FormatPoint4(task.vertices[b], 0));
        }
    }
    for (const auto& [a, b] : wanted) {
        if (edges.count({a, b}) == 0 && matched[a] && matched[b]) {
            faults.push_back(Text(TextId::lab_figure_missing_edge) +
                             FormatPoint4(task.vertices[a], 0) + " – " +
                             FormatPoint4(task.vertices[b], 0));
        }
    }
    verdict.outcome = faults.empty() ? Outcome::kRight : Outcome::kWrong;
    verdict.text = faults.empty() ? Text(TextId::lab_figure_right)
                                  : Text(TextId::lab_figure_wrong) + std::to_string(faults.size());
    verdict.hint = faults.empty() ? "" : faults.front();
    return verdict;
}
