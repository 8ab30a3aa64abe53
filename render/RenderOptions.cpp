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
#include "model/ViewerModel.h"
#include "projection/ProjectionKinds.h"
#include "render/Assessment.h"
#include "render/FramePlan.h"
#include "render/OutputFile.h"

namespace {

struct ErrorRow {
    RenderError error;
    int exitStatus;
    const char* russian;
    const char* english;
};

constexpr ErrorRow kErrorTexts[] = {
    {RenderError::kNone, 0, "", ""},
    {RenderError::kUnknownOption, 2, "неизвестный параметр", "unknown option"},
    {RenderError::kMissingValue, 2, "у параметра нет значения", "option needs a value"},
    {RenderError::kBadNumber, 2, "не число или число вне допустимых пределов",
     "not a number, or out of range"},
    {RenderError::kBadSize, 2, "размер задаётся как ШИРИНАxВЫСОТА, например {canvas}",
     "a size is WIDTHxHEIGHT, for example {canvas}"},
    {RenderError::kUnknownKey, 2, "неизвестное имя клавиши", "unknown key name"},
    {RenderError::kBadRepeat, 2,
     "число повторов клавиши - от 1 до {most-repeats}, например a*{full-turn}",
     "a key's repeat count is 1 to {most-repeats}, for example a*{full-turn}"},
    {RenderError::kUnknown3DKind, 2, "нет такого кода проекции на 3D ({codes-3d})",
     "no such 4D-to-3D projection code ({codes-3d})"},
    {RenderError::kUnknown2DKind, 2, "нет такого кода проекции на 2D ({codes-2d})",
     "no such 3D-to-2D projection code ({codes-2d})"},
    {RenderError::kNoOutput, 2, "не указан выходной файл (-o ФАЙЛ)",
     "no output file given (-o FILE)"},
    {RenderError::kUnknownFormat, 2,
     "формат не ясен: имя на .svg, .png, .gif или .pdf, или --format svg|png|gif|pdf",
     "format unclear: name ending in .svg, .png, .gif or .pdf, or --format svg|png|gif|pdf"},
    {RenderError::kEveryNeedsAnimation, 2, "--every задаёт кадры анимации: выходной файл .gif",
     "--every sets an animation's frames: the output must be a .gif"},
    {RenderError::kSheetIsStill, 2, "лист проекций не анимируется: .svg, .png или .pdf",
     "the contact sheet is not animated: .svg, .png or .pdf"},
    {RenderError::kTooManySteps, 2,
     "клавиш и тактов сценария вместе больше {most-steps}, предела одной картинки",
     "more keys and scenario ticks together than {most-steps}, the limit of one render"},
    {RenderError::kGifOverBudget, 2,
     "анимация больше предела в {gif-budget} пикселей всех кадров вместе; возьмите --every "
     "побольше или --size поменьше (кадры x размер = пиксели)",
     "the animation is over the budget of {gif-budget} pixels in all its frames; take a larger "
     "--every or a smaller --size (frames x size = pixels)"},
    {RenderError::kTraceOnStandardOutput, 2,
     "--trace и -o - оба пишут в стандартный вывод: запишите картинку в файл",
     "--trace and -o - both write to standard output: write the picture to a file"},
    {RenderError::kEmptyName, 2, "пустое имя файла", "an empty file name"},
    {RenderError::kCellNeedsSheet, 2, "--cell задаёт картинки листа проекций: нужен --sheet",
     "--cell sets the pictures of the contact sheet: it needs --sheet"},
    {RenderError::kFigureOverBudget, 2,
     "шагов и кадров больше, чем позволяет эта фигура: предел работы - {figure-budget} клеток "
     "матрицы смежности, около {figure-budget-minutes} мин; клетки = вершины x (вершины + 1) x "
     "(шаги + кадры + 1)",
     "more steps and frames than this figure allows: the limit of the work is {figure-budget} "
     "cells of the adjacency matrix, about {figure-budget-minutes} minutes; cells = vertices x "
     "(vertices + 1) x (steps + frames + 1)"},
    {RenderError::kVertexFile, 3, "не удалось открыть файл вершин", "cannot open the vertex file"},
    {RenderError::kMatrixFile, 3, "не удалось открыть файл матрицы смежности",
     "cannot open the matrix file"},
    {RenderError::kTraceVertex, 3, "у фигуры нет вершины с таким номером",
     "the figure has no vertex of that number"},
    {RenderError::kOutputIsFolder, 4, "выходной путь - папка", "the output path is a folder"},
    {RenderError::kWriteFailed, 4, "не удалось записать выходной файл",
     "cannot write the output file"},
    {RenderError::kPrintFailed, 4, "не удалось вывести текст в стандартный вывод",
     "cannot print to standard output"},
    {RenderError::kBadTaskCode, 2,
     "код варианта - номер упражнения ({exercises}), дефис и число от 0 до {most-variant}, "
     "например 2-4817",
     "a variant code is the exercise's number ({exercises}), a hyphen and a number from 0 to "
     "{most-variant}, for example 2-4817"},
    {RenderError::kTaskIsStill, 2, "картинка задачи не анимируется: .svg, .png или .pdf",
     "a task's picture is not animated: .svg, .png or .pdf"},
    {RenderError::kBadExerciseList, 2,
     "упражнения - номера из {assessable} через запятую, каждый один раз, например 1,2,3; "
     "упражнение {figure-file-exercises} (ответ - файлы фигуры) проверяет только --task или "
     "страница, в листы и тесты оно не входит",
     "the exercises are numbers of {assessable} separated by commas, each once, such as 1,2,3; "
     "exercise {figure-file-exercises} (answered with figure files) is checked by --task or the "
     "page alone, not on worksheets or in quizzes"},
    {RenderError::kOneKindOfOutput, 2, "--sheet, --task, --worksheet и --moodle - только по одному",
     "--sheet, --task, --worksheet and --moodle: one at a time"},
    {RenderError::kNeedsItsOutput, 2,
     "--students задаёт листы --worksheet, --variants - тест --moodle, --tasks и --seed - "
     "одно из двух",
     "--students belongs to --worksheet, --variants to --moodle, --tasks and --seed to either"},
    {RenderError::kWorksheetIsPdf, 2,
     "листы заданий пишутся в PDF: имя выходного файла на .pdf, рядом пишется .csv",
     "the worksheets are a PDF: an output name ending in .pdf, the .csv is written beside it"},
    {RenderError::kQuizIsXml, 2, "тест Moodle пишется в XML: имя выходного файла на .xml или -",
     "the Moodle quiz is XML: an output name ending in .xml, or -"},
};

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

struct FormatName {
    OutputFormat format;
    const char* name;
    const char* ending;
};

constexpr FormatName kFormatNames[] = {
    {OutputFormat::kSvg, "svg", ".svg"},
    {OutputFormat::kPng, "png", ".png"},
    {OutputFormat::kGif, "gif", ".gif"},
    {OutputFormat::kPdf, "pdf", ".pdf"},
};

RenderError ReadKind(std::span<const ProjectionKind> kinds, const std::string& value, int& code,
                     RenderError unknown) {
    int parsed = 0;
    if (!ParseInt(value, INT_MIN, INT_MAX, parsed) || FindKind(kinds, parsed) == nullptr) {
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
    {"--vertices", nullptr, "ФАЙЛ", "FILE", "{vertex-file}", 0, 0, "файл вершин", "the vertex file",
     [](Row, Options o, Value v, std::string&) {
         o.scene.vertexFile = v;
         return v.empty() ? RenderError::kEmptyName : RenderError::kNone;
     }},
    {"--matrix", nullptr, "ФАЙЛ", "FILE", "{matrix-file}", 0, 0, "файл матрицы смежности",
     "the adjacency matrix file",
     [](Row, Options o, Value v, std::string&) {
         o.scene.matrixFile = v;
         return v.empty() ? RenderError::kEmptyName : RenderError::kNone;
     }},
    {"--keys", nullptr, "\"a a s*3\"", "\"a a s*3\"", nullptr, 1, kMostKeyRepeats,
     "клавиши программы по именам, после начального сдвига на {startup-move}; ИМЯ*N - клавиша N "
     "раз подряд, N от {low} до {high} (a*{full-turn} - полный оборот)",
     "the viewer's keys by name, after the start-up move by {startup-move}; NAME*N is the key N "
     "times, N from {low} to {high} (a*{full-turn} turns a full circle)",
     [](Row r, Options o, Value v, std::string& detail) {
         return ParseKeys(r, v, o.scene.keys, detail);
     }},
    {"--scenario", nullptr, "N", "N", nullptr, 0, kMostSteps,
     "затем N шагов сценария, с начала расписания; клавиш и шагов вместе не больше {most-steps}",
     "then N scenario ticks, from the start of the schedule; at most {most-steps} keys and ticks "
     "together",
     [](Row r, Options o, Value v, std::string&) {
         if (!ParseInt(v, r.low, INT_MAX, o.scene.scenarioTicks)) {
             return RenderError::kBadNumber;
         }
         return o.scene.scenarioTicks > r.high ? RenderError::kTooManySteps : RenderError::kNone;
     }},
    {"--proj3d", nullptr, "КОД", "CODE", "{proj3d}", 0, 0, "проекция на 3D", "4D-to-3D projection",
     [](Row, Options o, Value v, std::string&) {
         return ReadKind(Proj3DKinds(), v, o.scene.proj3DKind, RenderError::kUnknown3DKind);
     }},
    {"--proj2d", nullptr, "КОД", "CODE", "{proj2d}", 0, 0, "проекция на 2D", "3D-to-2D projection",
     [](Row, Options o, Value v, std::string&) {
         return ReadKind(Proj2DKinds(), v, o.scene.proj2DKind, RenderError::kUnknown2DKind);
     }},
    {"--size", nullptr, "ШxВ", "WxH", "{canvas}", 1, 10000,
     "размер картинки в пикселях, стороны от {low} до {high}",
     "canvas size in pixels, each side {low} to {high}",
     [](Row r, Options o, Value v, std::string&) {
         return ParseSize(v, r, o.width, o.height) ? RenderError::kNone : RenderError::kBadSize;
     }},
    {"--sheet", nullptr, nullptr, nullptr, nullptr, 0, 0,
     "лист из всех пар проекций обоих меню, с подписями",
     "contact sheet of every pair of the two menus, captioned",
     [](Row, Options o, Value, std::string&) {
         o.contactSheet = true;
         return RenderError::kNone;
     }},
    {"--cell", nullptr, "ШxВ", "WxH", "{cell}", 40, 2000,
     "размер одной картинки листа, стороны от {low} до {high}",
     "size of one picture of the sheet, each side {low} to {high}",
     [](Row r, Options o, Value v, std::string&) {
         o.cellGiven = true;
         return ParseSize(v, r, o.cellWidth, o.cellHeight) ? RenderError::kNone
                                                           : RenderError::kBadSize;
     }},
    {"--every", nullptr, "K", "K", "1", 1, kMostStepsPerFrame,
     "анимация GIF: кадр через каждые K клавиш или тактов, K от {low} до {high}",
     "GIF animation: a frame every K keys or ticks, K from {low} to {high}",
     [](Row r, Options o, Value v, std::string&) { return ReadNumber(r, v, o.every); }},
    {"--format", nullptr, "svg|png|gif|pdf", "svg|png|gif|pdf", nullptr, 0, 0,
     "формат; без него - по окончанию имени файла", "format; by default the output name's ending",
     [](Row, Options o, Value v, std::string&) {
         for (const FormatName& format : kFormatNames) {
             if (v == format.name) {
                 o.format = format.format;
                 return RenderError::kNone;
             }
         }
         return RenderError::kUnknownFormat;
     }},
    {"--output", "-o", "ФАЙЛ", "FILE", nullptr, 0, 0,
     "куда записать картинку (- - в стандартный вывод); другие файлы не пишутся, кроме .csv "
     "рядом с листами заданий",
     "where to write the picture (- for standard output); no other file is written but the "
     ".csv beside the worksheets",
     [](Row, Options o, Value v, std::string&) {
         o.output = v;
         return v.empty() ? RenderError::kEmptyName : RenderError::kNone;
     }},
    {"--trace", nullptr, "K", "K", nullptr, 0, 1000000,
     "вывести вершину K на каждом шаге: модель, от центра, после 4D->3D с W, после 3D->2D, "
     "пиксель",
     "print vertex K at each stage: model, centred, after 4D->3D with W, after 3D->2D, the pixel",
     [](Row r, Options o, Value v, std::string&) { return ReadNumber(r, v, o.traceVertex); }},
    {"--quiet", "-q", nullptr, nullptr, nullptr, 0, 0,
     "без полосы хода работы (она видна на терминале, если работа идёт дольше секунды)",
     "no progress bar (shown on a terminal when the work takes more than a second)",
     [](Row, Options o, Value, std::string&) {
         o.quiet = true;
         return RenderError::kNone;
     }},
    {"--task", nullptr, "КОД", "CODE", nullptr, 0, 0,
     "задача упражнения по коду варианта (например 2-4817) и её ответ - ключ преподавателя; "
     "с -o ещё и её картинка (.svg, .png или .pdf)",
     "the exercise's task of a variant code (such as 2-4817) and its answer, the teacher's key; "
     "with -o also its picture (.svg, .png or .pdf)",
     [](Row, Options o, Value v, std::string&) {
         if (!ParseVariantCode(v)) {
             return RenderError::kBadTaskCode;
         }
         o.task = v;
         return RenderError::kNone;
     }},
    {"--worksheet", nullptr, nullptr, nullptr, nullptr, 0, 0,
     "листы заданий в PDF (-o ФАЙЛ.pdf): каждому студенту свои варианты упражнений --tasks, с "
     "кодами, картинками и полями для ответов, в конце ключ со всеми ответами по кодам; рядом "
     "ФАЙЛ.csv для журнала: студент, код, ответ",
     "worksheets as a PDF (-o FILE.pdf): each student their own variants of the --tasks "
     "exercises, with codes, pictures and answer fields, and at the end a key of every answer by "
     "code; beside it FILE.csv for a gradebook: student, code, answer",
     [](Row, Options o, Value, std::string&) {
         o.worksheet = true;
         return RenderError::kNone;
     }},
    {"--moodle", nullptr, nullptr, nullptr, nullptr, 0, 0,
     "банк вопросов Moodle XML (-o ФАЙЛ.xml): по категории на упражнение, --variants вариантов "
     "каждого, вопрос назван кодом варианта",
     "a Moodle XML question bank (-o FILE.xml): a category for each exercise, --variants "
     "variants of each, every question named by its variant code",
     [](Row, Options o, Value, std::string&) {
         o.moodle = true;
         return RenderError::kNone;
     }},
    {"--tasks", nullptr, "1,2,3", "1,2,3", "{assessable}", 0, 0,
     "упражнения листов или теста, номера через запятую; упражнение {figure-file-exercises} "
     "(ответ - файлы фигуры) в них не входит",
     "the exercises of the worksheets or the quiz, their numbers separated by commas; exercise "
     "{figure-file-exercises} (answered with figure files) is not among them",
     [](Row, Options o, Value v, std::string&) {
         const std::optional<std::vector<int>> exercises = ParseExerciseList(v);
         if (!exercises) {
             return RenderError::kBadExerciseList;
         }
         o.exercises = *exercises;
         o.lecturerOptions.emplace_back("--tasks");
         return RenderError::kNone;
     }},
    {"--students", nullptr, "N", "N", "{students}", 1, kMostStudents,
     "число студентов (листов), от {low} до {high}",
     "the number of students (worksheets), {low} to {high}",
     [](Row r, Options o, Value v, std::string&) {
         o.lecturerOptions.emplace_back("--students");
         return ReadNumber(r, v, o.students);
     }},
    {"--variants", nullptr, "N", "N", "{variants}", 1, kMostQuizVariants,
     "число вариантов каждого упражнения в тесте, от {low} до {high}",
     "the number of variants of each exercise in the quiz, {low} to {high}",
     [](Row r, Options o, Value v, std::string&) {
         o.lecturerOptions.emplace_back("--variants");
         return ReadNumber(r, v, o.variants);
     }},
    {"--seed", nullptr, "S", "S", "{seed}", 0, 999999999,
     "число, из которого выбираются варианты, от {low} до {high}: те же S и N дают те же листы и "
     "тест",
     "the number the variants are drawn from, {low} to {high}: the same S and N give the same "
     "worksheets and quiz",
     [](Row r, Options o, Value v, std::string&) {
         o.lecturerOptions.emplace_back("--seed");
         return ReadNumber(r, v, o.seed);
     }},
    {"--help", "-h", nullptr, nullptr, nullptr, 0, 0, "эта справка", "this help",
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

// The codes of a kind table as runs.
std::string CodeRuns(std::span<const ProjectionKind> kinds) {
    std::vector<int> codes;
    for (const ProjectionKind& kind : kinds) {
        codes.push_back(kind.code);
    }
    return NumberRuns(codes);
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

// The lab's exercise numbers, «1-7» when they run without a gap.
std::string ExerciseNumbers() {
    const std::span<const ExerciseKind> kinds = ExerciseKinds();
    return std::to_string(kinds.front().number) + "-" + std::to_string(kinds.back().number);
}

std::vector<std::pair<std::string, std::string>> Facts() {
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
        {"cell", SizeText(defaults.cellWidth, defaults.cellHeight)},
        {"proj3d", std::to_string(defaults.scene.proj3DKind)},
        {"proj2d", std::to_string(defaults.scene.proj2DKind)},
        {"codes-3d", CodeRuns(Proj3DKinds())},
        {"codes-2d", CodeRuns(Proj2DKinds())},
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

void Replace(std::string& text, const std::string& name, const std::string& value) {
    const std::string braced = "{" + name + "}";
    for (std::size_t at = text.find(braced); at != std::string::npos;
         at = text.find(braced, at + value.size())) {
        text.replace(at, braced.size(), value);
    }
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
        const std::int64_t frames = FrameCount(keys, ticks, std::max(options.every, 1));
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

std::string FillFacts(std::string text, const OptionRow* row) {
    if (row != nullptr) {
        Replace(text, "low", std::to_string(row->low));
        Replace(text, "high", std::to_string(row->high));
    }
    for (const auto& [name, value] : Facts()) {
        Replace(text, name, value);
    }
    return text;
}

ErrorText DescribeError(RenderError error) {
    for (const ErrorRow& row : kErrorTexts) {
        if (row.error == error) {
            return ErrorText{row.error, row.exitStatus, FillFacts(row.russian),
                             FillFacts(row.english)};
        }
    }
    return ErrorText{RenderError::kNone, 0, "", ""};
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
        if (option->value != nullptr) {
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
            ? FrameCount(keys, options.scene.scenarioTicks, std::max(options.every, 1))
            : 0;
    const double n = vertexCount;
    const double perStep = n * (n + 1);
    FigureWork work{perStep * double(steps + frames + 1), "", ""};
    if (work.cells <= double(kFigureWorkBudget)) {
        return work;
    }
    const std::string most = std::to_string(MostStepsAndFrames(vertexCount));
    const std::string sum = std::to_string(vertexCount) + " x " + std::to_string(vertexCount + 1) +
                            " x " + std::to_string(steps + frames + 1) + " = " +
                            WholeNumber(work.cells);
    work.russian = sum + "; для " + std::to_string(vertexCount) + " вершин не больше " + most +
                   " шагов и кадров вместе";
    work.english = sum + "; at most " + most + " steps and frames together for " +
                   std::to_string(vertexCount) + " vertices";
    return work;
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
