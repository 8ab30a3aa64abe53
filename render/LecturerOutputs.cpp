#include "render/LecturerOutputs.h"

#include <QByteArray>
#include <optional>
#include <vector>

#include "render/Assessment.h"
#include "render/OutputFile.h"
#include "render/PdfWorksheet.h"
#include "render/TaskKey.h"

namespace {

std::vector<int> ChosenExercises(const RenderOptions& options) {
    return options.exercises.empty() ? AssessableExercises() : options.exercises;
}

LecturerOutcome Failed(const std::string& output, int cause) {
    return {true, false, output, cause};
}

}  // namespace

LecturerOutcome WriteWorksheets(const RenderOptions& options) {
    const std::optional<std::vector<StudentSheet>> sheets = BuildWorksheets(
        ChosenExercises(options), options.students, static_cast<std::uint64_t>(options.seed),
        options.scene.vertexFile, options.scene.matrixFile);
    if (!sheets) {
        return {false, false, "", 0};
    }
    const QByteArray pdf = PdfWorksheets(*sheets, static_cast<std::uint64_t>(options.seed));
    const std::string csv = GradebookCsv(*sheets);
    const std::string csvName = GradebookName(options.output);
    OutputFile pdfFile;
    OutputFile csvFile;
    if (!pdfFile.Open(options.output)) {
        return Failed(options.output, pdfFile.Error());
    }
    if (pdf.isEmpty()) {
        pdfFile.Abandon(kEncoderFailed);
        return Failed(options.output, pdfFile.Error());
    }
    if (!pdfFile.Write(pdf.constData(), static_cast<std::size_t>(pdf.size()))) {
        return Failed(options.output, pdfFile.Error());
    }
    if (!csvFile.Open(csvName) || !csvFile.Write(csv)) {
        return Failed(csvName, csvFile.Error());
    }
    if (!pdfFile.Commit()) {
        return Failed(options.output, pdfFile.Error());
    }
    if (!csvFile.Commit()) {
        return Failed(csvName, csvFile.Error());
    }
    return {};
}

LecturerOutcome WriteMoodleQuiz(const RenderOptions& options) {
    const std::optional<std::vector<QuizKind>> kinds = BuildQuiz(
        ChosenExercises(options), options.variants, static_cast<std::uint64_t>(options.seed),
        options.scene.vertexFile, options.scene.matrixFile);
    if (!kinds) {
        return {false, false, "", 0};
    }
    const std::string xml = MoodleQuizXml(*kinds, [](const Task& task) {
        const QByteArray png = TaskPicturePng(task);
        return std::string(png.constData(), static_cast<std::size_t>(png.size()));
    });
    OutputFile output;
    if (!output.Open(options.output) || !output.Write(xml) || !output.Commit()) {
        return Failed(options.output, output.Error());
    }
    return {};
}
