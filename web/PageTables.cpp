/*
 * Pairs each command effect with its code and script name, and makes the two texts of an on-screen
 * key button. For a label, a key name leads through the key table to the action and amount of its
 * step, and the action's row then decides how the amount is worded. A cap needs the name alone.
 * Both texts are empty for a name that the key table does not hold, and no call changes any state.
 */
#include "web/PageTables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "capi/Quadrel.h"
#include "figure/Figure.h"
#include "model/Controls.h"
#include "model/StatusTexts.h"

namespace {

constexpr EffectCode kEffectCodes[] = {
    {CommandEffect::kNothing, QUADREL_EFFECT_NOTHING, "nothing"},
    {CommandEffect::kRepaintWhole, QUADREL_EFFECT_REPAINT_WHOLE, "repaintWhole"},
    {CommandEffect::kShowKeys, QUADREL_EFFECT_SHOW_KEYS, "showKeys"},
    {CommandEffect::kOpenWebPage, QUADREL_EFFECT_OPEN_PAGE, "openPage"},
    {CommandEffect::kExit, QUADREL_EFFECT_EXIT, "exit"},
    {CommandEffect::kScenarioToggled, QUADREL_EFFECT_SCENARIO_TOGGLED, "scenarioToggled"},
};

// What an on-screen key says it does, by the action its step records; how far it goes comes
// from the key table's own arguments.
enum class KeyDoes { kTurn, kScale, kReflect, kMove };

struct ActionLabel {
    int action;
    KeyDoes does;
    const char* what;  // the plane, the axis, or nothing for a scale
};

// A reflection's action is named by three axes but labelled by the fourth: kActionReflectYZQ shows
// X.
constexpr ActionLabel kActionLabels[] = {
    {kActionRotateXY, KeyDoes::kTurn, "XY"},     {kActionRotateXZ, KeyDoes::kTurn, "XZ"},
    {kActionRotateXQ, KeyDoes::kTurn, "XQ"},     {kActionRotateYZ, KeyDoes::kTurn, "YZ"},
    {kActionRotateYQ, KeyDoes::kTurn, "YQ"},     {kActionRotateZQ, KeyDoes::kTurn, "ZQ"},
    {kActionStretch, KeyDoes::kScale, ""},       {kActionShrink, KeyDoes::kScale, ""},
    {kActionReflectYZQ, KeyDoes::kReflect, "X"}, {kActionReflectXZQ, KeyDoes::kReflect, "Y"},
    {kActionReflectXYQ, KeyDoes::kReflect, "Z"}, {kActionReflectXYZ, KeyDoes::kReflect, "Q"},
    {kActionMoveX, KeyDoes::kMove, "OX"},        {kActionMoveY, KeyDoes::kMove, "OY"},
    {kActionMoveZ, KeyDoes::kMove, "OZ"},        {kActionMoveQ, KeyDoes::kMove, "OQ"},
};

// Null for an action without a row, which KeyLabel turns into an empty label.
const ActionLabel* ActionLabelOf(int action) {
    for (const ActionLabel& row : kActionLabels) {
        if (row.action == action) {
            return &row;
        }
    }
    return nullptr;
}

// The keys whose cap is neither their letter nor their key-table name.
struct KeyCapRow {
    const char* name;
    const char* cap;
};

constexpr KeyCapRow kKeyCaps[] = {
    {"Left", "←"}, {"Right", "→"}, {"Up", "↑"}, {"Down", "↓"}, {"comma", ","}, {"period", "."},
};

// A number as the page's Russian text writes it: a decimal comma, no trailing zeros.
std::string RussianNumber(double value) {
    char digits[32];
    // %g keeps at most six significant digits and drops trailing zeros, so 1.02 ends as "1,02" and
    // 2.0 as "2".
    std::snprintf(digits, sizeof digits, "%g", value);
    std::string text = digits;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// A string and not a char, because this minus sign takes several bytes in UTF-8.
constexpr const char* kMinus = "−";

std::string LabelText(const ActionLabel& label, double amount) {
    const std::string what = label.what;
    switch (label.does) {
        case KeyDoes::kTurn:
            // A turn shows its direction but not its size; an amount of zero would read as minus.
            return what + (amount > 0 ? " +" : std::string(" ") + kMinus);
        case KeyDoes::kScale:
            return Text(TextId::key_label_scale) + RussianNumber(amount);
        case KeyDoes::kReflect:
            return Text(TextId::key_label_reflect) + what;
        case KeyDoes::kMove:
            // The sign is written by hand and the number without it, which keeps the ASCII hyphen
            // of %g out of the text: -0.5 along OX gives "OX −0,5".
            return what + " " + (amount > 0 ? "+" : kMinus) + RussianNumber(std::abs(amount));
    }
    return "";
}

}  // namespace

std::span<const EffectCode> EffectCodes() {
    return kEffectCodes;
}

std::string KeyLabel(const char* keyName) {
    const KeyAction* key = FindKeyByName(keyName);
    if (key == nullptr) {
        return "";
    }
    const KeyDescription step = Describe(*key);
    const ActionLabel* label = ActionLabelOf(step.action);
    return label != nullptr ? LabelText(*label, step.amount) : "";
}

std::string KeyCap(const char* keyName) {
    if (FindKeyByName(keyName) == nullptr) {
        return "";
    }
    // The table goes first; a longer name without a row, such as "num7", falls through to the end
    // and is its own cap, while a one-letter name is put in upper case.
    for (const KeyCapRow& row : kKeyCaps) {
        if (std::strcmp(row.name, keyName) == 0) {
            return row.cap;
        }
    }
    const bool letter = std::strlen(keyName) == 1;
    return letter ? std::string(1, static_cast<char>(std::toupper(keyName[0]))) : keyName;
}
