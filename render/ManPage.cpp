#include "render/ManPage.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <sstream>
#include <string_view>

#include "figure/Figure.h"
#include "model/Controls.h"
#include "model/KindCaptions.h"
#include "model/Texts.h"
#include "render/RenderOptions.h"

namespace {

// The manual pages are written in English; they quote the window's texts in Russian.
constexpr const char* kManPageLanguage = "en";

// Text as troff reads it: a minus sign for every hyphen, the backslash escaped, and no line that
// starts with a control character.
std::string Troff(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else if (c == '"') {
            out += "\\(dq";
        } else {
            out += c;
        }
    }
    return out;
}

// A paragraph as troff source, one sentence a line, as man pages are written.
std::string Sentences(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if ((text[i] == ';' || text[i] == '.') && i + 1 < text.size() && text[i + 1] == ' ') {
            out += '\n';
            ++i;
        }
    }
    return out;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// The tag of an option: its names in bold, its value in italics.
std::string OptionTag(const OptionRow& row) {
    std::string names;
    if (row.shortName != nullptr) {
        names = Troff(row.shortName) + ", ";
    }
    names += Troff(row.name);
    if (!row.value) {
        return ".B \"" + names + "\"\n";
    }
    const std::string value =
        "\"" + Troff(FillFacts(TextIn(kManPageLanguage, *row.value), &row, kManPageLanguage)) +
        "\"";
    std::string tag = ".BI \"";
    if (row.shortName != nullptr) {
        tag += Troff(row.shortName) + " \" " + value + " \", " + Troff(row.name);
    } else {
        tag += Troff(row.name);
    }
    return tag + " \" " + value + "\n";
}

std::string KeyNames() {
    std::string names = "The key names:";
    const auto keys = KeyTable();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        names += std::string(i + 1 < keys.size() ? "\n.BR " : "\n.B ") + keys[i].name;
        if (i + 1 < keys.size()) {
            names += " ,";
        }
    }
    return names + "\n(what each does: \\fBquadrel\\fP(1)).\n";
}

std::string KindCodes(ProjectionStage stage, const char* menu) {
    std::string codes = std::string("The codes, with the items of the menu \\(lq") + menu +
                        "\\(rq that choose them:";
    const std::vector<int> list = MenuKindCodes(stage);
    for (std::size_t i = 0; i < list.size(); ++i) {
        codes += "\n" + std::to_string(list[i]) + " \\(lq" + KindMenuCaption(stage, list[i]) +
                 "\\(rq" + (i + 1 < list.size() ? "," : ".");
    }
    return codes + "\n";
}

// What the page adds under an option beyond its row: the lists of the tables it reads.
std::string OptionTables(const OptionRow& row) {
    const std::string name = row.name;
    if (name == "--keys") {
        return KeyNames();
    }
    if (name == "--proj3d") {
        return KindCodes(ProjectionStage::k3D, TextIn("ru", TextId::menu_proj3d));
    }
    if (name == "--proj2d") {
        return KindCodes(ProjectionStage::k2D, TextIn("ru", TextId::menu_proj2d));
    }
    return "";
}

std::string Options() {
    std::string section;
    for (const OptionRow& row : OptionTable()) {
        std::string text = Capitalised(TextIn(kManPageLanguage, row.text));
        if (row.defaultValue != nullptr) {
            text += std::string("; the default is ") + row.defaultValue;
        }
        section += ".TP\n" + OptionTag(row) +
                   Troff(Sentences(FillFacts(text + ".", &row, kManPageLanguage))) + "\n" +
                   OptionTables(row);
    }
    return section;
}

// ---- The viewer's keys, each described by what its row does to a figure --------------------

struct ActionWords {
    int action;
    const char* words;
};

constexpr ActionWords kActionWords[] = {
    {kActionRotateXY, "turn about XY"},
    {kActionRotateXZ, "turn about XZ"},
    {kActionRotateXQ, "turn about XQ"},
    {kActionRotateYZ, "turn about YZ"},
    {kActionRotateYQ, "turn about YQ"},
    {kActionRotateZQ, "turn about ZQ"},
    {kActionStretch, "stretch along every axis"},
    {kActionShrink, "shrink along every axis"},
    {kActionReflectYZQ, "reflect in the hyperplane YZQ (negate x)"},
    {kActionReflectXZQ, "reflect in the hyperplane XZQ (negate y)"},
    {kActionReflectXYQ, "reflect in the hyperplane XYQ (negate z)"},
    {kActionReflectXYZ, "reflect in the hyperplane XYZ (negate q)"},
    {kActionMoveX, "move along X"},
    {kActionMoveY, "move along Y"},
    {kActionMoveZ, "move along Z"},
    {kActionMoveQ, "move along Q"},
};

// How the page names the keys that are not letters.
struct KeyLabel {
    int virtualKey;
    const char* label;
};

constexpr KeyLabel kKeyLabels[] = {
    {kVkPageUp, "Page Up"}, {kVkPageDown, "Page Down"}, {kVkLeft, "Left"},   {kVkRight, "Right"},
    {kVkUp, "Up"},          {kVkDown, "Down"},          {kVkComma, "comma"}, {kVkPeriod, "period"},
};

std::string Label(int virtualKey) {
    for (const KeyLabel& key : kKeyLabels) {
        if (key.virtualKey == virtualKey) {
            return key.label;
        }
    }
    if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9) {
        return "keypad " + std::to_string(virtualKey - kVkNumpad0);
    }
    return std::string(1, static_cast<char>(virtualKey));
}

// A number in troff, with its sign when `sign` says so, then its unit (troff already).
std::string Number(double value, bool sign, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, sign ? "%+g" : "%g", value);
    return Troff(text) + unit;
}

// How far the key goes: the turn's angle, the factor, the move.
std::string Amount(const KeyDescription& step) {
    if (step.action >= kActionRotateXY && step.action <= kActionRotateZQ) {
        const double angle = step.amount * 180 / std::numbers::pi;
        return " by " + Number(std::round(angle * 1e6) / 1e6, true, "\\(de");
    }
    if (step.action == kActionStretch || step.action == kActionShrink) {
        return " by " + Number(std::round(std::abs(step.amount - 1) * 1e6) / 1e4, false, "%");
    }
    if (step.action >= kActionMoveX && step.action <= kActionMoveQ) {
        return " by " + Number(step.amount, true, "");
    }
    return "";
}

std::string Keys() {
    std::string section = ".TP 14\n";
    bool first = true;
    for (const KeyAction& key : KeyTable()) {
        const KeyDescription step = Describe(key);
        std::string words = "?";
        for (const ActionWords& row : kActionWords) {
            if (row.action == step.action) {
                words = row.words;
            }
        }
        section += (first ? "" : ".TQ\n") + (".B \"" + Label(key.virtualKey) + "\"\n") + words +
                   Amount(step) + "\n";
        first = false;
    }
    return section;
}

}  // namespace

// The catalogue's languages as the manual writes them: "ru (the default), en".
std::string LanguageCodes() {
    std::string codes;
    for (const TextLanguage& language : TextLanguages()) {
        codes += (codes.empty() ? "" : ", ") + std::string("\\fB") + language.code + "\\fR" +
                 (codes.empty() ? " (the default)" : "");
    }
    return codes;
}

// Replaces {languages} by the catalogue's languages and each {text:id} of `line` by the catalogue's
// Russian text of the entry, the window's own; an id the catalogue lacks stays as written, and the
// test of the pages finds it.
std::string FillTexts(std::string line) {
    constexpr std::string_view kLanguages = "{languages}";
    if (const std::size_t at = line.find(kLanguages); at != std::string::npos) {
        line.replace(at, kLanguages.size(), LanguageCodes());
    }
    constexpr std::string_view kOpen = "{text:";
    for (std::size_t at = line.find(kOpen); at != std::string::npos; at = line.find(kOpen, at)) {
        const std::size_t end = line.find('}', at);
        const std::optional<TextId> id = end == std::string::npos
                                             ? std::nullopt
                                             : FindTextId(std::string_view(line).substr(
                                                   at + kOpen.size(), end - at - kOpen.size()));
        if (!id) {
            at += kOpen.size();
            continue;
        }
        const std::string text = TextIn("ru", *id);
        line.replace(at, end + 1 - at, text);
        at += text.size();
    }
    return line;
}

namespace {

// The synopsis of quadrel-render: a line for each output format, the animation's with its --every.
std::string Synopsis() {
    std::string lines;
    for (const FormatName& format : OutputFormats()) {
        lines += ".B quadrel-render\n.RI [ options ]\n";
        if (format.format == OutputFormat::kGif) {
            lines += ".RB [ \\-\\-every\n.IR k ]\n";
        }
        lines += ".B \\-o\n.I file" + std::string(format.ending) + "\n.br\n";
    }
    return lines;
}

}  // namespace

std::string FillManPage(const std::string& page) {
    std::istringstream lines(page);
    std::string filled;
    std::string line;
    while (std::getline(lines, line)) {
        if (line == "@OPTIONS@") {
            filled += Options();
        } else if (line == "@KEYS@") {
            filled += Keys();
        } else if (line == "@SYNOPSIS@") {
            filled += Synopsis();
        } else {
            filled += FillFacts(FillTexts(line), nullptr, kManPageLanguage) + "\n";
        }
    }
    return filled;
}
