#pragma once

// The lab: the exercises of the page and of the lecturer's printouts, each made from a variant
// code «K-N» by one seeded generator, so that one code gives one task on every platform, with its
// answer, its tolerance, a check of a student's answer and hints by stage. Standard headers and
// the core only; every number comes from the core's own functions.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figure/Figure.h"
#include "figure/FigureFiles.h"
#include "model/FrontEnd.h"
#include "model/KindChoice.h"
#include "model/TextIds.h"
#include "projection/LineRecorder.h"

// ---- variant codes ---------------------------------------------------------------------------

// N of «K-N» is a decimal number below this.
inline constexpr int kVariantNumberLimit = 1000000;

struct VariantCode {
    int exercise = 0;  // K, a row of ExerciseKinds()
    int number = 0;    // N, 0 to kVariantNumberLimit - 1
    bool operator==(const VariantCode&) const = default;
};

// «K-N» exactly: K an exercise of the table, a hyphen-minus, N in decimal digits without a
// leading zero (0 itself is «K-0»), nothing before or after. Anything else gives nothing.
std::optional<VariantCode> ParseVariantCode(std::string_view text);
std::string FormatVariantCode(const VariantCode& code);

// The lab's one generator, splitmix64: the same numbers from the same seed in every build (it
// uses integer arithmetic only, and its doubles are exact fractions of 2^53).
class LabRandom {
public:
    explicit LabRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next();
    // 0 to count - 1, for count >= 1.
    int Below(int count);
    // An integer from low to high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // A double in [low, high).
    double Uniform(double low, double high);

private:
    std::uint64_t m_state;
};

// The generator of one variant: seeded by its exercise and its number alone.
LabRandom VariantRandom(const VariantCode& code);
// The variant code of task `index` of a sheet or a quiz made with `seed`: each seed gives its own
// sequence of numbers below kVariantNumberLimit.
VariantCode SeededVariant(int exercise, std::uint64_t seed, int index);
// The first `count` distinct codes of that sequence, in its order: the variants of a class's
// worksheets or of a quiz, no two alike.
std::vector<VariantCode> SeededVariants(int exercise, std::uint64_t seed, int count);

// ---- numbers as a student writes them --------------------------------------------------------

// A decimal number as a student types it: an optional minus (hyphen-minus or U+2212 «−»), digits
// with a decimal comma or point, spaces (also no-break and thin ones) anywhere around and between
// the digits. Nothing else: no plus, no exponent, no 0x10, 0b11 or 0o7, no second separator.
std::optional<double> ParseStudentNumber(std::string_view text);

// ---- tasks -----------------------------------------------------------------------------------

// How a task is answered.
enum class AnswerForm {
    kPair,         // two kind codes: the 3D projection's and the 2D projection's
    kNumbers,      // the fields' numbers, group by group
    kChoice,       // the number (from 1) of one of the choices
    kFigureFiles,  // the paths of a vertex file and a matrix file, read by the core's loader
};

// One number of the answer and how near a student's must come.
struct AnswerField {
    std::string label;  // as the field's caption: «x», «α», «t»
    double value;
    double tolerance;
    int digits;  // decimals that the key writes
};

// Fields checked together, each group on its own (the coordinates and the pixel of a vertex).
struct FieldGroup {
    std::string name;
    int first;
    int count;
};

// A task's picture is the viewer's picture, as a front end of its own size shows it.
inline constexpr int kTaskPictureWidth = kPictureWidth;
inline constexpr int kTaskPictureHeight = kPictureHeight;

struct Task {
    VariantCode code;
    AnswerForm form = AnswerForm::kNumbers;
    std::string statement;                   // UTF-8 Russian, one paragraph
    std::vector<AnswerField> fields;         // kNumbers
    std::vector<FieldGroup> groups;          // kNumbers: every field in exactly one group
    std::vector<std::string> choices;        // kChoice; kPair: pairs to offer in a multiple choice
    std::vector<int> rightChoices;           // indices into choices
    std::vector<ProjectionPair> rightPairs;  // kPair: every pair that draws the same segments
    std::vector<PixelLine> picture;          // the task's picture, kTaskPictureWidth x Height
    std::vector<int> viewerKeys;  // kPair: the keys (virtual-key codes) that the live viewer
                                  // presses after «гиперкуб» to stand in the task's state
    std::vector<Point4D> vertices;           // kFigureFiles: the figure asked for
    std::vector<std::pair<int, int>> edges;  // kFigureFiles: its edges, lower index first
    std::string answer;                      // the teacher's key, UTF-8 Russian
    std::vector<std::string> solution;       // the full solution, step by step (the second hint)
};

enum class Outcome { kIncomplete, kRight, kWrong };

// The check of one group of fields (or of the whole answer for the other forms).
struct GroupVerdict {
    Outcome outcome = Outcome::kIncomplete;
    std::string text;  // «верно», «неверно: ...», «введите ...»
};

// A check: the whole answer's outcome, each group's, and the first hint: what is wrong (which
// stage, coordinate, angle), short of the solution, which is Task::solution.
struct Verdict {
    Outcome outcome = Outcome::kIncomplete;
    std::vector<GroupVerdict> groups;
    std::string text;
    std::string hint;
};

// One kind of exercise: its number (K of a code), its title, how it is answered, how a task is
// made from its generator and the start figure, and how an answer is checked.
struct ExerciseKind {
    int number;
    TextId title;  // of the catalogue (Text(title): UTF-8, Russian unless another is chosen)
    AnswerForm form;
    // The figure is the start figure, loaded and moved into view, which the maker may change.
    Task (*make)(LabRandom& random, CFigure& figure);
    Verdict (*check)(const Task& task, std::span<const std::string> answers);
};

std::span<const ExerciseKind> ExerciseKinds();
const ExerciseKind* FindExercise(int number);

// The task of a code, the start figure read from these files (the hypercube's when left out) and
// moved into view as the window does; nothing when the files cannot be read.
std::optional<Task> MakeTask(const VariantCode& code,
                             const FigureFileNames& files = kFigureFiles[kHypercubeSlot]);
std::optional<Task> MakeTask(const VariantCode& code, const std::string& vertexFile,
                             const std::string& matrixFile);
// A student's answer to `task`: for kPair the two codes, for kNumbers one text per field (empty
// where not answered), for kChoice the choice's number, for kFigureFiles the two paths.
Verdict CheckAnswer(const Task& task, std::span<const std::string> answers);
