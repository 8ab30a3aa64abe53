// Fuzz target of quadrel-render's option parser. One input is a whole argument list, the arguments
// separated by zero bytes. A line the parser accepts must hold only values within the ranges of
// the option table (the ranges that the help and the manual page print) and within the limits on
// steps and on an animation's size; a line it refuses must give a command-line error (exit
// status 2) whose texts are complete and whose detail names the argument at fault. Any sanitizer
// report or broken invariant ends the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/Controls.h"
#include "model/resources/Menu102.h"
#include "render/FramePlan.h"
#include "render/OutputFile.h"
#include "render/RenderOptions.h"

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken invariant: %s\n", what);
        std::abort();
    }
}

const OptionRow& Row(const char* name) {
    const OptionRow* row = FindOption(name);
    Require(row != nullptr, "the option table has the option");
    return *row;
}

bool Within(std::int64_t value, const OptionRow& row) {
    return value >= row.low && value <= row.high;
}

void CheckAccepted(const RenderOptions& options) {
    if (options.help) {
        return;
    }
    const SceneDescription& scene = options.scene;
    Require(Within(options.width, Row("--size")) && Within(options.height, Row("--size")),
            "the canvas within --size's range");
    Require(Within(options.cellWidth, Row("--cell")) && Within(options.cellHeight, Row("--cell")),
            "the cell within --cell's range");
    Require(options.every == 0 || Within(options.every, Row("--every")),
            "--every within its range");
    Require(Within(scene.scenarioTicks, Row("--scenario")), "--scenario within its range");
    Require(options.traceVertex == -1 || Within(options.traceVertex, Row("--trace")),
            "--trace within its range");
    Require(FindProjectionRow(ProjectionStage::k3D, scene.proj3DKind) != nullptr,
            "a 4D-to-3D kind of a menu item");
    Require(FindProjectionRow(ProjectionStage::k2D, scene.proj2DKind) != nullptr,
            "a 3D-to-2D kind of a menu item");
    for (int key : scene.keys) {
        Require(FindKeyByCode(key) != nullptr, "every key in the key table");
    }
    const std::int64_t steps = static_cast<std::int64_t>(scene.keys.size()) + scene.scenarioTicks;
    Require(steps <= kMostSteps, "the steps within the limit");
    Require(!options.output.empty() || options.traceVertex >= 0 || !options.task.empty(),
            "an output, a trace or a task");
    const OutputFormat format = ResolveFormat(options);
    // A quiz is Moodle's XML whatever its name; every other output has a format.
    Require(options.output.empty() || options.moodle || format != OutputFormat::kByName,
            "a known format");
    Require(options.every == 0 || format == OutputFormat::kGif, "--every only for a GIF");
    Require(!options.contactSheet || format != OutputFormat::kGif, "no animated sheet");
    Require(options.traceVertex < 0 || options.output != kStandardOutputName,
            "the trace and the picture not both on standard output");
    if (format == OutputFormat::kGif) {
        const std::int64_t frames =
            FrameCount(static_cast<std::int64_t>(scene.keys.size()), scene.scenarioTicks,
                       options.every == 0 ? 1 : options.every);
        Require(frames * options.width * options.height <= kGifPixelBudget,
                "the animation within the budget");
    }
}

// The detail starts with one of the arguments, whole: the option at fault, or the output's name.
bool NamesAnArgument(const std::string& detail, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (!arg.empty() && detail.starts_with(arg) &&
            (detail.size() == arg.size() || detail[arg.size()] == ' ')) {
            return true;
        }
    }
    return false;
}

void CheckRefused(const ParsedCommandLine& parsed, const std::vector<std::string>& args) {
    const ErrorText text = DescribeError(parsed.error);
    Require(text.error == parsed.error, "the error has its row of texts");
    Require(text.exitStatus == 2, "a command-line fault exits with 2");
    Require(text.texts.size() == 2, "a text in Russian and one in English");
    for (const std::string& line : text.texts) {
        Require(!line.empty(), "the texts are there");
        Require(line.find('{') == std::string::npos, "every fact of the texts filled in");
    }
    switch (parsed.error) {
        case RenderError::kNoOutput:
            Require(parsed.detail.empty(), "no output: nothing to name");
            break;
        case RenderError::kGifOverBudget:
            Require(parsed.detail.find(" x ") != std::string::npos &&
                        parsed.detail.find(" = ") != std::string::npos,
                    "the over-budget animation's estimate given");
            break;
        case RenderError::kUnknownOption:
            Require(NamesAnArgument(parsed.detail, args) ||
                        (parsed.detail == "\"\"" &&
                         std::find(args.begin(), args.end(), "") != args.end()),
                    "the unknown option named, an empty one as \"\"");
            break;
        default:
            Require(NamesAnArgument(parsed.detail, args), "the argument at fault named");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> pointers;
    for (const std::string& arg : args) {
        pointers.push_back(arg.c_str());
    }
    const ParsedCommandLine parsed = ParseCommandLine(pointers);
    if (parsed.error == RenderError::kNone) {
        CheckAccepted(parsed.options);
    } else {
        CheckRefused(parsed, args);
    }
    return 0;
}
