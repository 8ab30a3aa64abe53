#include "render/RenderOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "figure/FigureFile.h"
#include "figure/FigureFiles.h"
#include "lab/Lab.h"
#include "model/Controls.h"
#include "model/KindCaptions.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "render/Assessment.h"
#include "render/FramePlan.h"
#include "render/MessageLanguages.h"
#include "render/OutputFile.h"

namespace {

using T = TextId;

struct ErrorRow {
    RenderError error;
    int exitStatus;
    std::optional<TextId> text;  // none for kNone
};

constexpr ErrorRow kErrorTexts[] = {
    {RenderError::kNone, 0, std::nullopt},
    {RenderError::kUnknownLanguage, 2, T::render_error_unknown_language},
    {RenderError::kUnknownOption, 2, T::render_error_unknown_option},
    {RenderError::kMissingValue, 2, T::render_error_missing_value},
    {RenderError::kBadNumber, 2, T::render_error_bad_number},
    {RenderError::kBadSize, 2, T::render_error_bad_size},
    {RenderError::kUnknownKey, 2, T::render_error_unknown_key},
    {RenderError::kBadRepeat, 2, T::render_error_bad_repeat},
    {RenderError::kUnknown3DKind, 2, T::render_error_unknown3d_kind},
    {RenderError::kUnknown2DKind, 2, T::render_error_unknown2d_kind},
    {RenderError::kNoOutput, 2, T::render_error_no_output},
    {RenderError::kUnknownFormat, 2, T::render_error_unknown_format},
    {RenderError::kEveryNeedsAnimation, 2, T::render_error_every_needs_animation},
    {RenderError::kSheetIsStill, 2, T::render_error_sheet_is_still},
    {RenderError::kTooManySteps, 2, T::render_error_too_many_steps},
    {RenderError::kGifOverBudget, 2, T::render_error_gif_over_budget},
    {RenderError::kTraceOnStandardOutput, 2, T::render_error_trace_on_standard_output},
    {RenderError::kEmptyName, 2, T::render_error_empty_name},
    {RenderError::kCellNeedsSheet, 2, T::render_error_cell_needs_sheet},
    {RenderError::kFigureOverBudget, 2, T::render_error_figure_over_budget},
    {RenderError::kVertexFile, 3, T::render_error_vertex_file},
    {RenderError::kMatrixFile, 3, T::render_error_matrix_file},
    {RenderError::kTraceVertex, 3, T::render_error_trace_vertex},
    {RenderError::kOutputIsFolder, 4, T::render_error_output_is_folder},
    {RenderError::kWriteFailed, 4, T::render_error_write_failed},
    {RenderError::kPrintFailed, 4, T::render_error_print_failed},
    {RenderError::kBadTaskCode, 2, T::render_error_bad_task_code},
    {RenderError::kTaskIsStill, 2, T::render_error_task_is_still},
    {RenderError::kBadExerciseList, 2, T::render_error_bad_exercise_list},
    {RenderError::kOneKindOfOutput, 2, T::render_error_one_kind_of_output},
    {RenderError::kNeedsItsOutput, 2, T::render_error_needs_its_output},
    {RenderError::kWorksheetIsPdf, 2, T::render_error_worksheet_is_pdf},
    {RenderError::kQuizIsXml, 2, T::render_error_quiz_is_xml},
};

bool HasTextLanguage(const std::string& code) {
    for (const TextLanguage& language : TextLanguages()) {
        if (code == language.code) {
            return true;
        }
    }
    return false;
}

// The catalogue's languages: "ru, en".
std::string LanguageList() {
    std::string list;
    for (const TextLanguage& language : TextLanguages()) {
        list += (list.empty() ? "" : ", ") + std::string(language.code);
    }
    return list;
}

bool ParseInt(std::string_view text, std::int64_t lowest, std::int64_t highest, int& value) {
    int parsed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (fault != std::errc() || end != text.data() + text.size() || parsed < lowest ||
        parsed > highest) {
        return false;
    }
    value = parsed;
    return true;
}

bool ParseSize(std::string_view text, const OptionRow& row, int& width, int& height) {
    const std::size_t cross = text.find_first_of("xX");
    return cross != std::string_view::npos &&
           ParseInt(text.substr(0, cross), row.low, row.high, width) &&
           ParseInt(text.substr(cross + 1), row.low, row.high, height);
}

// Appends the virtual-key codes of the names in `text`, separated by white space, each name as
// often as its repeat count (within the row's range) says ("a*72"); the first faulty word is
// returned through `fault`. Refused before it is appended: a word that would take the keys past
// the limit of steps.
RenderError ParseKeys(const OptionRow& row, const std::string& text, std::vector<int>& keys,
                      std::string& fault) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const std::size_t star = word.find('*');
        const std::string name = word.substr(0, star);
        const KeyAction* key = FindKeyByName(name.c_str());
        int repeats = 1;
        fault = word;
        if (key == nullptr) {
            return RenderError::kUnknownKey;
        }
        if (star != std::string::npos &&
            !ParseInt(std::string_view(word).substr(star + 1), row.low, row.high, repeats)) {
            return RenderError::kBadRepeat;
        }
        if (static_cast<std::int64_t>(keys.size()) + repeats > kMostSteps) {
            return RenderError::kTooManySteps;
        }
        keys.insert(keys.end(), repeats, key->virtualKey);
    }
    return RenderError::kNone;
}

constexpr FormatName kFormatNames[] = {
    {OutputFormat::kSvg, "svg", ".svg"},
    {OutputFormat::kPng, "png", ".png"},
    {OutputFormat::kGif, "gif", ".gif"},
    {OutputFormat::kPdf, "pdf", ".pdf"},
};

// A kind is taken when a menu item of its stage selects it, as the viewer's user chooses one.
RenderError ReadKind(ProjectionStage stage, const std::string& value, int& code,
                     RenderError unknown) {
    int parsed = 0;
    if (!ParseInt(value, INT_MIN, INT_MAX, parsed) || FindProjectionRow(stage, parsed) == nullptr) {
        return unknown;
    }
    code = parsed;
    return RenderError::kNone;
}

RenderError ReadNumber(const OptionRow& row, const std::string& value, int& number) {
    return ParseInt(value, row.low, row.high, number) ? RenderError::kNone
                                                      : RenderError::kBadNumber;
}

using Row = const OptionRow&;
using Options = RenderOptions&;
using Value = const std::string&;

constexpr OptionRow kOptionTable[] = {
    {"--vertices", nullptr, T::render_value_file, "{vertex-file}", 0, 0, T::render_option_vertices,
     [](Row, Options o, Value v, std::string&) {
         o.scene.vertexFile = v;
         return v.empty() ? RenderError::kEmptyName : RenderError::kNone;
     }},
    {"--matrix", nullptr, T::render_value_file, "{matrix-file}", 0, 0, T::render_option_matrix,
     [](Row, Options o, Value v, std::string&) {
         o.scene.matrixFile = v;
         return v.empty() ? RenderError::kEmptyName : RenderError::kNone;
     }},
    {"--keys", nullptr, T::render_value_keys, nullptr, 1, kMostKeyRepeats, T::render_option_keys,
     [](Row r, Options o, Value v, std::string& detail) {
         return ParseKeys(r, v, o.scene.keys, detail);
     }},
    {"--scenario", nullptr, T::render_value_n, nullptr, 0, kMostSteps, T::render_option_scenario,
     [](Row r, Options o, Value v, std::string&) {
         if (!ParseInt(v, r.low, INT_MAX, o.scene.scenarioTicks)) {
             return RenderError::kBadNumber;
         }
         return o.scene.scenarioTicks > r.high ? RenderError::kTooManySteps : RenderError::kNone;
     }},
    {"--proj3d", nullptr, T::render_value_code, "{proj3d}", 0, 0, T::render_option_proj3d,
     [](Row, Options o, Value v, std::string&) {
         return ReadKind(ProjectionStage::k3D, v, o.scene.proj3DKind, RenderError::kUnknown3DKind);
     }},
    {"--proj2d", nullptr, T::render_value_code, "{proj2d}", 0, 0, T::render_option_proj2d,
     [](Row, Options o, Value v, std::string&) {
         return ReadKind(ProjectionStage::k2D, v, o.scene.proj2DKind, RenderError::kUnknown2DKind);
     }},
    {"--size", nullptr, T::render_value_wxh, "{canvas}", 1, 10000, T::render_option_size,
     [](Row r, Options o, Value v, std::string&) {
         return ParseSize(v, r, o.width, o.height) ? RenderError::kNone : RenderError::kBadSize;
     }},
    {"--sheet", nullptr, std::nullopt, nullptr, 0, 0, T::render_option_sheet,
     [](Row, Options o, Value, std::string&) {
         o.contactSheet = true;
         return RenderError::kNone;
     }},
    {"--cell", nullptr, T::render_value_wxh, "{cell}", 40, 2000, T::render_option_cell,
     [](Row r, Options o, Value v, std::string&) {
         o.cellGiven = true;
         return ParseSize(v, r, o.cellWidth, o.cellHeight) ? RenderError::kNone
                                                           : RenderError::kBadSize;
     }},
    {"--every", nullptr, T::render_value_k, "{every-default}", 1, kMostStepsPerFrame,
     T::render_option_every,
     [](Row r, Options o, Value v, std::string&) { return ReadNumber(r, v, o.every); }},
    {"--format", nullptr, T::render_value_svg_png_gif_pdf, nullptr, 0, 0, T::render_option_format,
     [](Row, Options o, Value v, std::string&) {
         for (const FormatName& format : kFormatNames) {
             if (v == format.name) {
                 o.format = format.format;
                 return RenderError::kNone;
             }
         }
         return RenderError::kUnknownFormat;
     }},
    {"--output", "-o", T::render_value_file, nullptr, 0, 0, T::render_option_output,
     [](Row, Options o, Value v, std::string&) {
         o.output = v;
         return v.empty() ? RenderError::kEmptyName : RenderError::kNone;
     }},
    {"--trace", nullptr, T::render_value_k, nullptr, 0, 1000000, T::render_option_trace,
     [](Row r, Options o, Value v, std::string&) { return ReadNumber(r, v, o.traceVertex); }},
    {"--quiet", "-q", std::nullopt, nullptr, 0, 0, T::render_option_quiet,
     [](Row, Options o, Value, std::string&) {
         o.quiet = true;
         return RenderError::kNone;
     }},
    {"--task", nullptr, T::render_value_code, nullptr, 0, 0, T::render_option_task,
     [](Row, Options o, Value v, std::string&) {
         if (!ParseVariantCode(v)) {
             return RenderError::kBadTaskCode;
         }
         o.task = v;
         return RenderError::kNone;
     }},
    {"--worksheet", nullptr, std::nullopt, nullptr, 0, 0, T::render_option_worksheet,
     [](Row, Options o, Value, std::string&) {
         o.worksheet = true;
         return RenderError::kNone;
     }},
    {"--moodle", nullptr, std::nullopt, nullptr, 0, 0, T::render_option_moodle,
     [](Row, Options o, Value, std::string&) {
         o.moodle = true;
         return RenderError::kNone;
     }},
    {"--tasks", nullptr, T::render_value_1_2_3, "{assessable}", 0, 0, T::render_option_tasks,
     [](Row, Options o, Value v, std::string&) {
         const std::optional<std::vector<int>> exercises = ParseExerciseList(v);
         if (!exercises) {
             return RenderError::kBadExerciseList;
         }
         o.exercises = *exercises;
         o.lecturerOptions.emplace_back("--tasks");
         return RenderError::kNone;
     }},
    {"--students", nullptr, T::render_value_n, "{students}", 1, kMostStudents,
     T::render_option_students,
     [](Row r, Options o, Value v, std::string&) {
         o.lecturerOptions.emplace_back("--students");
         return ReadNumber(r, v, o.students);
     }},
    {"--variants", nullptr, T::render_value_n, "{variants}", 1, kMostQuizVariants,
     T::render_option_variants,
     [](Row r, Options o, Value v, std::string&) {
         o.lecturerOptions.emplace_back("--variants");
         return ReadNumber(r, v, o.variants);
     }},
    {"--seed", nullptr, T::render_value_s, "{seed}", 0, 999999999, T::render_option_seed,
     [](Row r, Options o, Value v, std::string&) {
         o.lecturerOptions.emplace_back("--seed");
         return ReadNumber(r, v, o.seed);
     }},
    {"--lang", nullptr, T::render_value_code, nullptr, 0, 0, T::render_option_lang,
     [](Row, Options o, Value v, std::string&) {
         o.language = v;
         return HasTextLanguage(v) ? RenderError::kNone : RenderError::kUnknownLanguage;
     }},
    {"--help", "-h", std::nullopt, nullptr, 0, 0, T::render_option_help,
     [](Row, Options o, Value, std::string&) {
         o.help = true;
         return RenderError::kNone;
     }},
};

bool EndsWith(std::string name, std::string_view ending) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.size() >= ending.size() &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Numbers as runs: "1-10, 20".
std::string NumberRuns(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    std::string runs;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t last = i;
        while (last + 1 < codes.size() && codes[last + 1] == codes[last] + 1) {
            ++last;
        }
        runs += (runs.empty() ? "" : ", ") + std::to_string(codes[i]);
        if (last > i) {
            runs += "-" + std::to_string(codes[last]);
        }
        i = last + 1;
    }
    return runs;
}

// The codes that the menu items of a stage select, those ReadKind takes, as runs.
std::string CodeRuns(ProjectionStage stage) {
    return NumberRuns(MenuKindCodes(stage));
}

// The exercises that are not assessable (answered with figure files), as runs.
std::string FigureFileExercises() {
    std::vector<int> numbers;
    for (const ExerciseKind& kind : ExerciseKinds()) {
        if (!Assessable(kind)) {
            numbers.push_back(kind.number);
        }
    }
    return NumberRuns(numbers);
}

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string WholeNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// The names --format takes, «svg|png|gif|pdf».
std::string FormatNameList() {
    std::string list;
    for (const FormatName& format : kFormatNames) {
        list += (list.empty() ? "" : "|") + std::string(format.name);
    }
    return list;
}

// The lab's exercise numbers, «1-7» when they run without a gap.
std::string ExerciseNumbers() {
    const std::span<const ExerciseKind> kinds = ExerciseKinds();
    return std::to_string(kinds.front().number) + "-" + std::to_string(kinds.back().number);
}

// The formats' names as English prose writes them, «SVG, PNG, GIF or PDF», joined with the word of
// `language`.
std::string FormatTitles(std::string_view language) {
    std::string list;
    const std::size_t count = std::size(kFormatNames);
    for (std::size_t i = 0; i < count; ++i) {
        std::string title = kFormatNames[i].name;
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        list +=
            (i == 0           ? ""
             : i + 1 == count ? " " + std::string(TextIn(language, TextId::render_word_or)) + " "
                              : ", ") +
            title;
    }
    return list;
}

// The endings of the formats, «.svg, .png, .gif или .pdf», joined with the word of `language`; with
// `stillOnly`, those of the still pictures (every format but the animation's).
std::string FormatEndings(bool stillOnly, std::string_view language) {
    std::vector<std::string> endings;
    for (const FormatName& format : kFormatNames) {
        if (!stillOnly || format.format != OutputFormat::kGif) {
            endings.emplace_back(format.ending);
        }
    }
    const std::string last = std::string(" ") + TextIn(language, TextId::render_word_or) + " ";
    std::string list;
    for (std::size_t i = 0; i < endings.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == endings.size() ? last : ", ") + endings[i];
    }
    return list;
}

// The output files of the formats as the usage line names them: «ФАЙЛ.svg | ФАЙЛ.png | ...».
std::string OutputFiles(std::string_view language) {
    std::string files;
    for (const FormatName& format : kFormatNames) {
        files += (files.empty() ? "" : " | ") +
                 std::string(TextIn(language, TextId::render_value_file)) + format.ending;
    }
    return files;
}

std::vector<NamedValue> Facts(std::string_view language) {
    const RenderOptions defaults;
    const FigureFileNames& files = kFigureFiles[kHypercubeSlot];
    return {
        {"startup-move", "(" + Number(kStartUpMove[0]) + ", " + Number(kStartUpMove[1]) + ")"},
        {"most-repeats", std::to_string(kMostKeyRepeats)},
        {"most-steps", std::to_string(kMostSteps)},
        {"most-variant", std::to_string(kVariantNumberLimit - 1)},
        {"exercises", ExerciseNumbers()},
        {"assessable", NumberRuns(AssessableExercises())},
        {"figure-file-exercises", FigureFileExercises()},
        {"students", std::to_string(defaults.students)},
        {"variants", std::to_string(defaults.variants)},
        {"seed", std::to_string(defaults.seed)},
        {"gif-budget", std::to_string(kGifPixelBudget)},
        {"figure-budget", std::to_string(kFigureWorkBudget)},
        {"steps-for-1000-vertices", std::to_string(MostStepsAndFrames(1000))},
        {"figure-budget-minutes",
         std::to_string(std::lround(double(kFigureWorkBudget) / kMatrixCellsPerSecond / 60))},
        {"full-turn", std::to_string(std::lround(2 * std::numbers::pi / kKeyRotationStep))},
        {"key-step-degrees",
         Number(std::round(kKeyRotationStep * 180 / std::numbers::pi * 1e6) / 1e6)},
        {"scenario-cycle", std::to_string(ScenarioSchedule().back().endTick)},
        {"canvas", SizeText(defaults.width, defaults.height)},
        {"languages", LanguageList()},
        {"every-default", std::to_string(kDefaultStepsPerFrame)},
        {"format-names", FormatNameList()},
        {"format-titles", FormatTitles(language)},
        {"format-endings", FormatEndings(false, language)},
        {"still-endings", FormatEndings(true, language)},
        {"output-files", OutputFiles(language)},
        {"cell", SizeText(defaults.cellWidth, defaults.cellHeight)},
        {"proj3d", std::to_string(defaults.scene.proj3DKind)},
        {"proj2d", std::to_string(defaults.scene.proj2DKind)},
        {"codes-3d", CodeRuns(ProjectionStage::k3D)},
        {"codes-2d", CodeRuns(ProjectionStage::k2D)},
        {"vertex-file", FigurePath(files.vertexFile)},
        {"matrix-file", FigurePath(files.matrixFile)},
        {"tick-ms", std::to_string(kTickMilliseconds)},
        {"key-ms", std::to_string(kKeyMilliseconds)},
        {"key-rate", std::to_string(1000 / kKeyMilliseconds)},
        {"shortest-delay", std::to_string(kShortestDelay)},
        {"every-at-speed", std::to_string(kShortestDelay * 10 / kTickMilliseconds)},
        {"ticks-per-second", std::to_string(1000 / kTickMilliseconds)},
        {"scenario-degrees",
         Number(std::round(kScenarioRotationStep * 180 / std::numbers::pi * 1e6) / 1e6)},
    };
}

// Taken by reference, so that a detail read from the options is copied before they move.
ParsedCommandLine Refused(ParsedCommandLine&& parsed, RenderError error, std::string detail) {
    parsed.error = error;
    parsed.detail = std::move(detail);
    return std::move(parsed);
}

// The kinds of output asked for together, as their options: "--task --moodle".
std::string KindsOfOutput(const RenderOptions& options) {
    std::string names;
    const auto add = [&](bool asked, const char* name) {
        names += asked ? (names.empty() ? "" : " ") + std::string(name) : "";
    };
    add(options.contactSheet, "--sheet");
    add(!options.task.empty(), "--task");
    add(options.worksheet, "--worksheet");
    add(options.moodle, "--moodle");
    return names;
}

// The checks of the whole line, once every option is read.
ParsedCommandLine CheckTogether(ParsedCommandLine parsed) {
    const RenderOptions& options = parsed.options;
    const OutputFormat format = ResolveFormat(options);
    const std::int64_t keys = static_cast<std::int64_t>(options.scene.keys.size());
    const std::int64_t ticks = options.scene.scenarioTicks;
    const int kindsOfOutput =
        static_cast<int>(options.contactSheet) + static_cast<int>(!options.task.empty()) +
        static_cast<int>(options.worksheet) + static_cast<int>(options.moodle);
    if (kindsOfOutput > 1) {
        return Refused(std::move(parsed), RenderError::kOneKindOfOutput, KindsOfOutput(options));
    }
    for (const std::string& option : options.lecturerOptions) {
        const bool taken = option == "--students"   ? options.worksheet
                           : option == "--variants" ? options.moodle
                                                    : options.worksheet || options.moodle;
        if (!taken) {
            return Refused(std::move(parsed), RenderError::kNeedsItsOutput, option);
        }
    }
    if (options.worksheet && !options.output.empty() &&
        (format != OutputFormat::kPdf || options.output == kStandardOutputName)) {
        return Refused(std::move(parsed), RenderError::kWorksheetIsPdf, options.output);
    }
    if (options.moodle && !options.output.empty() && options.output != kStandardOutputName &&
        (options.format != OutputFormat::kByName || !EndsWith(options.output, ".xml"))) {
        return Refused(std::move(parsed), RenderError::kQuizIsXml, options.output);
    }
    if (!options.task.empty() && format == OutputFormat::kGif) {
        return Refused(std::move(parsed), RenderError::kTaskIsStill, options.output);
    }
    if (options.output.empty() && options.traceVertex < 0 && options.task.empty()) {
        return Refused(std::move(parsed), RenderError::kNoOutput, "");
    }
    if (!options.output.empty() && format == OutputFormat::kByName && !options.moodle) {
        return Refused(std::move(parsed), RenderError::kUnknownFormat, options.output);
    }
    // The output named, or the option at fault when there is none.
    const auto named = [&](const char* option) {
        return options.output.empty() ? std::string(option) : options.output;
    };
    if (options.every != 0 && format != OutputFormat::kGif) {
        return Refused(std::move(parsed), RenderError::kEveryNeedsAnimation, named("--every"));
    }
    if (options.cellGiven && !options.contactSheet) {
        return Refused(std::move(parsed), RenderError::kCellNeedsSheet, "--cell");
    }
    if (options.contactSheet && format == OutputFormat::kGif) {
        return Refused(std::move(parsed), RenderError::kSheetIsStill, named("--sheet"));
    }
    if (options.traceVertex >= 0 && NamesStandardOutput(options.output)) {
        return Refused(std::move(parsed), RenderError::kTraceOnStandardOutput, "--trace");
    }
    if (keys + ticks > kMostSteps) {
        return Refused(std::move(parsed), RenderError::kTooManySteps,
                       "--keys " + std::to_string(keys) + " + --scenario " + std::to_string(ticks));
    }
    if (format == OutputFormat::kGif) {
        const std::int64_t frames = FrameCount(keys, ticks, StepsPerFrame(options));
        const std::int64_t pixels = std::int64_t{options.width} * options.height;
        if (frames * pixels > kGifPixelBudget) {
            return Refused(std::move(parsed), RenderError::kGifOverBudget,
                           std::to_string(frames) + " x " +
                               SizeText(options.width, options.height) + " = " +
                               std::to_string(frames * pixels));
        }
    }
    return parsed;
}

}  // namespace

std::span<const OptionRow> OptionTable() {
    return kOptionTable;
}

const OptionRow* FindOption(const std::string& name) {
    for (const OptionRow& row : kOptionTable) {
        if (name == row.name || (row.shortName != nullptr && name == row.shortName)) {
            return &row;
        }
    }
    return nullptr;
}

std::string FillFacts(std::string text, const OptionRow* row, std::string_view language) {
    if (row != nullptr) {
        FillName(text, "low", std::to_string(row->low));
        FillName(text, "high", std::to_string(row->high));
    }
    text = FillNames(std::move(text), Facts(language.empty() ? TextLanguageCode() : language));
    return FillNames(std::move(text), TextFacts());
}

ErrorText DescribeError(RenderError error) {
    for (const ErrorRow& row : kErrorTexts) {
        if (row.error == error) {
            ErrorText text{row.error, row.exitStatus, {}};
            for (const char* code : MessageLanguages()) {
                text.texts.push_back(row.text ? FillFacts(TextIn(code, *row.text), nullptr, code)
                                              : "");
            }
            return text;
        }
    }
    return ErrorText{RenderError::kNone, 0, {}};
}

ParsedCommandLine ParseCommandLine(std::span<const char* const> args) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = args[i];
        const OptionRow* option = FindOption(name);
        if (option == nullptr) {  // an empty argument is shown as ""
            return Refused(std::move(parsed), RenderError::kUnknownOption,
                           name.empty() ? "\"\"" : name);
        }
        std::string value;
        if (option->value) {
            if (i + 1 == args.size()) {
                return Refused(std::move(parsed), RenderError::kMissingValue, name);
            }
            value = args[++i];
        }
        std::string detail = value;
        const RenderError error = option->read(*option, parsed.options, value, detail);
        if (error != RenderError::kNone) {
            std::string fault = name;
            fault += ' ';
            fault += detail;
            return Refused(std::move(parsed), error, std::move(fault));
        }
    }
    if (parsed.options.help) {
        return parsed;
    }
    return CheckTogether(std::move(parsed));
}

std::int64_t MostStepsAndFrames(int vertexCount) {
    const double perStep = double(vertexCount) * (double(vertexCount) + 1);
    return std::max<std::int64_t>(std::llround(std::floor(double(kFigureWorkBudget) / perStep)) - 1,
                                  0);
}

FigureWork EstimateFigureWork(const RenderOptions& options, int vertexCount) {
    const std::int64_t keys = static_cast<std::int64_t>(options.scene.keys.size());
    const std::int64_t steps = keys + options.scene.scenarioTicks;
    const std::int64_t frames =
        ResolveFormat(options) == OutputFormat::kGif
            ? FrameCount(keys, options.scene.scenarioTicks, StepsPerFrame(options))
            : 0;
    const double n = vertexCount;
    const double perStep = n * (n + 1);
    FigureWork work{perStep * double(steps + frames + 1), {}};
    if (work.cells <= double(kFigureWorkBudget)) {
        return work;
    }
    const std::string most = std::to_string(MostStepsAndFrames(vertexCount));
    const std::string sum = std::to_string(vertexCount) + " x " + std::to_string(vertexCount + 1) +
                            " x " + std::to_string(steps + frames + 1) + " = " +
                            WholeNumber(work.cells);
    for (const char* code : MessageLanguages()) {
        std::string limit = TextIn(code, TextId::render_work_limit);
        FillName(limit, "vertices", std::to_string(vertexCount));
        FillName(limit, "most", most);
        work.texts.push_back(sum + limit);
    }
    return work;
}

std::span<const FormatName> OutputFormats() {
    return kFormatNames;
}

OutputFormat ResolveFormat(const RenderOptions& options) {
    if (options.format != OutputFormat::kByName) {
        return options.format;
    }
    for (const FormatName& row : kFormatNames) {
        if (EndsWith(options.output, row.ending)) {
            return row.format;
        }
    }
    return OutputFormat::kByName;
}
