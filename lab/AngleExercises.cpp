// Exercise 3: the angles α and β of the 4D-to-3D axonometry from the lengths that it gives the
// unit vectors of the four axes, for any angles of the family.
#include <cmath>
#include <numbers>

#include "figure/Trigonometry.h"
#include "lab/LabText.h"
#include "model/Texts.h"
#include "projection/ProjectionKinds.h"

namespace {

// The family's angles, in radians, where the lengths written to six decimals still fix α and β
// within the tolerance: away from 0 and π/2, and γ so that cos γ stays large.
constexpr double kLowestAngle = 0.2;
constexpr double kHighestAngle = 1.3;
constexpr double kLowestGamma = 0.1;
constexpr double kHighestGamma = 0.9;
constexpr int kAngleDecimals = 3;  // the task's angles are whole thousandths of a radian
constexpr double kAngleTolerance = 0.001;
constexpr int kLengthDigits = 6;
// An answer in degrees is recognised this near the angles' values in degrees.
constexpr double kDegreeTolerance = 0.06;

double Thousandths(double value) {
    return std::round(value * 1000) / 1000;
}

// The length of the image of the unit vector along `axis` (0 x .. 3 q) under the axonometry of
// the core with these angles.
double AxisLength(const double* angles, int axis) {
    Point4D unit{0, 0, 0, 0, 1};
    double* const coordinates[] = {&unit.x, &unit.y, &unit.z, &unit.q};
    *coordinates[axis] = 1;
    Point4D image{0, 0, 0, 0, 1};
    Axono3D(ProjectionArrays{&unit, &image, 1}, angles);
    return std::sqrt(image.x * image.x + image.y * image.y + image.z * image.z);
}

std::string AnglesHint(const Task& task, const FieldGroup& group, std::span<const double> typed) {
    const double alpha = task.fields[0].value;
    const double beta = task.fields[1].value;
    const double swapped[] = {beta, alpha};
    if (WithinTolerance(task, group, typed, swapped)) {
        return Text(TextId::lab_angles_swapped);
    }
    const double degrees[] = {alpha * 180 / std::numbers::pi, beta * 180 / std::numbers::pi};
    if (std::fabs(typed[0] - degrees[0]) <= kDegreeTolerance &&
        std::fabs(typed[1] - degrees[1]) <= kDegreeTolerance) {
        return Text(TextId::lab_angles_degrees);
    }
    return FirstWrongField(task, group, typed);
}

}  // namespace

Task MakeAnglesTask(LabRandom& random, CFigure& /*figure*/) {
    Task task;
    const double angles[] = {Thousandths(random.Uniform(kLowestAngle, kHighestAngle)),
                             Thousandths(random.Uniform(kLowestAngle, kHighestAngle)),
                             Thousandths(random.Uniform(kLowestGamma, kHighestGamma))};
    std::vector<std::string> lengths;
    double length[4];
    for (int axis = 0; axis < 4; ++axis) {
        length[axis] = AxisLength(angles, axis);
        lengths.push_back(std::string("|") + "xyzq"[axis] +
                          "| = " + FormatNumber(length[axis], kLengthDigits));
    }
    task.fields = {{"α", angles[0], kAngleTolerance, kAngleDecimals},
                   {"β", angles[1], kAngleTolerance, kAngleDecimals}};
    task.groups = {{"", 0, 2}};
    task.statement = Filled(
        TextId::lab_angles_statement,
        {{"lengths", Join(lengths, ", ")}, {"gamma", FormatNumber(angles[2], kAngleDecimals)}});
    const double cosines = Cosine(angles[0]) * Cosine(angles[1]) * Cosine(angles[2]);
    task.solution = {
        Filled(TextId::lab_angles_step_gamma, {{"x", FormatNumber(length[0], kLengthDigits)}}),
        Filled(TextId::lab_angles_step_beta, {{"beta", FormatNumber(angles[1], kAngleDecimals)}}),
        Filled(TextId::lab_angles_step_alpha, {{"alpha", FormatNumber(angles[0], kAngleDecimals)}}),
        Filled(TextId::lab_angles_step_check,
               {{"q", FormatNumber(std::sqrt(1 - cosines * cosines), kLengthDigits)}}),
    };
    task.answer = Filled(TextId::lab_angles_answer, {{"fields", FieldsText(task)}});
    return task;
}

Verdict CheckAnglesTask(const Task& task, std::span<const std::string> answers) {
    return CheckFields(task, answers, AnglesHint);
}
