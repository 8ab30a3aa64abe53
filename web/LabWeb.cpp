#include "web/LabWeb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lab/Lab.h"
#include "model/Texts.h"
#include "projection/RasterSurface.h"
#include "projection/ScaledPicture.h"
#include "web/WebExport.h"

namespace {

// The open task, the answer being typed and the last check; texts handed to the page live here
// until the next call that changes them.
struct OpenTask {
    std::optional<Task> task;
    std::string code;
    std::vector<std::string> answers;
    Verdict verdict;
    std::vector<int> segments;
    std::vector<int> drawn;              // the lines of a picture to show, then its pixels at its
    std::vector<std::uint32_t> picture;  // own size and on the device's
    std::vector<std::uint32_t> shown;
    std::string codeAfter;
};

OpenTask& Open() {
    static OpenTask open;
    return open;
}

template <typename Item>
bool InRange(const std::vector<Item>& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

const char* TextOf(const std::string* text) {
    return text == nullptr ? "" : text->c_str();
}

const FieldGroup* Group(int group) {
    const std::optional<Task>& task = Open().task;
    return task && InRange(task->groups, group) ? &task->groups[static_cast<std::size_t>(group)]
                                                : nullptr;
}

int OutcomeCode(Outcome outcome) {
    constexpr int kCodes[] = {0, 1, 2};  // kIncomplete, kRight, kWrong
    return kCodes[static_cast<int>(outcome)];
}

}  // namespace

extern "C" {

QD_EXPORT int qd_task_kind_count(void) {
    return static_cast<int>(ExerciseKinds().size());
}

QD_EXPORT int qd_task_kind_number(int row) {
    return row >= 0 && row < qd_task_kind_count()
               ? ExerciseKinds()[static_cast<std::size_t>(row)].number
               : 0;
}

QD_EXPORT const char* qd_task_kind_title(int row) {
    return row >= 0 && row < qd_task_kind_count()
               ? Text(ExerciseKinds()[static_cast<std::size_t>(row)].title)
               : "";
}

QD_EXPORT int qd_task_open(const char* code) {
    const std::optional<VariantCode> parsed = ParseVariantCode(code == nullptr ? "" : code);
    if (!parsed) {
        return 0;
    }
    std::optional<Task> task = MakeTask(*parsed);
    if (!task) {
        return 0;
    }
    OpenTask& open = Open();
    open = OpenTask{};
    open.task = std::move(task);
    open.code = FormatVariantCode(*parsed);
    for (const PixelLine& line : open.task->picture) {
        open.segments.insert(open.segments.end(), {line.x1, line.y1, line.x2, line.y2});
    }
    return parsed->exercise;
}

QD_EXPORT const char* qd_task_code_after(const char* code) {
    const std::optional<VariantCode> parsed = ParseVariantCode(code == nullptr ? "" : code);
    Open().codeAfter = parsed
                           ? FormatVariantCode(SeededVariant(
                                 parsed->exercise, static_cast<std::uint64_t>(parsed->number), 0))
                           : std::string();
    return Open().codeAfter.c_str();
}

QD_EXPORT const char* qd_task_code(void) {
    return Open().code.c_str();
}

QD_EXPORT const char* qd_task_title(void) {
    const std::optional<Task>& task = Open().task;
    const ExerciseKind* kind = task ? FindExercise(task->code.exercise) : nullptr;
    return kind == nullptr ? "" : Text(kind->title);
}

QD_EXPORT const char* qd_task_statement(void) {
    return TextOf(Open().task ? &Open().task->statement : nullptr);
}

QD_EXPORT int qd_task_form(void) {
    return Open().task ? static_cast<int>(Open().task->form) : -1;
}

QD_EXPORT const char* qd_task_key(void) {
    return TextOf(Open().task ? &Open().task->answer : nullptr);
}

QD_EXPORT int qd_task_field_count(void) {
    return Open().task ? static_cast<int>(Open().task->fields.size()) : 0;
}

QD_EXPORT const char* qd_task_field_label(int field) {
    const std::optional<Task>& task = Open().task;
    return task && InRange(task->fields, field)
               ? task->fields[static_cast<std::size_t>(field)].label.c_str()
               : "";
}

QD_EXPORT double qd_task_field_tolerance(int field) {
    const std::optional<Task>& task = Open().task;
    return task && InRange(task->fields, field)
               ? task->fields[static_cast<std::size_t>(field)].tolerance
               : NAN;
}

QD_EXPORT int qd_task_group_count(void) {
    return Open().task ? static_cast<int>(Open().task->groups.size()) : 0;
}

QD_EXPORT const char* qd_task_group_name(int group) {
    return TextOf(Group(group) ? &Group(group)->name : nullptr);
}

QD_EXPORT int qd_task_group_first(int group) {
    return Group(group) ? Group(group)->first : 0;
}

QD_EXPORT int qd_task_group_size(int group) {
    return Group(group) ? Group(group)->count : 0;
}

QD_EXPORT int qd_task_choice_count(void) {
    return Open().task ? static_cast<int>(Open().task->choices.size()) : 0;
}

QD_EXPORT const char* qd_task_choice(int choice) {
    const std::optional<Task>& task = Open().task;
    return TextOf(task && InRange(task->choices, choice)
                      ? &task->choices[static_cast<std::size_t>(choice)]
                      : nullptr);
}

QD_EXPORT int qd_task_picture_width(void) {
    return kTaskPictureWidth;
}

QD_EXPORT int qd_task_picture_height(void) {
    return kTaskPictureHeight;
}

QD_EXPORT int qd_task_segment_count(void) {
    return static_cast<int>(Open().segments.size() / 4);
}

QD_EXPORT const int* qd_task_segments(void) {
    return Open().segments.data();
}

QD_EXPORT int* qd_task_drawn_lines(int count) {
    Open().drawn.assign(std::size_t(std::max(count, 0)) * 4, 0);
    return Open().drawn.data();
}

QD_EXPORT const unsigned char* qd_task_scaled_picture(int width, int height) {
    constexpr std::uint32_t kWhite = PackPixel(PixelOrder::kRgbaBytes, kPaper);
    OpenTask& open = Open();
    const int count = static_cast<int>(open.drawn.size() / 4);
    const int* segments = open.drawn.data();
    open.picture.assign(std::size_t{kTaskPictureWidth} * kTaskPictureHeight, kWhite);
    RasterSurface surface(open.picture.data(), kTaskPictureWidth, kTaskPictureHeight,
                          kTaskPictureWidth, PixelOrder::kRgbaBytes);
    for (int s = 0; s < count; ++s) {
        const int* line = segments + std::ptrdiff_t{4} * s;
        surface.MoveTo(line[0], line[1]);
        surface.LineTo(line[2], line[3]);
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    open.shown.assign(std::size_t(width) * height, kWhite);
    ScaledPicture(kTaskPictureWidth, kTaskPictureHeight, width, height)
        .Show(open.picture.data(), kTaskPictureWidth, open.shown.data(), width,
              LitBox{0, 0, kTaskPictureWidth, kTaskPictureHeight}, kWhite);
    return reinterpret_cast<const unsigned char*>(open.shown.data());
}

QD_EXPORT int qd_task_viewer_key_count(void) {
    return Open().task ? static_cast<int>(Open().task->viewerKeys.size()) : 0;
}

QD_EXPORT int qd_task_viewer_key(int key) {
    const std::optional<Task>& task = Open().task;
    return task && InRange(task->viewerKeys, key) ? task->viewerKeys[static_cast<std::size_t>(key)]
                                                  : 0;
}

QD_EXPORT int qd_task_solution_count(void) {
    return Open().task ? static_cast<int>(Open().task->solution.size()) : 0;
}

QD_EXPORT const char* qd_task_solution_step(int step) {
    const std::optional<Task>& task = Open().task;
    return TextOf(task && InRange(task->solution, step)
                      ? &task->solution[static_cast<std::size_t>(step)]
                      : nullptr);
}

QD_EXPORT void qd_task_answer_clear(void) {
    Open().answers.clear();
}

QD_EXPORT void qd_task_answer_set(int index, const char* text) {
    constexpr int kMostAnswers = 64;
    if (index < 0 || index >= kMostAnswers) {
        return;
    }
    std::vector<std::string>& answers = Open().answers;
    if (answers.size() <= static_cast<std::size_t>(index)) {
        answers.resize(static_cast<std::size_t>(index) + 1);
    }
    answers[static_cast<std::size_t>(index)] = text == nullptr ? "" : text;
}

QD_EXPORT int qd_task_check(void) {
    OpenTask& open = Open();
    open.verdict = open.task ? CheckAnswer(*open.task, open.answers) : Verdict{};
    return OutcomeCode(open.verdict.outcome);
}

QD_EXPORT const char* qd_task_verdict(void) {
    return Open().verdict.text.c_str();
}

QD_EXPORT const char* qd_task_hint(void) {
    return Open().verdict.hint.c_str();
}

QD_EXPORT int qd_task_group_outcome(int group) {
    const Verdict& verdict = Open().verdict;
    return InRange(verdict.groups, group)
               ? OutcomeCode(verdict.groups[static_cast<std::size_t>(group)].outcome)
               : 0;
}

QD_EXPORT const char* qd_task_group_verdict(int group) {
    const Verdict& verdict = Open().verdict;
    return TextOf(InRange(verdict.groups, group)
                      ? &verdict.groups[static_cast<std::size_t>(group)].text
                      : nullptr);
}

QD_EXPORT double qd_student_number(const char* text) {
    const std::optional<double> value = ParseStudentNumber(text == nullptr ? "" : text);
    return value ? *value : NAN;
}

}  // extern "C"
