#include "render/RenderOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

#include "model/Controls.h"
#include "projection/ProjectionKinds.h"

namespace {

constexpr int kLargestCanvas = 10000;  // pixels a side: a PNG canvas of that size is 400 MB
constexpr int kSmallestCell = 40;
constexpr int kLargestCell = 2000;
constexpr int kMostScenarioTicks = 10000000;

constexpr ErrorText kErrorTexts[] = {
    {RenderError::kNone, 0, "", ""},
    {RenderError::kUnknownOption, 2, "неизвестный параметр", "unknown option"},
    {RenderError::kMissingValue, 2, "у параметра нет значения", "option needs a value"},
    {RenderError::kBadNumber, 2, "не число или число вне допустимых пределов",
     "not a number, or out of range"},
    {RenderError::kBadSize, 2, "размер задаётся как ШИРИНАxВЫСОТА, например 640x480",
     "a size is WIDTHxHEIGHT, for example 640x480"},
    {RenderError::kUnknownKey, 2, "неизвестное имя клавиши", "unknown key name"},
    {RenderError::kBadRepeat, 2, "число повторов клавиши - от 1 до 10000, например a*72",
     "a key's repeat count is 1 to 10000, for example a*72"},
    {RenderError::kUnknown3DKind, 2, "нет такого кода проекции на 3D (1-10, 20)",
     "no such 4D-to-3D projection code (1-10, 20)"},
    {RenderError::kUnknown2DKind, 2, "нет такого кода проекции на 2D (1-9)",
     "no such 3D-to-2D projection code (1-9)"},
    {RenderError::kNoOutput, 2, "не указан выходной файл (-o ФАЙЛ)",
     "no output file given (-o FILE)"},
    {RenderError::kUnknownFormat, 2,
     "формат не ясен: имя на .svg, .png, .gif или .pdf, или --format svg|png|gif|pdf",
     "format unclear: name ending in .svg, .png, .gif or .pdf, or --format svg|png|gif|pdf"},
    {RenderError::kEveryNeedsAnimation, 2, "--every задаёт кадры анимации: выходной файл .gif",
     "--every sets an animation's frames: the output must be a .gif"},
    {RenderError::kSheetIsStill, 2, "лист проекций не анимируется: .svg, .png или .pdf",
     "the contact sheet is not animated: .svg, .png or .pdf"},
    {RenderError::kVertexFile, 3, "не удалось открыть файл вершин", "cannot open the vertex file"},
    {RenderError::kMatrixFile, 3, "не удалось открыть файл матрицы смежности",
     "cannot open the matrix file"},
    {RenderError::kTraceVertex, 3, "у фигуры нет вершины с таким номером",
     "the figure has no vertex of that number"},
    {RenderError::kOutputIsFolder, 4, "выходной путь - папка", "the output path is a folder"},
    {RenderError::kWriteFailed, 4, "не удалось записать выходной файл",
     "cannot write the output file"},
};

bool ParseInt(std::string_view text, int lowest, int highest, int& value) {
    int parsed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (fault != std::errc() || end != text.data() + text.size() || parsed < lowest ||
        parsed > highest) {
        return false;
    }
    value = parsed;
    return true;
}

bool ParseSize(std::string_view text, int lowest, int highest, int& width, int& height) {
    const std::size_t cross = text.find_first_of("xX");
    return cross != std::string_view::npos &&
           ParseInt(text.substr(0, cross), lowest, highest, width) &&
           ParseInt(text.substr(cross + 1), lowest, highest, height);
}

// Appends the virtual-key codes of the names in `text`, separated by white space, each name as
// often as its repeat count says ("a*72"); the first faulty word is returned through `fault`.
RenderError ParseKeys(const std::string& text, std::vector<int>& keys, std::string& fault) {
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
            !ParseInt(std::string_view(word).substr(star + 1), 1, kMostKeyRepeats, repeats)) {
            return RenderError::kBadRepeat;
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

// One option and how its value is read; `read` returns the error for a bad value.
struct OptionRow {
    const char* name;
    const char* shortName;
    bool takesValue;
    RenderError (*read)(RenderOptions& options, const std::string& value, std::string& detail);
};

RenderError ReadKind(std::span<const ProjectionKind> kinds, const std::string& value, int& code,
                     RenderError unknown) {
    int parsed = 0;
    if (!ParseInt(value, -1000000, 1000000, parsed) || FindKind(kinds, parsed) == nullptr) {
        return unknown;
    }
    code = parsed;
    return RenderError::kNone;
}

constexpr OptionRow kOptionTable[] = {
    {"--help", "-h", false,
     [](RenderOptions& o, const std::string&, std::string&) {
         o.help = true;
         return RenderError::kNone;
     }},
    {"--vertices", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         o.scene.vertexFile = v;
         return RenderError::kNone;
     }},
    {"--matrix", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         o.scene.matrixFile = v;
         return RenderError::kNone;
     }},
    {"--keys", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string& detail) {
         return ParseKeys(v, o.scene.keys, detail);
     }},
    {"--scenario", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         return ParseInt(v, 0, kMostScenarioTicks, o.scene.scenarioTicks) ? RenderError::kNone
                                                                          : RenderError::kBadNumber;
     }},
    {"--proj3d", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         return ReadKind(Proj3DKinds(), v, o.scene.proj3DKind, RenderError::kUnknown3DKind);
     }},
    {"--proj2d", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         return ReadKind(Proj2DKinds(), v, o.scene.proj2DKind, RenderError::kUnknown2DKind);
     }},
    {"--size", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         return ParseSize(v, 1, kLargestCanvas, o.width, o.height) ? RenderError::kNone
                                                                   : RenderError::kBadSize;
     }},
    {"--sheet", nullptr, false,
     [](RenderOptions& o, const std::string&, std::string&) {
         o.contactSheet = true;
         return RenderError::kNone;
     }},
    {"--cell", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         return ParseSize(v, kSmallestCell, kLargestCell, o.cellWidth, o.cellHeight)
                    ? RenderError::kNone
                    : RenderError::kBadSize;
     }},
    {"--every", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         return ParseInt(v, 1, kMostStepsPerFrame, o.every) ? RenderError::kNone
                                                            : RenderError::kBadNumber;
     }},
    {"--format", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         for (const FormatName& row : kFormatNames) {
             if (v == row.name) {
                 o.format = row.format;
                 return RenderError::kNone;
             }
         }
         return RenderError::kUnknownFormat;
     }},
    {"--output", "-o", true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         o.output = v;
         return RenderError::kNone;
     }},
    {"--trace", nullptr, true,
     [](RenderOptions& o, const std::string& v, std::string&) {
         return ParseInt(v, 0, 1000000, o.traceVertex) ? RenderError::kNone
                                                       : RenderError::kBadNumber;
     }},
};

const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptionTable) {
        if (name == row.name || (row.shortName != nullptr && name == row.shortName)) {
            return &row;
        }
    }
    return nullptr;
}

bool EndsWith(std::string name, std::string_view ending) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.size() >= ending.size() &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

const ErrorText& DescribeError(RenderError error) {
    for (const ErrorText& text : kErrorTexts) {
        if (text.error == error) {
            return text;
        }
    }
    return kErrorTexts[0];
}

ParsedCommandLine ParseCommandLine(std::span<const char* const> args) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = args[i];
        const OptionRow* option = FindOption(name);
        if (option == nullptr) {
            parsed.error = RenderError::kUnknownOption;
            parsed.detail = name;
            return parsed;
        }
        std::string value;
        if (option->takesValue) {
            if (i + 1 == args.size()) {
                parsed.error = RenderError::kMissingValue;
                parsed.detail = name;
                return parsed;
            }
            value = args[++i];
        }
        std::string detail = value;
        parsed.error = option->read(parsed.options, value, detail);
        if (parsed.error != RenderError::kNone) {
            parsed.detail = name + " " + detail;
            return parsed;
        }
    }
    if (parsed.options.help) {
        return parsed;
    }
    const RenderOptions& options = parsed.options;
    const OutputFormat format = ResolveFormat(options);
    if (options.output.empty() && options.traceVertex < 0) {
        parsed.error = RenderError::kNoOutput;
    } else if (!options.output.empty() && format == OutputFormat::kByName) {
        parsed.error = RenderError::kUnknownFormat;
        parsed.detail = options.output;
    } else if (options.every != 0 && format != OutputFormat::kGif) {
        parsed.error = RenderError::kEveryNeedsAnimation;
        parsed.detail = options.output;
    } else if (options.contactSheet && format == OutputFormat::kGif) {
        parsed.error = RenderError::kSheetIsStill;
        parsed.detail = options.output;
    }
    return parsed;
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
