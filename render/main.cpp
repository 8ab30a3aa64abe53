// quadrel-render: draws a figure as the viewer would show it, into one SVG, PNG, GIF or PDF file.
#include <fcntl.h>
#include <unistd.h>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "figure/FigureFiles.h"
#include "render/Assessment.h"
#include "render/ContactSheet.h"
#include "render/FramePlan.h"
#include "render/GifPicture.h"
#include "render/LecturerOutputs.h"
#include "render/MessageLanguages.h"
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

// The length of the well-formed UTF-8 sequence at `at`, or 0 for a byte that starts none.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xc2 ? 0
                               : lead < 0xe0 ? 2
                               : lead < 0xf5 ? 3 + (lead >= 0xf0)
                                             : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) {
            return 0;
        }
    }
    const auto second = static_cast<unsigned char>(text[at + 1 < text.size() ? at + 1 : at]);
    const bool overlong = (lead == 0xe0 && second < 0xa0) || (lead == 0xf0 && second < 0x90);
    const bool beyond = (lead == 0xed && second >= 0xa0) || (lead == 0xf4 && second >= 0x90);
    return overlong || beyond ? 0 : length;
}

// `text` as the terminal may show it: a control character or a byte that is no part of UTF-8 as
// \xHH, so that a file's name cannot move the cursor or change the colours.
std::string Printable(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool control =
            lead < 0x20 || lead == 0x7f ||
            (lead == 0xc2 && length == 2 && static_cast<unsigned char>(text[i + 1]) < 0xa0);
        if (length == 0 || control) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
            shown += escaped;
            ++i;
        } else {
            shown.append(text, i, length);
            i += length;
        }
    }
    return shown;
}

// The error's line in each language of the messages, each followed by its `details` (one a
// language, or none).
void PrintError(const ErrorText& text, const std::vector<std::string>& details) {
    for (std::size_t i = 0; i < text.texts.size(); ++i) {
        const std::string detail = i < details.size() ? details[i] : "";
        std::fprintf(stderr, "quadrel-render: %s%s%s\n", text.texts[i].c_str(),
                     detail.empty() ? "" : ": ", Printable(detail).c_str());
    }
}

// `detail` in every language of the messages.
std::vector<std::string> InEach(const std::string& detail) {
    return std::vector<std::string>(MessageLanguages().size(), detail);
}

// Each of `texts` after `head`.
std::vector<std::string> After(const std::string& head, std::vector<std::string> texts) {
    for (std::string& text : texts) {
        text.insert(0, head);
    }
    return texts;
}

int Fail(RenderError error, const std::string& detail) {
    const ErrorText text = DescribeError(error);
    PrintError(text, InEach(detail));
    std::fprintf(stderr, "quadrel-render --help\n");
    return text.exitStatus;
}

// A failed write: the output's name and the cause, in both languages.
int FailWrite(const std::string& output, int cause) {
    const ErrorText text = DescribeError(RenderError::kWriteFailed);
    const FailureCause why = DescribeCause(cause);
    PrintError(text, After(output + ": ", why.texts));
    return text.exitStatus;
}

// A user's figure file whose name holds a backslash, which the loader would read as a folder
// separator, as the program's own names use it: opened here and given to the loader as the open
// descriptor's name, so that the file read is the one named, byte for byte.
class UsersFigureName {
public:
    explicit UsersFigureName(std::string& name) {
        if (name.find('\\') == std::string::npos) {
            return;
        }
        // A name that cannot be opened stays one: the loader is given a descriptor that is none.
        m_descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        m_name = name;
        name = "/proc/self/fd/" + std::to_string(m_descriptor);
        m_given = &name;
    }
    ~UsersFigureName() {
        if (m_given != nullptr) {
            *m_given = m_name;
        }
        if (m_descriptor >= 0) {
            close(m_descriptor);
        }
    }
    UsersFigureName(const UsersFigureName&) = delete;
    UsersFigureName& operator=(const UsersFigureName&) = delete;

private:
    int m_descriptor = -1;
    std::string m_name;
    std::string* m_given = nullptr;
};

// Loads the scene's figure files under the names the user gave.
int StartScene(ScenePlayer& player, SceneDescription& scene) {
    const UsersFigureName vertices(scene.vertexFile);
    const UsersFigureName matrix(scene.matrixFile);
    return player.Start();
}

// The viewer's figure files in the working directory, or else those installed with the
// program in ../share/quadrel/Figures.
void ChooseDefaultFigure(SceneDescription& scene) {
    const FigureFileNames& names = kFigureFiles[kHypercubeSlot];
    std::string vertexFile = FigurePath(names.vertexFile);
    std::string matrixFile = FigurePath(names.matrixFile);
    std::error_code ignored;
    // Two parent steps go from the program file to its install prefix: /usr/bin/quadrel-render
    // leads to /usr/share/quadrel.
    const fs::path installed =
        fs::canonical("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "quadrel";
    // The vertex file alone decides, and both names move together, so the defaults come from one
    // place. When neither place has it, the working directory's names stay and the load error
    // reports them.
    if (!fs::exists(vertexFile, ignored) && fs::exists(installed / vertexFile, ignored)) {
        vertexFile = (installed / vertexFile).string();
        matrixFile = (installed / matrixFile).string();
    }
    // The two names are filled in separately: a file given by the user is kept even when the other
    // one is a default.
    if (scene.vertexFile.empty()) {
        scene.vertexFile = vertexFile;
    }
    if (scene.matrixFile.empty()) {
        scene.matrixFile = matrixFile;
    }
}

// A device where no folder can be made: given to the toolkit as its runtime folder when none is
// set, and as the temporary folder where it would make one in its stead (runtime-USER), so that
// it makes none.
constexpr const char* kNoFolders = "/dev/null";

// Drops the toolkit's word that it could not make a runtime folder in kNoFolders; every other
// message goes on as before.
QtMessageHandler g_toolkitMessages = nullptr;
void QuietRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("QStandardPaths: ")) &&
        text.contains(QLatin1String(kNoFolders))) {
        return;
    }
    if (g_toolkitMessages != nullptr) {
        g_toolkitMessages(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// The contact sheet's captions need Qt's fonts and so a QGuiApplication: on the offscreen platform
// unless one is set, and given no argument of ours, so that no command-line input reaches Qt's own
// options. It is made before the output is opened, so that a platform that cannot start ends the
// program before any file exists. A picture of lines alone is painted or written without one.
std::unique_ptr<QGuiApplication> FontApplication() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        setenv("XDG_RUNTIME_DIR", (std::string(kNoFolders) + "/quadrel-render").c_str(), 1);
        setenv("TMPDIR", kNoFolders, 1);
        g_toolkitMessages = qInstallMessageHandler(QuietRuntimeFolder);
    }
    static int argc = 1;
    static char name[] = "quadrel-render";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    (void)QFontDatabase::families();  // the font library read now, before any file is opened
    return application;
}

bool NeedsFonts(const RenderOptions& options) {
    return options.contactSheet && ResolveFormat(options) != OutputFormat::kSvg;
}

// A canvas that could not be had is a want of memory.
const QImage& Required(const QImage& canvas) {
    if (canvas.isNull()) {
        throw std::bad_alloc();
    }
    return canvas;
}

ContactSheet SheetOf(ScenePlayer& player, const RenderOptions& options) {
    return BuildContactSheet(player.Model(), options.cellWidth, options.cellHeight);
}

// Bytes that an encoder made, or its failure when it made none.
bool WriteEncoded(OutputFile& output, const QByteArray& bytes) {
    // An empty array counts as failure. The cause goes to the output, from which main takes the
    // error it reports.
    if (bytes.isEmpty()) {
        output.Abandon(kEncoderFailed);
        return false;
    }
    return output.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Each writer of a still picture draws the lines of the model's frame of the scene's last state.
const std::vector<PixelLine>& ShownLines(const ScenePlayer& player) {
    return player.Shown().drawing.Lines();
}

bool WritePng(ScenePlayer& player, const RenderOptions& options, OutputFile& output) {
    const QImage picture =
        options.contactSheet ? PaintContactSheet(SheetOf(player, options))
                             : PaintPicture(player.Shown().drawing, options.width, options.height);
    return WriteEncoded(output, EncodePng(Required(picture)));
}

bool WritePdf(ScenePlayer& player, const RenderOptions& options, OutputFile& output) {
    if (options.contactSheet) {
        return WriteEncoded(output, PdfHandout(SheetOf(player, options)));
    }
    return WriteEncoded(output, PdfPicture(options.width, options.height, ShownLines(player)));
}

bool WriteSvg(ScenePlayer& player, const RenderOptions& options, OutputFile& output) {
    if (options.contactSheet) {
        return output.Write(SvgContactSheet(SheetOf(player, options)));
    }
    return output.Write(SvgPicture(options.width, options.height, ShownLines(player)));
}

// A still picture of the scene's present state.
bool WritePicture(ScenePlayer& player, const RenderOptions& options, OutputFile& output) {
    switch (ResolveFormat(options)) {
        case OutputFormat::kPng:
            return WritePng(player, options, output);
        case OutputFormat::kPdf:
            return WritePdf(player, options, output);
        default:
            return WriteSvg(player, options, output);
    }
}

// The steps that a still picture shows, with the progress bar of a long scene.
void PlayScene(ScenePlayer& player, bool quiet) {
    ProgressBar bar(player.StepCount(), Text(TextId::render_progress_steps), !quiet);
    while (player.StepsTaken() < player.StepCount()) {
        player.Step();
        bar.Update(player.StepsTaken());
    }
}

bool WriteAnimation(ScenePlayer& player, const RenderOptions& options, OutputFile& output) {
    const int every = StepsPerFrame(options);
    const int keys = player.KeyCount();
    ProgressBar bar(FrameCount(keys, player.StepCount() - keys, every),
                    Text(TextId::render_progress_frames), !options.quiet);
    return WriteGif(player, options.width, options.height, every, output,
                    [&bar](std::int64_t frames) { bar.Update(frames); });
}

// Prints `text` on standard output; 0, or the status of a failed write, told with its cause.
int Print(const std::string& text) {
    const int error = WriteStandardOutput(text);
    if (error == 0) {
        return 0;
    }
    const ErrorText failed = DescribeError(RenderError::kPrintFailed);
    const FailureCause why = DescribeCause(error);
    PrintError(failed, why.texts);
    return failed.exitStatus;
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
        return FailWrite(options.output, output.Error() != 0 ? output.Error() : kEncoderFailed);
    }
    if (!NamesStandardOutput(options.output)) {
        return Print(TaskKeyText(*task));
    }
    return 0;
}

// --worksheet and --moodle: the lecturer's files of the lab's variants.
int RunLecturerOutput(const RenderOptions& options) {
    std::error_code ignored;
    if (options.worksheet && fs::is_directory(GradebookName(options.output), ignored)) {
        return Fail(RenderError::kOutputIsFolder, GradebookName(options.output));
    }
    const std::unique_ptr<QGuiApplication> fonts = options.worksheet ? FontApplication() : nullptr;
    const LecturerOutcome outcome =
        options.worksheet ? WriteWorksheets(options) : WriteMoodleQuiz(options);
    if (!outcome.figureRead) {
        return Fail(RenderError::kVertexFile, options.scene.vertexFile);
    }
    return outcome.written ? 0
                           : FailWrite(outcome.failedOutput,
                                       outcome.cause != 0 ? outcome.cause : kEncoderFailed);
}

// The steps and frames that the figure at hand can afford, told before any of them is taken.
int CheckFigureWork(const RenderOptions& options, const CFigure& figure) {
    const FigureWork work = EstimateFigureWork(options, figure.m_vertexCount);
    if (work.cells <= kFigureWorkBudget) {
        return 0;
    }
    const ErrorText text = DescribeError(RenderError::kFigureOverBudget);
    PrintError(text, work.texts);
    return text.exitStatus;
}

int Render(RenderOptions& options) {
    ChooseDefaultFigure(options.scene);
    std::error_code ignored;
    if (!options.output.empty() && options.output != kStandardOutputName &&
        fs::is_directory(options.output, ignored)) {
        return Fail(RenderError::kOutputIsFolder, options.output);
    }
    if (!options.task.empty()) {
        return RunTask(options);
    }
    if (options.worksheet || options.moodle) {
        return RunLecturerOutput(options);
    }
    CViewerModel model;
    ScenePlayer player(options.scene, model);
    const int loaded = StartScene(player, options.scene);
    if (loaded != 0) {
        return loaded == 1 ? Fail(RenderError::kVertexFile, options.scene.vertexFile)
                           : Fail(RenderError::kMatrixFile, options.scene.matrixFile);
    }
    if (const int heavy = CheckFigureWork(options, model.Current()); heavy != 0) {
        return heavy;
    }
    const std::unique_ptr<QGuiApplication> fonts =
        NeedsFonts(options) ? FontApplication() : nullptr;
    OutputFile output;
    // A write that failed with no cause of the output's own failed in the encoder.
    const auto failed = [&output, &options] {
        return FailWrite(options.output, output.Error() != 0 ? output.Error() : kEncoderFailed);
    };
    if (!options.output.empty() && !output.Open(options.output)) {
        return failed();
    }
    const bool animated = ResolveFormat(options) == OutputFormat::kGif;
    if (animated && !WriteAnimation(player, options, output)) {
        return failed();
    }
    PlayScene(player, options.quiet);
    const CFigure& figure = player.Figure();
    if (options.traceVertex >= 0) {
        if (options.traceVertex >= figure.m_vertexCount) {
            return Fail(RenderError::kTraceVertex, std::to_string(options.traceVertex));
        }
        if (const int printed = Print(TraceVertex(figure, options.traceVertex)); printed != 0) {
            return printed;
        }
    }
    if (!options.output.empty() && !animated && !WritePicture(player, options, output)) {
        return failed();
    }
    if (!options.output.empty() && !output.Commit()) {
        return failed();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    ParsedCommandLine parsed = ParseCommandLine({argv + 1, argv + argc});
    // A language asked for before a fault already tells of the fault; an unknown one changes
    // nothing.
    SetTextLanguage(parsed.options.language);
    if (parsed.error != RenderError::kNone) {
        return Fail(parsed.error, parsed.detail);
    }
    RenderOptions& options = parsed.options;
    const ErrorText writeFailed = DescribeError(RenderError::kWriteFailed);
    const std::string named = options.output.empty() ? "" : ": " + Printable(options.output);
    std::vector<std::string> stopped;
    for (const std::string& text : writeFailed.texts) {
        stopped.push_back(text + named);
    }
    GuardOutputAgainstSignals(writeFailed.exitStatus, stopped);
    if (options.help) {
        return Print(HelpText());
    }
    try {
        return Render(options);
    } catch (const std::bad_alloc&) {  // the output, given up on the way, is as it was
        return FailWrite(options.output, ENOMEM);
    }
}
