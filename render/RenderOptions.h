#pragma once

// The command line of quadrel-render, read into options or into one error, and the table of its
// options from which the parser, the help and the manual page are made.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <vector>
#include "model/Texts.h"

#include "render/RenderScene.h"

enum class OutputFormat { kByName, kSvg, kPng, kGif, kPdf };

// An output format as --format names it and the file name's ending that chooses it.
struct FormatName {
    OutputFormat format;
    const char* name;    // "svg"
    const char* ending;  // ".svg"
};
// The formats in the order the help and the manual list them.
std::span<const FormatName> OutputFormats();

// A key name may carry a repeat count, "a*72", from 1 to this.
inline constexpr int kMostKeyRepeats = 10000;
// An animation's steps a frame when --every is not given.
inline constexpr int kDefaultStepsPerFrame = 1;
// --every takes 1 to this many steps a frame.
inline constexpr int kMostStepsPerFrame = 100000;
// The keys and the scenario ticks of one render together.
inline constexpr std::int64_t kMostSteps = 1000000;
// An animation's frames times its canvas's pixels: about two minutes of painting and encoding at
// 640x480 on a current machine (a little under a gigapixel a second), far more at large canvases.
inline constexpr std::int64_t kGifPixelBudget = 100000000000;
// Each step and each frame scans the figure's adjacency matrix, n x n cells, and projects its n
// vertices; the cells of all of them together, counted as n x (n + 1) a step, are held to this
// many: about two minutes' work at the rate below, between the 0.55 to 1.1 G cells a second of
// a busy current machine and the 1.27 G of an idle one (a 1000-vertex figure of no edges: 29000
// ticks in 22.9 s idle; 5000 ticks in 4.6 to 9.0 s, median 5.9, busy).
inline constexpr std::int64_t kFigureWorkBudget = 120000000000;
inline constexpr std::int64_t kMatrixCellsPerSecond = 1000000000;

struct RenderOptions {
    SceneDescription scene;  // empty file names: the viewer's own figure files
    std::string output;
    OutputFormat format = OutputFormat::kByName;
    int width = 640;  // canvas, pixels
    int height = 480;
    bool contactSheet = false;
    bool cellGiven = false;  // --cell was given
    int cellWidth = 280;     // one picture of the contact sheet, caption not included
    int cellHeight = 220;
    int every = 0;         // an animation's steps a frame; 0: not given (StepsPerFrame)
    int traceVertex = -1;  // -1: no trace
    bool quiet = false;    // no progress bar
    bool help = false;
    std::string
        language;      // --lang: the one language of the messages and captions; "" for the default
    std::string task;  // a variant code «K-N» of the lab: its task and key, and its picture
    bool worksheet = false;      // a class's worksheets, their key and gradebook
    bool moodle = false;         // a question bank in Moodle's XML
    std::vector<int> exercises;  // of the worksheets or the quiz; empty: every assessable one
    int students = 30;           // worksheets
    int variants = 10;           // of each exercise in the quiz
    int seed = 1;                // of the worksheets' or the quiz's variants
    // The options given that only a worksheet or a quiz takes (--tasks, --students, ...).
    std::vector<std::string> lecturerOptions;
};

// An animation's steps a frame: --every, or kDefaultStepsPerFrame without it.
inline int StepsPerFrame(const RenderOptions& options) {
    return options.every != 0 ? options.every : kDefaultStepsPerFrame;
}

enum class RenderError {
    kNone,
    kUnknownOption,
    kUnknownLanguage,
    kMissingValue,
    kBadNumber,
    kBadSize,
    kUnknownKey,
    kBadRepeat,
    kUnknown3DKind,
    kUnknown2DKind,
    kNoOutput,
    kUnknownFormat,
    kEveryNeedsAnimation,
    kSheetIsStill,
    kTooManySteps,
    kGifOverBudget,
    kTraceOnStandardOutput,
    kEmptyName,
    kCellNeedsSheet,
    kFigureOverBudget,
    kVertexFile,
    kMatrixFile,
    kTraceVertex,
    kOutputIsFolder,
    kWriteFailed,
    kPrintFailed,
    kBadTaskCode,
    kTaskIsStill,
    kBadExerciseList,
    kOneKindOfOutput,
    kNeedsItsOutput,
    kWorksheetIsPdf,
    kQuizIsXml,
};

// The texts of an error, one in each language of the messages (MessageLanguages), and the exit
// status it ends the program with.
struct ErrorText {
    RenderError error;
    int exitStatus;
    std::vector<std::string> texts;
};
ErrorText DescribeError(RenderError error);

struct ParsedCommandLine {
    RenderOptions options;
    RenderError error = RenderError::kNone;
    std::string detail;  // the argument at fault
};

// One option of the command line: its names, the value it takes (none when `value` is null), its
// default and range, the help's texts and how its value is read. The texts name the program's
// constants in braces ({low} and {high} being the row's own range), filled in by FillFacts.
struct OptionRow {
    const char* name;
    const char* shortName;        // or null
    std::optional<TextId> value;  // the value's placeholder in the help; none without a value
    const char* defaultValue;     // or null
    std::int64_t low;             // the range of the value, or of each side of a size
    std::int64_t high;
    TextId text;  // what the option does
    RenderError (*read)(const OptionRow& row, RenderOptions& options, const std::string& value,
                        std::string& detail);
};
std::span<const OptionRow> OptionTable();
const OptionRow* FindOption(const std::string& name);

// Replaces each {fact} of `text` by its value: the program's constants and defaults, those the
// catalogue's texts name (TextFacts), and {low} and {high} of `row` when one is given; a fact in
// words (the formats' endings, «.svg ... или .pdf») is written in `language`, by default the
// chosen one.
std::string FillFacts(std::string text, const OptionRow* row = nullptr,
                      std::string_view language = {});

// Reads the arguments after the program's name. Only the arguments decide: nothing is opened here.
// The limits on the steps and on an animation's size are checked here, before any work.
ParsedCommandLine ParseCommandLine(std::span<const char* const> args);

// The work of a render for a figure of some vertices: the cells that its steps and frames scan,
// and why it is too much, in each language of the messages, when it is.
struct FigureWork {
    double cells;
    std::vector<std::string> texts;
};
FigureWork EstimateFigureWork(const RenderOptions& options, int vertexCount);
// The steps and frames together that a figure of `vertexCount` vertices can afford.
std::int64_t MostStepsAndFrames(int vertexCount);

// The format that the output will be written in: the option, else the name's ending (.svg,
// .png, .gif, .pdf, either case); kByName when neither decides.
OutputFormat ResolveFormat(const RenderOptions& options);

// The help text, in Russian and then in English, with the key names and the kind codes of the
// viewer's tables.
std::string HelpText();
