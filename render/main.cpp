// quadrel-render: draws a figure as the viewer would show it, into one SVG, PNG, GIF or PDF file.
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "figure/FigureFiles.h"
#include "render/ContactSheet.h"
#include "render/GifPicture.h"
#include "render/PdfPicture.h"
#include "render/PngPicture.h"
#include "render/RenderOptions.h"
#include "render/RenderScene.h"
#include "render/SvgPicture.h"
#include "render/Trace.h"

namespace {

namespace fs = std::filesystem;

int Fail(RenderError error, const std::string& detail) {
    const ErrorText& text = DescribeError(error);
    const char* separator = detail.empty() ? "" : ": ";
    std::fprintf(stderr, "quadrel-render: %s%s%s\nquadrel-render: %s%s%s\n", text.russian,
                 separator, detail.c_str(), text.english, separator, detail.c_str());
    std::fprintf(stderr, "quadrel-render --help\n");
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

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return !file.fail();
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

bool WritePng(CFigure& figure, const RenderOptions& options) {
    std::unique_ptr<QGuiApplication> fonts;
    if (options.contactSheet) {
        fonts = FontApplication();
    }
    const QImage picture = options.contactSheet
                               ? PaintContactSheet(SheetOf(figure, options))
                               : PaintPicture(figure, options.width, options.height);
    return picture.save(QString::fromLocal8Bit(options.output.c_str()), "PNG");
}

bool WritePdf(CFigure& figure, const RenderOptions& options) {
    if (options.contactSheet) {
        const std::unique_ptr<QGuiApplication> fonts = FontApplication();
        return WritePdfHandout(options.output, SheetOf(figure, options));
    }
    LineRecorder drawing;
    figure.DrawFigure(drawing);
    return WritePdfPicture(options.output, options.width, options.height, drawing.Lines());
}

bool WriteSvg(CFigure& figure, const RenderOptions& options) {
    if (options.contactSheet) {
        return WriteText(options.output, SvgContactSheet(SheetOf(figure, options)));
    }
    LineRecorder drawing;
    figure.DrawFigure(drawing);
    return WriteText(options.output, SvgPicture(options.width, options.height, drawing.Lines()));
}

// A still picture of the figure's present state.
bool WritePicture(CFigure& figure, const RenderOptions& options) {
    switch (ResolveFormat(options)) {
        case OutputFormat::kPng:
            return WritePng(figure, options);
        case OutputFormat::kPdf:
            return WritePdf(figure, options);
        default:
            return WriteSvg(figure, options);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine({argv + 1, argv + argc});
    if (parsed.error != RenderError::kNone) {
        return Fail(parsed.error, parsed.detail);
    }
    RenderOptions& options = parsed.options;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    ChooseDefaultFigure(options.scene);
    std::error_code ignored;
    if (!options.output.empty() && fs::is_directory(options.output, ignored)) {
        return Fail(RenderError::kOutputIsFolder, options.output);
    }
    CViewerModel model;
    ScenePlayer player(options.scene, model);
    const int loaded = player.Start();
    if (loaded != 0) {
        return loaded == 1 ? Fail(RenderError::kVertexFile, options.scene.vertexFile)
                           : Fail(RenderError::kMatrixFile, options.scene.matrixFile);
    }
    const bool animated = ResolveFormat(options) == OutputFormat::kGif;
    if (animated && !WriteGif(player, options.width, options.height, std::max(options.every, 1),
                              options.output)) {
        return Fail(RenderError::kWriteFailed, options.output);
    }
    player.Finish();
    CFigure& figure = model.Current();
    if (options.traceVertex >= 0) {
        if (options.traceVertex >= figure.m_vertexCount) {
            return Fail(RenderError::kTraceVertex, std::to_string(options.traceVertex));
        }
        std::fputs(TraceVertex(figure, options.traceVertex).c_str(), stdout);
    }
    if (!options.output.empty() && !animated && !WritePicture(figure, options)) {
        return Fail(RenderError::kWriteFailed, options.output);
    }
    return 0;
}
