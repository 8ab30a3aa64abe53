// Exercise 5: which standard axonometry of ГОСТ 2.317 a drawing's axis images and coefficients
// belong to. The standard's five, as the standard draws them (the drawing's y upwards, angles
// from the horizontal to the right, counterclockwise), with its exact and reduced coefficients.
#include <cmath>

#include "figure/Trigonometry.h"
#include "lab/LabText.h"
#include "model/Texts.h"

namespace {

struct StandardAxonometry {
    TextId name;
    double degrees[3];  // the directions of the images of x, y and z
    double exact[3];    // the coefficients of distortion
    double reduced[3];  // the reduced ones the standard allows
    double otherY[2];   // further directions of y that the standard allows (0: none)
};

constexpr double kMinutes = 1.0 / 60;
constexpr StandardAxonometry kStandards[] = {
    {TextId::lab_standard_isometry, {210, 330, 90}, {0.82, 0.82, 0.82}, {1, 1, 1}, {}},
    {TextId::lab_standard_dimetry,
     {180 + 7 + 10 * kMinutes, 360 - 41 - 25 * kMinutes, 90},
     {0.94, 0.47, 0.94},
     {1, 0.5, 1},
     {}},
    {TextId::lab_standard_frontal_isometry, {180, 225, 90}, {1, 1, 1}, {1, 1, 1}, {210, 240}},
    {TextId::lab_standard_frontal_dimetry, {180, 225, 90}, {1, 0.5, 1}, {1, 0.5, 1}, {}},
    {TextId::lab_standard_horizontal_isometry, {240, 330, 90}, {1, 1, 1}, {1, 1, 1}, {315, 300}},
};
constexpr int kStandardCount = static_cast<int>(std::size(kStandards));
constexpr double kDegree = 3.14159265358979323846 / 180;
constexpr int kVectorDigits = 3;
constexpr double kRatioTolerance = 0.02;
constexpr char kAxes[] = "xyz";

// Whether two rows have the same coefficients' ratios (exact or reduced) or the same angles.
bool SameRatios(const StandardAxonometry& a, const StandardAxonometry& b) {
    for (const auto* ka : {&a.exact, &a.reduced}) {
        for (const auto* kb : {&b.exact, &b.reduced}) {
            bool same = true;
            for (int i = 1; i < 3; ++i) {
                same =
                    same && std::fabs((*ka)[i] / (*ka)[0] - (*kb)[i] / (*kb)[0]) <= kRatioTolerance;
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

bool SameAngles(const StandardAxonometry& a, const StandardAxonometry& b) {
    for (int i = 0; i < 3; ++i) {
        if (a.degrees[i] != b.degrees[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

Task MakeStandardTask(LabRandom& random, CFigure& /*figure*/) {
    Task task;
    const int row = random.Below(kStandardCount);
    const StandardAxonometry& standard = kStandards[row];
    const bool reduced = random.Below(2) == 1;
    const double* coefficients = reduced ? standard.reduced : standard.exact;
    double degrees[3] = {standard.degrees[0], standard.degrees[1], standard.degrees[2]};
    const int variant = standard.otherY[0] != 0 ? random.Below(3) : 0;
    if (variant > 0) {
        // Another permitted direction of y; the horizontal isometry turns x with it.
        const double turn = standard.otherY[variant - 1] - degrees[1];
        degrees[1] += turn;
        degrees[0] += row == 4 ? turn : 0;
    }
    const double scale = random.Between(5, 15) * 10;  // the drawing's unit, in pixels
    std::vector<std::string> images;
    for (int axis = 0; axis < 3; ++axis) {
        const double length = scale * coefficients[axis];
        const double image[] = {length * Cosine(degrees[axis] * kDegree),
                                length * Sine(degrees[axis] * kDegree)};
        images.push_back(std::string(1, kAxes[axis]) + " → " + FormatTuple(image, kVectorDigits));
    }
    for (const StandardAxonometry& choice : kStandards) {
        task.choices.emplace_back(Text(choice.name));
    }
    task.rightChoices = {row};
    task.statement = Filled(TextId::lab_standard_statement,
                            {{"length", FormatNumber(scale, 0)}, {"images", Join(images, ", ")}});
    const double k[] = {coefficients[0], coefficients[1], coefficients[2]};
    task.solution = {
        Filled(reduced ? TextId::lab_standard_step_reduced : TextId::lab_standard_step_exact,
               {{"length", FormatNumber(scale, 0)}, {"coefficients", FormatTuple(k, 2)}}),
        Filled(TextId::lab_standard_step_directions, {{"x", FormatNumber(degrees[0], 2)},
                                                      {"y", FormatNumber(degrees[1], 2)},
                                                      {"z", FormatNumber(degrees[2], 2)}}),
        Filled(TextId::lab_standard_step_name, {{"name", Text(standard.name)}}),
    };
    task.answer = std::to_string(row + 1) + ". " + Text(standard.name) + ".";
    return task;
}

Verdict CheckStandardTask(const Task& task, std::span<const std::string> answers) {
    Verdict verdict;
    const std::optional<double> typed =
        answers.empty() ? std::nullopt : ParseStudentNumber(answers[0]);
    if (!typed || *typed != std::floor(*typed) || *typed < 1 || *typed > kStandardCount) {
        verdict.text = Text(TextId::lab_standard_choose);
        return verdict;
    }
    const int chosen = static_cast<int>(*typed) - 1;
    const int right = task.rightChoices.front();
    if (chosen == right) {
        verdict.outcome = Outcome::kRight;
        verdict.text = Text(TextId::lab_check_right);
        return verdict;
    }
    verdict.outcome = Outcome::kWrong;
    verdict.text = std::string(Text(TextId::lab_standard_wrong)) + Text(kStandards[chosen].name);
    const bool ratios = SameRatios(kStandards[chosen], kStandards[right]);
    const bool angles = SameAngles(kStandards[chosen], kStandards[right]);
    verdict.hint = ratios   ? Text(TextId::lab_standard_hint_angles)
                   : angles ? Text(TextId::lab_standard_hint_ratios)
                            : Text(TextId::lab_standard_hint_both);
    return verdict;
}
