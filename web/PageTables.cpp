#include "web/PageTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "figure/FigureFiles.h"
#include "model/Controls.h"
#include "model/StatusTexts.h"

namespace {

constexpr EffectCode kEffectCodes[] = {
    {CommandEffect::kNothing, 0, "nothing"},
    {CommandEffect::kRepaintWhole, 1, "repaintWhole"},
    {CommandEffect::kShowKeys, 2, "showKeys"},
    {CommandEffect::kOpenWebPage, 3, "openPage"},
    {CommandEffect::kExit, 4, "exit"},
    {CommandEffect::kScenarioToggled, 5, "scenarioToggled"},
};

constexpr FigureChoice kFigureChoices[] = {
    {"гиперкуб", kFigureFiles[kHypercubeSlot].vertexFile, kFigureFiles[kHypercubeSlot].matrixFile,
     kHypercubeName},
    {"5-cell", "Figures/polytopes/5-cell.txt", "Figures/polytopes/5-cellm.txt", "5-cell"},
    {"8-cell", "Figures/polytopes/8-cell.txt", "Figures/polytopes/8-cellm.txt", "8-cell"},
    {"16-cell", "Figures/polytopes/16-cell.txt", "Figures/polytopes/16-cellm.txt", "16-cell"},
    {"24-cell", "Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt", "24-cell"},
};

// What an on-screen key says: what it does, and the key itself in small print.
enum class KeyDoes { kTurn, kScale, kReflect, kMove };

struct KeyLabelRow {
    const char* name;  // as in the key table
    const char* cap;   // the key as the keyboard shows it
    KeyDoes does;
    const char* what;  // the plane, the axis, or nothing for a scale
    double amount;     // the turn's sign, the factor or the offset
};

constexpr KeyLabelRow kKeyLabels[] = {
    {"a", "A", KeyDoes::kTurn, "XY", 1},
    {"d", "D", KeyDoes::kTurn, "XY", -1},
    {"s", "S", KeyDoes::kTurn, "XZ", 1},
    {"w", "W", KeyDoes::kTurn, "XZ", -1},
    {"q", "Q", KeyDoes::kTurn, "XQ", 1},
    {"e", "E", KeyDoes::kTurn, "XQ", -1},
    {"num7", "num7", KeyDoes::kTurn, "YZ", 1},
    {"num9", "num9", KeyDoes::kTurn, "YZ", -1},
    {"num4", "num4", KeyDoes::kTurn, "YQ", 1},
    {"num6", "num6", KeyDoes::kTurn, "YQ", -1},
    {"num8", "num8", KeyDoes::kTurn, "ZQ", 1},
    {"num5", "num5", KeyDoes::kTurn, "ZQ", -1},
    {"PgUp", "PgUp", KeyDoes::kScale, "", kStretchFactor},
    {"PgDn", "PgDn", KeyDoes::kScale, "", kShrinkFactor},
    {"x", "X", KeyDoes::kReflect, "X", 0},
    {"y", "Y", KeyDoes::kReflect, "Y", 0},
    {"z", "Z", KeyDoes::kReflect, "Z", 0},
    {"p", "P", KeyDoes::kReflect, "Q", 0},
    {"Left", "←", KeyDoes::kMove, "OX", -kMoveStep},
    {"Right", "→", KeyDoes::kMove, "OX", kMoveStep},
    {"Up", "↑", KeyDoes::kMove, "OY", -kMoveStep},
    {"Down", "↓", KeyDoes::kMove, "OY", kMoveStep},
    {"k", "K", KeyDoes::kMove, "OZ", -kMoveStep},
    {"l", "L", KeyDoes::kMove, "OZ", kMoveStep},
    {"comma", ",", KeyDoes::kMove, "OQ", -kMoveStep},
    {"period", ".", KeyDoes::kMove, "OQ", kMoveStep},
};

const KeyLabelRow* KeyLabelOf(const char* name) {
    for (const KeyLabelRow& row : kKeyLabels) {
        if (std::strcmp(row.name, name) == 0) {
            return &row;
        }
    }
    return nullptr;
}

// A number as the page's Russian text writes it: a decimal comma, no trailing zeros.
std::string RussianNumber(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%g", value);
    std::string text = digits;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

constexpr const char* kMinus = "−";

std::string LabelText(const KeyLabelRow& key) {
    const std::string what = key.what;
    switch (key.does) {
        case KeyDoes::kTurn:
            return what + (key.amount > 0 ? " +" : std::string(" ") + kMinus);
        case KeyDoes::kScale:
            return "масштаб ×" + RussianNumber(key.amount);
        case KeyDoes::kReflect:
            return "отражение " + what;
        case KeyDoes::kMove:
            return what + " " + (key.amount > 0 ? "+" : kMinus) +
                   RussianNumber(std::abs(key.amount));
    }
    return "";
}

}  // namespace

std::span<const EffectCode> EffectCodes() {
    return kEffectCodes;
}

int CodeOf(CommandEffect effect) {
    for (const EffectCode& row : kEffectCodes) {
        if (row.effect == effect) {
            return row.code;
        }
    }
    return 0;
}

std::span<const FigureChoice> FigureChoices() {
    return kFigureChoices;
}

std::string KeyLabel(const char* keyName) {
    const KeyLabelRow* row = KeyLabelOf(keyName);
    return row != nullptr ? LabelText(*row) : "";
}

const char* KeyCap(const char* keyName) {
    const KeyLabelRow* row = KeyLabelOf(keyName);
    return row != nullptr ? row->cap : "";
}
