#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "model/Controls.h"
#include "model/KindCaptions.h"
#include "render/MessageLanguages.h"
#include "render/RenderOptions.h"

namespace {

constexpr const char* kLanguageSeparator =
    "\n----------------------------------------------------------------\n\n";

constexpr std::size_t kTextColumn = 19;  // where an option's text starts
constexpr std::size_t kLineWidth = 79;

std::size_t Columns(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// `head` followed by `text` wrapped at kLineWidth columns, the lines after the first indented to
// `indent`.
std::string Wrapped(std::string head, const std::string& text, std::size_t indent) {
    if (!head.empty()) {
        head += Columns(head) + 2 > indent ? std::string(2, ' ')
                                           : std::string(indent - Columns(head), ' ');
    }
    std::string lines;
    std::string line = head;
    std::istringstream words(text);
    std::string word;
    bool first = true;
    while (words >> word) {
        if (!first && Columns(line) + 1 + Columns(word) > kLineWidth) {
            lines += line + "\n";
            line = std::string(indent, ' ') + word;
        } else {
            line += (first ? "" : " ") + word;
        }
        first = false;
    }
    return lines + line + "\n";
}

std::string Paragraphs(const std::string& text) {
    std::istringstream lines(text);
    std::string wrapped;
    std::string line;
    while (std::getline(lines, line)) {
        wrapped += Wrapped("", line, 0);
    }
    return wrapped;
}

std::string OptionLines(const char* code) {
    std::string lines;
    for (const OptionRow& row : OptionTable()) {
        std::string head = "  ";
        if (row.shortName != nullptr) {
            head += std::string(row.shortName) + ", ";
        }
        head += row.name;
        if (row.value) {
            head += std::string(" ") + FillFacts(TextIn(code, *row.value), &row, code);
        }
        std::string text = TextIn(code, row.text);
        if (row.defaultValue != nullptr) {
            text += TextIn(code, TextId::render_help_default) + std::string(row.defaultValue) + ")";
        }
        lines += Wrapped(head, FillFacts(text, &row, code), kTextColumn);
    }
    return lines;
}

std::string KeyNames() {
    std::string names;
    for (const KeyAction& key : KeyTable()) {
        names += names.empty() ? "  " : " ";
        names += key.name;
    }
    return names + "\n";
}

std::string KindCodes(ProjectionStage stage) {
    std::string lines;
    for (int code : MenuKindCodes(stage)) {
        lines += "  " + std::to_string(code) + "\t" + KindMenuCaption(stage, code) + "\n";
    }
    return lines;
}

std::string Tables(const char* code) {
    return TextIn(code, TextId::render_help_keys) + KeyNames() +
           TextIn(code, TextId::render_help_codes_3d) + KindCodes(ProjectionStage::k3D) +
           TextIn(code, TextId::render_help_codes_2d) + KindCodes(ProjectionStage::k2D);
}

std::string HelpIn(const char* code) {
    return FillFacts(TextIn(code, TextId::render_help_head), nullptr, code) + OptionLines(code) +
           "\n" + Paragraphs(FillFacts(TextIn(code, TextId::render_help_formats), nullptr, code)) +
           Tables(code);
}

}  // namespace

std::string HelpText() {
    std::string help;
    for (const char* code : MessageLanguages()) {
        help += (help.empty() ? "" : kLanguageSeparator) + HelpIn(code);
    }
    return help;
}
