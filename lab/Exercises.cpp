#include "lab/LabText.h"
#include "model/Texts.h"
#include "model/ViewerModel.h"

namespace {

// The exercises by their number, which is K of a variant code.
constexpr ExerciseKind kExerciseKinds[] = {
    {1, TextId::lab_title_1, AnswerForm::kPair, MakePairTask, CheckPairTask},
    {2, TextId::lab_title_2, AnswerForm::kNumbers, MakeVertexTask, CheckVertexTask},
    {3, TextId::lab_title_3, AnswerForm::kNumbers, MakeAnglesTask, CheckAnglesTask},
    {4, TextId::lab_title_4, AnswerForm::kNumbers, MakeTransformTask, CheckTransformTask},
    {5, TextId::lab_title_5, AnswerForm::kChoice, MakeStandardTask, CheckStandardTask},
    {6, TextId::lab_title_6, AnswerForm::kNumbers, MakeClipTask, CheckClipTask},
    {7, TextId::lab_title_7, AnswerForm::kFigureFiles, MakeFigureTask, CheckFigureTask},
};

}  // namespace

std::span<const ExerciseKind> ExerciseKinds() {
    return kExerciseKinds;
}

const ExerciseKind* FindExercise(int number) {
    for (const ExerciseKind& kind : kExerciseKinds) {
        if (kind.number == number) {
            return &kind;
        }
    }
    return nullptr;
}

std::optional<Task> MakeTask(const VariantCode& code, const FigureFileNames& files) {
    return MakeTask(code, files.vertexFile, files.matrixFile);
}

std::optional<Task> MakeTask(const VariantCode& code, const std::string& vertexFile,
                             const std::string& matrixFile) {
    const ExerciseKind* kind = FindExercise(code.exercise);
    if (kind == nullptr || code.number < 0 || code.number >= kVariantNumberLimit) {
        return std::nullopt;
    }
    CFigure figure;
    if (figure.LoadFigure(vertexFile.c_str(), matrixFile.c_str()) != 0) {
        return std::nullopt;
    }
    MoveIntoView(figure);
    LabRandom random = VariantRandom(code);
    Task task = kind->make(random, figure);
    task.code = code;
    task.form = kind->form;
    return task;
}

Verdict CheckAnswer(const Task& task, std::span<const std::string> answers) {
    const ExerciseKind* kind = FindExercise(task.code.exercise);
    return kind == nullptr ? Verdict{} : kind->check(task, answers);
}
