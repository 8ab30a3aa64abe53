#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "docs/clip/VanishingPlaneClip.h"
#include "lab/Lab.h"
#include "model/Controls.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "projection/ProjectionKinds.h"

namespace {

Task TaskOf(const char* code) {
    const std::optional<VariantCode> parsed = ParseVariantCode(code);
    EXPECT_TRUE(parsed) << code;
    std::optional<Task> task = MakeTask(parsed.value_or(VariantCode{1, 0}));
    EXPECT_TRUE(task) << code;
    return task.value_or(Task{});
}

Verdict Check(const Task& task, const std::vector<std::string>& answers) {
    return CheckAnswer(task, answers);
}

// The keys a statement names after «клавиши», by the key table's names.
std::vector<int> KeysOf(const std::string& statement) {
    const std::size_t from = statement.find("клавиши ") + std::string("клавиши ").size();
    const std::string list = statement.substr(from, statement.find_first_of(".;", from) - from);
    std::vector<int> keys;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t comma = std::min(list.find(", ", start), list.size());
        const KeyAction* key = FindKeyByName(list.substr(start, comma - start).c_str());
        EXPECT_NE(key, nullptr) << list;
        keys.push_back(key == nullptr ? 0 : key->virtualKey);
        start = comma + 2;
    }
    return keys;
}

// The number after «name = » in a text, written with a decimal comma.
double NumberAfter(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + " = ");
    EXPECT_NE(at, std::string::npos) << name << " in " << text;
    std::smatch match;
    const std::string rest = text.substr(at + name.size() + 3);
    EXPECT_TRUE(std::regex_search(rest, match, std::regex("^[0-9]+,[0-9]+"))) << rest;
    return ParseStudentNumber(match.str()).value_or(NAN);
}

}  // namespace

TEST(VariantCodes, ParseStrictly) {
    struct Case {
        const char* text;
        bool valid;
        int exercise = 0;
        int number = 0;
    };
    const Case cases[] = {
        {"2-4817", true, 2, 4817},
        {"1-0", true, 1, 0},
        {"3-999999", true, 3, 999999},
        {"3-1000000", false},
        {"2-04817", false},
        {"02-4817", false},
        {"2 -4817", false},
        {"2-4817 ", false},
        {"2–4817", false},
        {"2-+4817", false},
        {"2--4817", false},
        {"99-1", false},
        {"0-1", false},
        {"-4817", false},
        {"2-", false},
        {"2-0x10", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const std::optional<VariantCode> code = ParseVariantCode(c.text);
        EXPECT_EQ(code.has_value(), c.valid) << c.text;
        if (code && c.valid) {
            EXPECT_EQ(*code, (VariantCode{c.exercise, c.number})) << c.text;
            EXPECT_EQ(FormatVariantCode(*code), c.text);
        }
    }
}

TEST(StudentNumbers, ReadAsWritten) {
    struct Case {
        const char* text;
        bool valid;
        double value = 0;
    };
    const Case cases[] = {
        {"0,5", true, 0.5},
        {"0.5", true, 0.5},
        {"−1,25", true, -1.25},
        {"-1.25", true, -1.25},
        {" 12 ", true, 12},
        {"1 234,5", true, 1234.5},
        {"− 3", true, -3},
        {"1\u00a0000", true, 1000},
        {",5", true, 0.5},
        {"7.", true, 7},
        {"0.78539816339744830962", true, 0.78539816339744830962},
        {"0x10", false},
        {"0b11", false},
        {"0o7", false},
        {"1e3", false},
        {"+5", false},
        {"1,2,3", false},
        {"1.2.3", false},
        {"", false},
        {" ", false},
        {"−", false},
        {"--1", false},
        {"1-", false},
        {"inf", false},
        {"nan", false},
        {"½", false},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = ParseStudentNumber(c.text);
        EXPECT_EQ(value.has_value(), c.valid) << c.text;
        if (value && c.valid) {
            EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
        }
    }
}

// splitmix64's published first outputs for the seed 0; the lab's variants stand on them.
TEST(LabGenerator, IsSplitMix64) {
    LabRandom random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafu);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4u);
    EXPECT_EQ(random.Next(), 0x06c45d188009454fu);
}

TEST(LabGenerator, OneCodeOneTaskEachCodeItsOwn) {
    const Task a = TaskOf("2-4817");
    const Task b = TaskOf("2-4817");
    EXPECT_EQ(a.statement, b.statement);
    EXPECT_EQ(a.answer, b.answer);
    EXPECT_NE(TaskOf("2-4818").statement, a.statement);
    // Seeds give sheets of their own, and a seed always the same sheet.
    EXPECT_EQ(SeededVariant(2, 7, 3), SeededVariant(2, 7, 3));
    EXPECT_NE(SeededVariant(2, 7, 3), SeededVariant(2, 8, 3));
    // A class's variants follow that sequence, no code twice.
    const std::vector<VariantCode> codes = SeededVariants(3, 7, 200);
    ASSERT_EQ(codes.size(), 200u);
    EXPECT_EQ(codes[0], SeededVariant(3, 7, 0));
    EXPECT_EQ(codes[1], SeededVariant(3, 7, 1));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(std::count(codes.begin(), codes.end(), codes[i]), 1) << i;
    }
}

// Exercise 1: the window's own model, driven by the statement's keys and the menu items of each
// right pair, draws the task's picture; a check accepts exactly those pairs.
TEST(PairExercise, RightPairsAreThoseTheWindowDrawsAlike) {
    for (const char* code : {"1-0", "1-4817", "1-31", "1-999999"}) {
        const Task task = TaskOf(code);
        ASSERT_FALSE(task.rightPairs.empty()) << code;
        ASSERT_EQ(task.rightChoices.size(), 1u);
        for (const ProjectionPair& pair : task.rightPairs) {
            CViewerModel window;
            window.StartUp();
            EXPECT_EQ(task.viewerKeys, KeysOf(task.statement)) << code;
            for (const int key : task.viewerKeys) {
                window.PressKey(key);
            }
            window.RunCommand(FindProjectionRow(ProjectionStage::k3D, pair.proj3DKind)->commandId);
            window.RunCommand(FindProjectionRow(ProjectionStage::k2D, pair.proj2DKind)->commandId);
            EXPECT_EQ(window.Frame().drawing.Lines(), task.picture) << code;
            const Verdict verdict =
                Check(task, {std::to_string(pair.proj3DKind), std::to_string(pair.proj2DKind)});
            EXPECT_EQ(verdict.outcome, Outcome::kRight) << code;
            EXPECT_NE(task.answer.find(std::to_string(pair.proj3DKind) + " и " +
                                       std::to_string(pair.proj2DKind)),
                      std::string::npos);
        }
    }
}

TEST(PairExercise, HintNamesTheWrongStage) {
    const Task task = TaskOf("1-4817");  // drawn by 7 and 7 alone
    ASSERT_EQ(task.rightPairs, (std::vector<ProjectionPair>{{7, 7}}));
    const Verdict second = Check(task, {"7", "1"});
    EXPECT_EQ(second.outcome, Outcome::kWrong);
    EXPECT_NE(second.hint.find("неверна проекция на 2D"), std::string::npos) << second.hint;
    const Verdict first = Check(task, {"8", "7"});
    EXPECT_NE(first.hint.find("неверна проекция на 3D"), std::string::npos) << first.hint;
    EXPECT_NE(Check(task, {"1", "1"}).hint.find("обе"), std::string::npos);
    EXPECT_EQ(Check(task, {"7", ""}).outcome, Outcome::kIncomplete);
    EXPECT_EQ(Check(task, {"7,5", "7"}).outcome, Outcome::kIncomplete);
}

// Exercise 2 against the formulas worked out here term by term: the axonometry with the
// constants of code 20, then the one-point central projection of the plane (code 7).
TEST(VertexExercise, AnswerMatchesTheFormulasByHand) {
    const Task task = TaskOf("2-4817");  // keys Left, Down; pair 20 and 7
    ASSERT_NE(task.statement.find("Left, Down"), std::string::npos) << task.statement;
    ASSERT_NE(task.statement.find("коды 20 и 7"), std::string::npos) << task.statement;
    // Vertex 0 (100, 100, -50, -50) moved by (150, 50), then 10 left and 10 down.
    const double x = 240 - 290;
    const double y = 160 - 210;
    const double z = -50;
    const double q = -50;
    const double a = 0.52359878;
    const double b = 0.46364761;
    const double g = 0.4205343;
    const double X = ((x * std::cos(g) - y * std::sin(b) * std::sin(g)) +
                      z * std::sin(a) * std::cos(b) * std::sin(g)) -
                     q * std::cos(a) * std::cos(b) * std::sin(g);
    const double Y =
        (z * std::sin(a) * std::sin(b) + y * std::cos(b)) - q * std::cos(a) * std::sin(b);
    const double Z = q * std::sin(a) + z * std::cos(a);
    const double W = 1 + 0.01 * Z;
    const double expected[] = {
        240, 160, -50, -50, X, Y, Z, 1, std::trunc(290 + X / W), std::trunc(Y / W + 210)};
    ASSERT_EQ(task.fields.size(), std::size(expected));
    for (std::size_t i = 0; i < task.fields.size(); ++i) {
        EXPECT_NEAR(task.fields[i].value, expected[i], 1e-9) << task.fields[i].label;
    }
}

TEST(VertexExercise, CoordinatesAndPixelAreCheckedEachOnItsOwn) {
    const Task task = TaskOf("2-4817");
    // Right coordinates, a wrong pixel, the stage left out.
    const Verdict verdict =
        Check(task, {"240", "160,2", "−50", "-50", "", "", "", "", "197", "94"});
    EXPECT_EQ(verdict.outcome, Outcome::kWrong);
    ASSERT_EQ(verdict.groups.size(), 3u);
    EXPECT_EQ(verdict.groups[0].outcome, Outcome::kRight);
    EXPECT_EQ(verdict.groups[1].outcome, Outcome::kIncomplete);
    EXPECT_EQ(verdict.groups[2].outcome, Outcome::kWrong);
    EXPECT_NE(verdict.hint.find("x пикселя"), std::string::npos) << verdict.hint;
    EXPECT_EQ(verdict.hint.find("y пикселя"), std::string::npos) << verdict.hint;
    // The pixel alone, right at the tolerance's edge.
    EXPECT_EQ(Check(task, {"", "", "", "", "", "", "", "", "196", "93"}).outcome, Outcome::kRight);
    // A wrong coordinate is named; half a field is not an answer.
    EXPECT_NE(Check(task, {"240", "150", "-50", "-50"}).hint.find(" y"), std::string::npos);
    EXPECT_EQ(Check(task, {"240", "", "-50", "-50"}).outcome, Outcome::kIncomplete);
    EXPECT_EQ(Check(task, {"0x10", "160", "-50", "-50"}).outcome, Outcome::kIncomplete);
    // A text that is not a number beside a right group is not a right answer.
    EXPECT_EQ(Check(task, {"0x10", "160", "-50", "-50", "", "", "", "", "196", "93"}).outcome,
              Outcome::kIncomplete);
}

// Every task of exercise 2 asks for a vertex in front of the singular planes and inside the
// picture.
TEST(VertexExercise, VertexInFrontAndInsideThePicture) {
    for (int n = 0; n < 300; ++n) {
        const std::optional<Task> task = MakeTask({2, n * 3331});
        ASSERT_TRUE(task);
        EXPECT_GT(task->fields[7].value, 0) << n;
        EXPECT_NE(task->statement.find("коды"), std::string::npos);
        const double px = task->fields[8].value;
        const double py = task->fields[9].value;
        EXPECT_TRUE(px >= 0 && px < kTaskPictureWidth && py >= 0 && py < kTaskPictureHeight)
            << n << ": " << px << ", " << py;
    }
}

// Exercise 3: α and β found back from the statement's lengths by the inverse formulas.
TEST(AnglesExercise, AnglesFollowFromTheLengths) {
    for (const char* code : {"3-0", "3-4817", "3-999999", "3-123456"}) {
        const Task task = TaskOf(code);
        const double lx = NumberAfter(task.statement, "|x|");
        const double ly = NumberAfter(task.statement, "|y|");
        const double lz = NumberAfter(task.statement, "|z|");
        const double cosGamma2 = lx * lx;
        const double beta = std::asin(std::sqrt((1 - ly * ly) / cosGamma2));
        const double alpha =
            std::asin(std::sqrt((1 - lz * lz) / (std::cos(beta) * std::cos(beta) * cosGamma2)));
        EXPECT_NEAR(task.fields[0].value, alpha, 2e-4) << code;
        EXPECT_NEAR(task.fields[1].value, beta, 2e-4) << code;
    }
}

TEST(AnglesExercise, HintsRecogniseSwappedAnglesAndDegrees) {
    const Task task = TaskOf("3-4817");  // α = 0,462, β = 1,067
    EXPECT_EQ(Check(task, {"0,462", "1,067"}).outcome, Outcome::kRight);
    EXPECT_EQ(Check(task, {"0,4629", "1.0661"}).outcome, Outcome::kRight);
    const Verdict swapped = Check(task, {"1,067", "0,462"});
    EXPECT_EQ(swapped.outcome, Outcome::kWrong);
    EXPECT_NE(swapped.hint.find("переставлены"), std::string::npos) << swapped.hint;
    const Verdict degrees = Check(task, {"26,47", "61,13"});
    EXPECT_NE(degrees.hint.find("градусы"), std::string::npos) << degrees.hint;
    const Verdict wrong = Check(task, {"0,462", "1,1"});
    EXPECT_NE(wrong.hint.find("β"), std::string::npos) << wrong.hint;
    EXPECT_EQ(wrong.hint.find("α"), std::string::npos) << wrong.hint;
}

namespace {

// The centre «c = (...)» and the key «клавиша NAME» of an exercise 4 statement.
struct StepOfTask {
    int key;
    Point4D centre;
};

StepOfTask StepOf(const std::string& statement) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(statement, match, std::regex("клавиша ([^ ]+) ")));
    const KeyAction* key = FindKeyByName(match.str(1).c_str());
    EXPECT_NE(key, nullptr);
    EXPECT_TRUE(std::regex_search(statement, match,
                                  std::regex("c = \\(([^;]+); ([^;]+); ([^;]+); ([^)]+)\\)")));
    const auto number = [&](int i) { return ParseStudentNumber(match.str(i)).value_or(NAN); };
    return {key == nullptr ? 0 : key->virtualKey, {number(1), number(2), number(3), number(4), 1}};
}

}  // namespace

// Exercise 4: the task's matrix, applied to every vertex of the hypercube standing at the
// task's centre, gives what the key does to the whole figure in the window's own slot.
TEST(TransformExercise, MatrixMapsEveryVertexAsTheKeyDoes) {
    int matrices = 0;
    for (int n = 0; n < 40; ++n) {
        const std::optional<Task> task = MakeTask({4, n});
        ASSERT_TRUE(task);
        if (task->fields.size() != 20) {
            continue;
        }
        ++matrices;
        const StepOfTask step = StepOf(task->statement);
        CViewerModel window;
        window.StartUp();
        CFigure& figure = window.Current();
        figure.Move(step.centre.x - figure.m_center.x, step.centre.y - figure.m_center.y,
                    step.centre.z - figure.m_center.z, step.centre.q - figure.m_center.q);
        std::vector<Point4D> before(figure.m_vertices, figure.m_vertices + figure.m_vertexCount);
        window.PressKey(step.key);
        for (int k = 0; k < figure.m_vertexCount; ++k) {
            const double v[5] = {before[k].x, before[k].y, before[k].z, before[k].q, 1};
            const double image[4] = {figure.m_vertices[k].x, figure.m_vertices[k].y,
                                     figure.m_vertices[k].z, figure.m_vertices[k].q};
            for (int row = 0; row < 4; ++row) {
                double sum = 0;
                for (int column = 0; column < 5; ++column) {
                    sum += task->fields
                               .at(static_cast<std::size_t>(row) * 5 +
                                   static_cast<std::size_t>(column))
                               .value *
                           v[column];
                }
                EXPECT_NEAR(sum, image[row], 1e-6) << n << " vertex " << k << " row " << row;
            }
        }
    }
    EXPECT_GT(matrices, 5);
}

TEST(TransformExercise, HintsNameTheShiftThatIsMissingOrNegated) {
    // A rotation's matrix about a centre off the origin.
    for (int n = 0;; ++n) {
        const std::optional<Task> task = MakeTask({4, n});
        ASSERT_TRUE(task);
        if (task->fields.size() != 20 || std::fabs(task->fields[4].value) < 1 ||
            std::fabs(task->fields[9].value) < 1) {
            continue;
        }
        std::vector<std::string> right;
        std::vector<std::string> negated;
        std::vector<std::string> missing;
        for (std::size_t i = 0; i < 20; ++i) {
            const double value = task->fields[i].value;
            const bool shift = i % 5 == 4;
            right.push_back(std::to_string(value));
            negated.push_back(std::to_string(shift ? -value : value));
            missing.push_back(std::to_string(shift ? 0 : value));
        }
        EXPECT_EQ(Check(*task, right).outcome, Outcome::kRight);
        EXPECT_NE(Check(*task, negated).hint.find("переставлены"), std::string::npos);
        EXPECT_NE(Check(*task, missing).hint.find("начала координат"), std::string::npos);
        break;
    }
}

// Exercise 5: every standard row comes up; a wrong choice is told whether its angles or its
// coefficients are the ones that differ.
TEST(StandardExercise, EveryRowAndHintsByWhatDiffers) {
    std::set<int> rows;
    for (int n = 0; n < 100; ++n) {
        const std::optional<Task> task = MakeTask({5, n});
        ASSERT_TRUE(task);
        ASSERT_EQ(task->choices.size(), 5u);
        rows.insert(task->rightChoices.at(0));
        EXPECT_EQ(Check(*task, {std::to_string(task->rightChoices[0] + 1)}).outcome,
                  Outcome::kRight);
    }
    EXPECT_EQ(rows.size(), 5u);
    for (int n = 0;; ++n) {
        const Task task = *MakeTask({5, n});
        if (task.rightChoices[0] != 3) {  // the frontal dimetry
            continue;
        }
        // The frontal isometry: the same axes, another coefficient of y.
        EXPECT_NE(Check(task, {"3"}).hint.find("углы между осями подходят"), std::string::npos);
        EXPECT_NE(Check(task, {"1"}).hint.find("ни углы"), std::string::npos);
        EXPECT_EQ(Check(task, {"6"}).outcome, Outcome::kIncomplete);
        break;
    }
}

// Exercise 6 against the page's picture of the clipping, its own code: the clipped drawing has a
// line from the front end's pixel to the task's point.
TEST(ClipExercise, PointIsWhereThePageClipsTheEdge) {
    for (int n = 0; n < 30; ++n) {
        const Task task = *MakeTask({6, n});
        std::smatch match;
        ASSERT_TRUE(
            std::regex_search(task.statement, match, std::regex("коды ([0-9]+) и ([0-9]+)")));
        const int first = std::stoi(match.str(1));
        const int second = std::stoi(match.str(2));
        ASSERT_TRUE(std::regex_search(task.statement, match, std::regex("W′ = ([0-9],[0-9]+)")));
        const double epsilon = *ParseStudentNumber(match.str(1));
        CViewerModel window;
        window.StartUp();
        if (task.statement.find("клавиши ") != std::string::npos) {
            for (const int key : KeysOf(task.statement)) {
                window.PressKey(key);
            }
        }
        const ClippedDrawing clipped =
            ClipAtVanishingPlane(window.Current(), first, second, epsilon);
        const PixelPoint kept{static_cast<int>(task.fields[3].value),
                              static_cast<int>(task.fields[4].value)};
        const bool found =
            std::any_of(clipped.lines.begin(), clipped.lines.end(), [&](const PixelLine& line) {
                return (line.x1 == kept.x && line.y1 == kept.y) ||
                       (line.x2 == kept.x && line.y2 == kept.y);
            });
        EXPECT_TRUE(found) << n << ": " << task.statement;
        EXPECT_GT(task.fields[2].value, 0);
        EXPECT_LE(task.fields[2].value, 1);
        EXPECT_TRUE((task.fields[0].value < epsilon) != (task.fields[1].value < epsilon));
    }
}

namespace {

std::string MatrixText(int n, const std::vector<std::pair<int, int>>& edges) {
    std::vector<std::vector<int>> m(static_cast<std::size_t>(n), std::vector<int>(n, 0));
    for (const auto& [a, b] : edges) {
        m[a][b] = m[b][a] = 1;
    }
    std::string text;
    for (const auto& row : m) {
        for (const int v : row) {
            text += std::to_string(v) + " ";
        }
        text += "\n";
    }
    return text;
}

std::string VertexText(const std::vector<Point4D>& vertices) {
    std::string text;
    for (const Point4D& p : vertices) {
        for (const double v : {p.x, p.y, p.z, p.q}) {
            text += std::to_string(static_cast<int>(v)) + " ";
        }
        text += "1\n";
    }
    return text + "x";
}

}  // namespace

// Exercise 7: files read by the core's loader, checked by vertex set and edge set.
TEST(FigureExercise, FilesCheckedByVertexAndEdgeSets) {
    const ScratchFolder folder;
    const std::string vertices = (folder / "v.txt").string();
    const std::string matrix = (folder / "m.txt").string();
    for (int n = 0; n < 8; ++n) {
        const Task task = *MakeTask({7, n});
        const int count = static_cast<int>(task.vertices.size());
        const auto check = [&](const std::string& v, const std::string& m) {
            folder.Write("v.txt", v);
            folder.Write("m.txt", m);
            return Check(task, {vertices, matrix});
        };
        EXPECT_EQ(check(VertexText(task.vertices), MatrixText(count, task.edges)).outcome,
                  Outcome::kRight);
        // The key's own vertex file reads back as the figure.
        const std::string key = task.answer.substr(task.answer.find(": ") + 2);
        EXPECT_EQ(check(key.substr(0, key.find('x') + 1), MatrixText(count, task.edges)).outcome,
                  Outcome::kRight);
        // Another order of the vertices, the matrix renumbered with them.
        std::vector<Point4D> reversed(task.vertices.rbegin(), task.vertices.rend());
        std::vector<std::pair<int, int>> renumbered;
        for (const auto& [a, b] : task.edges) {
            renumbered.emplace_back(count - 1 - a, count - 1 - b);
        }
        EXPECT_EQ(check(VertexText(reversed), MatrixText(count, renumbered)).outcome,
                  Outcome::kRight);
        // An edge left out, a vertex moved, a byte-order mark.
        std::vector<std::pair<int, int>> fewer(task.edges.begin() + 1, task.edges.end());
        const Verdict missing = check(VertexText(task.vertices), MatrixText(count, fewer));
        EXPECT_EQ(missing.outcome, Outcome::kWrong);
        EXPECT_NE(missing.hint.find("нет ребра"), std::string::npos) << missing.hint;
        std::vector<Point4D> moved = task.vertices;
        moved[0].x += 10;
        EXPECT_NE(check(VertexText(moved), MatrixText(count, task.edges)).hint.find("вершин"),
                  std::string::npos);
        EXPECT_EQ(check("\xef\xbb\xbf" + VertexText(task.vertices), MatrixText(count, task.edges))
                      .outcome,
                  Outcome::kWrong);
    }
    EXPECT_EQ(
        CheckAnswer(*MakeTask({7, 0}), std::vector<std::string>{"/nonexistent", matrix}).outcome,
        Outcome::kIncomplete);
}
