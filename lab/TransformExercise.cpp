// Exercise 4: the matrix T(c)·M·T(−c) of one key's step about a centre c, or the image of a
// point under it, found from the transformations of the core themselves.
#include <cmath>

#include "lab/LabText.h"
#include "model/Controls.h"
#include "model/StatusTexts.h"
#include "model/Texts.h"

namespace {

constexpr double kLinearTolerance = 0.001;
constexpr double kShiftTolerance = 0.01;
constexpr double kPointTolerance = 0.01;
constexpr char kAxes[] = "xyzq";

// A point's four coordinates by index.
double& Coordinate(Point4D& point, int axis) {
    double* const coordinates[] = {&point.x, &point.y, &point.z, &point.q};
    return *coordinates[axis];
}
double CoordinateOf(Point4D point, int axis) {
    return Coordinate(point, axis);
}

// The key's step on a figure of these vertices, whose mean is the centre; their images.
std::vector<Point4D> Images(int key, const std::vector<Point4D>& points) {
    CFigure figure;
    figure.AllocateArrays(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        figure.m_vertices[i] = points[i];
    }
    figure.ComputeCenter();
    ApplyKey(figure, key);
    return {figure.m_vertices, figure.m_vertices + points.size()};
}

// The 4 x 5 upper rows of T(c)·M·T(−c): the images of c ± e_i give M's columns, and the
// translation is the image of c less M·c.
struct Affine {
    double m[4][5];
};

Affine MatrixOf(int key, const Point4D& centre) {
    std::vector<Point4D> points;
    for (int axis = 0; axis < 4; ++axis) {
        for (const double sign : {1.0, -1.0}) {
            Point4D p = centre;
            Coordinate(p, axis) += sign;
            points.push_back(p);
        }
    }
    const std::vector<Point4D> images = Images(key, points);
    Affine affine{};
    for (int column = 0; column < 4; ++column) {
        const Point4D& plus = images.at(2 * static_cast<std::size_t>(column));
        const Point4D& minus = images.at(2 * static_cast<std::size_t>(column) + 1);
        for (int row = 0; row < 4; ++row) {
            affine.m[row][column] = (CoordinateOf(plus, row) - CoordinateOf(minus, row)) / 2;
        }
    }
    const Point4D& plus = images[0];
    const Point4D& minus = images[1];
    for (int row = 0; row < 4; ++row) {
        double moved = 0;
        for (int column = 0; column < 4; ++column) {
            moved += affine.m[row][column] * CoordinateOf(centre, column);
        }
        affine.m[row][4] = (CoordinateOf(plus, row) + CoordinateOf(minus, row)) / 2 - moved;
    }
    return affine;
}

std::string MatrixRows(const double (*rows)[5], int digits) {
    std::vector<std::string> texts;
    for (int row = 0; row < 4; ++row) {
        texts.push_back(FormatTuple(std::span<const double>(rows[row], 5), digits));
    }
    return Join(texts, ", ") + ", (0; 0; 0; 0; 1)";
}

std::string KeyText(int key) {
    const KeyAction* row = FindKeyByCode(key);
    return Filled(TextId::lab_transform_key,
                  {{"key", row->name}, {"action", ActionText(Describe(*row).action)}});
}

std::string MatrixHint(const Task& task, const FieldGroup& group, std::span<const double> typed) {
    bool linearRight = true;
    bool shiftNegated = true;
    bool shiftMissing = true;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const std::size_t at =
                static_cast<std::size_t>(row) * 5 + static_cast<std::size_t>(column);
            const AnswerField& field = task.fields[at];
            const double value = typed[at];
            if (column < 4) {
                linearRight = linearRight && std::fabs(value - field.value) <= field.tolerance;
            } else {
                shiftNegated = shiftNegated && std::fabs(value + field.value) <= field.tolerance;
                shiftMissing = shiftMissing && std::fabs(value) <= field.tolerance;
            }
        }
    }
    if (linearRight && shiftMissing) {
        return Text(TextId::lab_transform_shift_missing);
    }
    if (linearRight && shiftNegated) {
        return Text(TextId::lab_transform_shift_negated);
    }
    return FirstWrongField(task, group, typed);
}

Task MatrixTask(int key, const Point4D& centre) {
    Task task;
    const Affine affine = MatrixOf(key, centre);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const bool shift = column == 4;
            task.fields.push_back({"m" + std::to_string(row + 1) + std::to_string(column + 1),
                                   affine.m[row][column],
                                   shift ? kShiftTolerance : kLinearTolerance, shift ? 3 : 4});
        }
    }
    task.groups = {{"", 0, 20}};
    task.statement = Filled(TextId::lab_transform_matrix_statement,
                            {{"key", KeyText(key)}, {"centre", FormatPoint4(centre, 0)}});
    double linear[4][5] = {};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            linear[row][column] = affine.m[row][column];
        }
    }
    task.solution = {
        Filled(TextId::lab_transform_step_linear, {{"rows", MatrixRows(linear, 4)}}),
        Filled(TextId::lab_transform_step_shifts, {{"centre", FormatPoint4(centre, 0)}}),
        Filled(TextId::lab_transform_step_product, {{"rows", MatrixRows(affine.m, 4)}}),
    };
    task.answer =
        Filled(TextId::lab_transform_matrix_answer, {{"rows", MatrixRows(affine.m, 4)},
                                                     {"linear", FormatTolerance(kLinearTolerance)},
                                                     {"shift", FormatTolerance(kShiftTolerance)}});
    return task;
}

Task PointTask(int key, const Point4D& centre, const Point4D& point) {
    Task task;
    const Point4D mirror{2 * centre.x - point.x, 2 * centre.y - point.y, 2 * centre.z - point.z,
                         2 * centre.q - point.q, 1};
    const Point4D image = Images(key, {point, mirror})[0];
    for (int axis = 0; axis < 4; ++axis) {
        task.fields.push_back(
            {std::string(1, kAxes[axis]), CoordinateOf(image, axis), kPointTolerance, 3});
    }
    task.groups = {{"", 0, 4}};
    task.statement =
        Filled(TextId::lab_transform_point_statement, {{"key", KeyText(key)},
                                                       {"centre", FormatPoint4(centre, 0)},
                                                       {"point", FormatPoint4(point, 0)}});
    const Affine affine = MatrixOf(key, centre);
    task.solution = {
        "p − c = " +
            FormatTuple(std::vector<double>{point.x - centre.x, point.y - centre.y,
                                            point.z - centre.z, point.q - centre.q},
                        0) +
            ".",
        "T(c)·M·T(−c) = " + MatrixRows(affine.m, 4) + ".",
        Filled(TextId::lab_transform_step_image, {{"image", FormatPoint4(image, 3)}}),
    };
    task.answer = FieldsText(task) + ".";
    return task;
}

int RandomStep(LabRandom& random, int low, int high, int step) {
    return random.Between(low / step, high / step) * step;
}

}  // namespace

Task MakeTransformTask(LabRandom& random, CFigure& /*figure*/) {
    const std::span<const KeyAction> keys = KeyTable();
    const int key =
        keys[static_cast<std::size_t>(random.Below(static_cast<int>(keys.size())))].virtualKey;
    const Point4D centre{static_cast<double>(RandomStep(random, 100, 400, 10)),
                         static_cast<double>(RandomStep(random, 100, 400, 10)),
                         static_cast<double>(RandomStep(random, -50, 50, 10)),
                         static_cast<double>(RandomStep(random, -50, 50, 10)), 1};
    if (random.Below(2) == 0) {
        return MatrixTask(key, centre);
    }
    const Point4D point{static_cast<double>(RandomStep(random, 50, 450, 10)),
                        static_cast<double>(RandomStep(random, 50, 450, 10)),
                        static_cast<double>(RandomStep(random, -100, 100, 10)),
                        static_cast<double>(RandomStep(random, -100, 100, 10)), 1};
    return PointTask(key, centre, point);
}

Verdict CheckTransformTask(const Task& task, std::span<const std::string> answers) {
    return CheckFields(task, answers, task.fields.size() == 20 ? MatrixHint : FirstWrongField);
}
