// quadrel-render: draws a figure as the viewer would show it, into one SVG or PNG file.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "figure/FigureFiles.h"
#include "render/ContactSheet.h"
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
    const FigureFileNames& names = kFigureFiles[1];
    std::string vertexFile = names.vertexFile;
    std::string matrixFile = names.matrixFile;
    for (std::string* name : {&vertexFile, &matrixFile}) {
        for (char& c : *name) {
            c = c == '\\' ? '/' : c;
        }
    }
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

bool WriteSvg(const std::string& path, const std::string& svg) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << svg;
    file.close();
    return !file.fail();
}

// The contact sheet's captions need Qt's fonts and so a QGuiApplication: on the offscreen platform
// unless one is set, and given no argument of ours, so that no command-line input reaches Qt's own
// options. A picture of lines alone is painted without one.
QImage PaintSheetPng(CFigure& figure, const RenderOptions& options) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int argc = 1;
    char name[] = "quadrel-render";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    return PaintContactSheet(BuildContactSheet(figure, options.cellWidth, options.cellHeight));
}

bool WritePng(const std::string& path, CFigure& figure, const RenderOptions& options) {
    const QImage picture = options.contactSheet
                               ? PaintSheetPng(figure, options)
                               : PaintPicture(figure, options.width, options.height);
    return picture.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

bool WritePicture(CFigure& figure, const RenderOptions& options) {
    if (ResolveFormat(options) == OutputFormat::kPng) {
        return WritePng(options.output, figure, options);
    }
    if (options.contactSheet) {
        return WriteSvg(options.output, SvgContactSheet(BuildContactSheet(figure, options.cellWidth,
                                                                          options.cellHeight)));
    }
    LineRecorder drawing;
    figure.DrawFigure(drawing);
    return WriteSvg(options.output, SvgPicture(options.width, options.height, drawing.Lines()));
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
    const int loaded = BuildScene(options.scene, model);
    if (loaded != 0) {
        return loaded == 1 ? Fail(RenderError::kVertexFile, options.scene.vertexFile)
                           : Fail(RenderError::kMatrixFile, options.scene.matrixFile);
    }
    CFigure& figure = model.Current();
    if (options.traceVertex >= 0) {
        if (options.traceVertex >= figure.m_vertexCount) {
            return Fail(RenderError::kTraceVertex, std::to_string(options.traceVertex));
        }
        const ModelSnapshot model(figure);
        std::fputs(TraceVertex(figure, options.traceVertex).c_str(), stdout);
        model.Restore(figure);
    }
    if (!options.output.empty() && !WritePicture(figure, options)) {
        return Fail(RenderError::kWriteFailed, options.output);
    }
    return 0;
}
