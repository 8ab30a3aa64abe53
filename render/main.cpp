// quadrel-render: draws a figure as the viewer would show it, into one SVG, PNG, GIF or PDF file.
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "figure/FigureFiles.h"
#include "render/ContactSheet.h"
#include "render/FramePlan.h"
#include "render/GifPicture.h"
#include "render/OutputFile.h"
#include "render/PdfPicture.h"
#include "render/PngPicture.h"
#include "render/ProgressBar.h"
#include "render/RenderOptions.h"
#include "render/RenderScene.h"
#include "render/SvgPicture.h"
#include "render/TaskKey.h"
#include "render/Trace.h"

namespace {

namespace fs = std::filesystem;

void PrintError(const ErrorText& text, const std::string& russian, const std::string& english) {
    const char* separator = russian.empty() ? "" : ": ";
    std::fprintf(stderr, "quadrel-render: %s%s%s\nquadrel-render: %s%s%s\n", text.russian.c_str(),
                 separator, russian.c_str(), text.english.c_str(), separator, english.c_str());
}

int Fail(RenderError error, const std::string& detail) {
    const ErrorText text = DescribeError(error);
    PrintError(text, detail, detail);
    std::fprintf(stderr, "quadrel-render --help\n");
    return text.exitStatus;
}

// A failed write: the output's name and the cause, in both languages.
int FailWrite(const std::string& output, int cause) {
    const ErrorText text = DescribeError(RenderError::kWriteFailed);
    const FailureCause why = DescribeCause(cause);
    PrintError(text, output + ": " + why.russian, output + ": " + why.english);
    return text.exitStatus;
}

// The viewer's figure files in the working directory, or else those installed with the
// program in ../share/quadrel/Figures.
void ChooseDefaultFigure(SceneDescription& scene) {
    const FigureFileNames& names = kFigureFiles[kHypercubeSlot];
    std::string vertexFile = FigurePath(names.vertexFile);
    std::string matrixFile = FigurePath(names.matrixFile);
    std::error_code ignored;
    const fs::path installed =
        fs::canonical("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "quadrel";
    if (!fs::exists(vertexFile, ignored) && fs::exists(installed / vertexFile, ignored)) {
        vertexFile = (installed / vertexFile).string();
        matrixFile = (installed / matrixFile).string();
    }
    if (scene.vertexFile.empty()) {
        scene.vertexFile = vertexFile;
    }
    if (scene.matrixFile.empty()) {
        scene.matrixFile = matrixFile;
    }
}

// The contact sheet's captions need Qt's fonts and so a QGuiApplication: on the offscreen platform
// unless one is set, and given no argument of ours, so that no command-line input reaches Qt's own
// options. A picture of lines alone is painted or written without one.
std::unique_ptr<QGuiApplication> FontApplication() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    static int argc = 1;
    static char name[] = "quadrel-render";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

ContactSheet SheetOf(CFigure& figure, const RenderOptions& options) {
    return BuildContactSheet(figure, options.cellWidth, options.cellHeight);
}

// Bytes that an encoder made, or its failure when it made none.
bool WriteEncoded(OutputFile& output, const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        output.Abandon(kEncoderFailed);
        return false;
    }
    return output.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool WritePng(CFigure& figure, const RenderOptions& options, OutputFile& output) {
    std::unique_ptr<QGuiApplication> fonts;
    if (options.contactSheet) {
        fonts = FontApplication();
    }
    const QImage picture = options.contactSheet
                               ? PaintContactSheet(SheetOf(figure, options))
                               : PaintPicture(figure, options.width, options.height);
    return WriteEncoded(output, EncodePng(picture));
}

bool WritePdf(CFigure& figure, const RenderOptions& options, OutputFile& output) {
    if (options.contactSheet) {
        const std::unique_ptr<QGuiApplication> fonts = FontApplication();
        return WriteEncoded(output, PdfHandout(SheetOf(figure, options)));
    }
    LineRecorder drawing;
    figure.DrawFigure(drawing);
    return WriteEncoded(output, PdfPicture(options.width, options.height, drawing.Lines()));
}

bool WriteSvg(CFigure& figure, const RenderOptions& options, OutputFile& output) {
    if (options.contactSheet) {
        return output.Write(SvgContactSheet(SheetOf(figure, options)));
    }
    LineRecorder drawing;
    figure.DrawFigure(drawing);
    return output.Write(SvgPicture(options.width, options.height, drawing.Lines()));
}

// A still picture of the figure's present state.
bool WritePicture(CFigure& figure, const RenderOptions& options, OutputFile& output) {
    switch (ResolveFormat(options)) {
        case OutputFormat::kPng:
            return WritePng(figure, options, output);
        case OutputFormat::kPdf:
            return WritePdf(figure, options, output);
        default:
            return WriteSvg(figure, options, output);
    }
}

// The steps that a still picture shows, with the progress bar of a long scene.
void PlayScene(ScenePlayer& player, bool quiet) {
    ProgressBar bar(player.StepCount(), "шагов", !quiet);
    while (player.StepsTaken() < player.StepCount()) {
        player.Step();
        bar.Update(player.StepsTaken());
    }
}

bool WriteAnimation(ScenePlayer& player, const RenderOptions& options, OutputFile& output) {
    const int every = std::max(options.every, 1);
    const int keys = player.KeyCount();
    ProgressBar bar(FrameCount(keys, player.StepCount() - keys, every), "кадров", !options.quiet);
    return WriteGif(player, options.width, options.height, every, output,
                    [&bar](std::int64_t frames) { bar.Update(frames); });
}

// --task: the task of a variant code and its key on the standard output, and with -o its picture.
int RunTask(const RenderOptions& options) {
    const std::optional<Task> task = MakeTask(*ParseVariantCode(options.task),
                                              options.scene.vertexFile, options.scene.matrixFile);
    if (!task) {
        return Fail(RenderError::kVertexFile, options.scene.vertexFile);
    }
    OutputFile output;
    if (!options.output.empty() &&
        (!output.Open(options.output) || !WriteTaskPicture(*task, ResolveFormat(options), output) ||
         !output.Commit())) {
        return FailWrite(options.output, output.Error());
    }
    if (options.output != kStandardOutputName) {
        std::fputs(TaskKeyText(*task).c_str(), stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine({argv + 1, argv + argc});
    if (parsed.error != RenderError::kNone) {
        return Fail(parsed.error, parsed.detail);
    }
    RenderOptions& options = parsed.options;
    const ErrorText writeFailed = DescribeError(RenderError::kWriteFailed);
    const std::string named = options.output.empty() ? "" : ": " + options.output;
    GuardOutputAgainstSignals(writeFailed.exitStatus, (writeFailed.russian + named).c_str(),
                              (writeFailed.english + named).c_str());
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    ChooseDefaultFigure(options.scene);
    std::error_code ignored;
    if (!options.output.empty() && options.output != kStandardOutputName &&
        fs::is_directory(options.output, ignored)) {
        return Fail(RenderError::kOutputIsFolder, options.output);
    }
    if (!options.task.empty()) {
        return RunTask(options);
    }
    CViewerModel model;
    ScenePlayer player(options.scene, model);
    const int loaded = player.Start();
    if (loaded != 0) {
        return loaded == 1 ? Fail(RenderError::kVertexFile, options.scene.vertexFile)
                           : Fail(RenderError::kMatrixFile, options.scene.matrixFile);
    }
    OutputFile output;
    if (!options.output.empty() && !output.Open(options.output)) {
        return FailWrite(options.output, output.Error());
    }
    const bool animated = ResolveFormat(options) == OutputFormat::kGif;
    if (animated && !WriteAnimation(player, options, output)) {
        return FailWrite(options.output, output.Error());
    }
    PlayScene(player, options.quiet);
    CFigure& figure = model.Current();
    if (options.traceVertex >= 0) {
        if (options.traceVertex >= figure.m_vertexCount) {
            return Fail(RenderError::kTraceVertex, std::to_string(options.traceVertex));
        }
        std::fputs(TraceVertex(figure, options.traceVertex).c_str(), stdout);
    }
    if (!options.output.empty() && !animated && !WritePicture(figure, options, output)) {
        return FailWrite(options.output, output.Error());
    }
    if (!options.output.empty() && !output.Commit()) {
        return FailWrite(options.output, output.Error());
    }
    return 0;
}
