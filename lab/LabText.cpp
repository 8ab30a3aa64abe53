#include "lab/LabText.h"

#include <cmath>
#include <cstdio>

#include "model/Controls.h"
#include "model/KindCaptions.h"
#include "model/Texts.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"

namespace {

constexpr char kMinus[] = "\u2212";
constexpr TextId kRightText = TextId::lab_check_right;
constexpr TextId kWrongText = TextId::lab_check_wrong;
constexpr TextId kNotNumber = TextId::lab_check_not_number;
constexpr TextId kEnterAll = TextId::lab_check_enter_all;

std::vector<ProjectionItem> ItemsOf(ProjectionStage stage) {
    std::vector<ProjectionItem> items;
    for (const int code : MenuKindCodes(stage)) {
        items.push_back({code, KindMenuCaption(stage, code)});
    }
    return items;
}

// Field i of a group.
const AnswerField& FieldOf(const Task& task, const FieldGroup& group, int i) {
    return task.fields[static_cast<std::size_t>(group.first) + static_cast<std::size_t>(i)];
}

}  // namespace

std::string FormatNumber(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, std::fabs(value));
    std::string written(text);
    const bool zero = written.find_first_not_of("0.") == std::string::npos;
    for (char& c : written) {
        c = c == '.' ? ',' : c;
    }
    return (value < 0 && !zero ? kMinus : "") + written;
}

std::string FormatTolerance(double tolerance) {
    std::string text = FormatNumber(tolerance, 6);
    text.erase(text.find_last_not_of('0') + 1);
    return text.back() == ',' ? text.substr(0, text.size() - 1) : text;
}

std::string FormatTuple(std::span<const double> values, int digits) {
    std::vector<std::string> texts;
    for (const double value : values) {
        texts.push_back(FormatNumber(value, digits));
    }
    return "(" + Join(texts, "; ") + ")";
}

std::string FormatPoint4(const Point4D& point, int digits) {
    const double values[] = {point.x, point.y, point.z, point.q};
    return FormatTuple(values, digits);
}

std::string Filled(TextId id,
                   std::initializer_list<std::pair<std::string_view, std::string>> values) {
    return FillNames(Text(id), std::span(values.begin(), values.size()));
}

std::string StartUpMoveText() {
    return FormatTuple(std::vector<double>{kStartUpMove[0], kStartUpMove[1]}, 0);
}

std::string Join(std::span<const std::string> texts, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        joined += (i == 0 ? "" : separator) + texts[i];
    }
    return joined;
}

std::vector<ProjectionItem> ProjectionItems3D() {
    return ItemsOf(ProjectionStage::k3D);
}
std::vector<ProjectionItem> ProjectionItems2D() {
    return ItemsOf(ProjectionStage::k2D);
}

std::string ItemPath(std::span<const ProjectionItem> items, int kind) {
    for (const ProjectionItem& item : items) {
        if (item.kind == kind) {
            return item.path;
        }
    }
    return std::to_string(kind);
}

std::string PairText(const ProjectionPair& pair) {
    return Filled(TextId::lab_pair_text,
                  {{"item3d", ItemPath(ProjectionItems3D(), pair.proj3DKind)},
                   {"item2d", ItemPath(ProjectionItems2D(), pair.proj2DKind)},
                   {"code3d", std::to_string(pair.proj3DKind)},
                   {"code2d", std::to_string(pair.proj2DKind)}});
}

std::vector<int> RandomKeys(LabRandom& random, int fewest, int most) {
    const std::span<const KeyAction> table = KeyTable();
    std::vector<int> keys(static_cast<std::size_t>(random.Between(fewest, most)));
    for (int& key : keys) {
        key = table[static_cast<std::size_t>(random.Below(static_cast<int>(table.size())))]
                  .virtualKey;
    }
    return keys;
}

std::string KeyNames(std::span<const int> keys) {
    std::vector<std::string> names;
    for (const int key : keys) {
        names.emplace_back(FindKeyByCode(key)->name);
    }
    return Join(names, ", ");
}

bool WithinTolerance(const Task& task, const FieldGroup& group, std::span<const double> typed,
                     std::span<const double> expected) {
    for (int i = 0; i < group.count; ++i) {
        const AnswerField& field = FieldOf(task, group, i);
        if (!(std::fabs(typed[static_cast<std::size_t>(i)] -
                        expected[static_cast<std::size_t>(i)]) <= field.tolerance)) {
            return false;
        }
    }
    return true;
}

std::string FirstWrongField(const Task& task, const FieldGroup& group,
                            std::span<const double> typed) {
    std::vector<std::string> wrong;
    for (int i = 0; i < group.count; ++i) {
        const AnswerField& field = FieldOf(task, group, i);
        if (!(std::fabs(typed[static_cast<std::size_t>(i)] - field.value) <= field.tolerance)) {
            wrong.push_back(field.label);
        }
    }
    return (wrong.size() == 1 ? Text(TextId::lab_check_wrong_value)
                              : Text(TextId::lab_check_wrong_values)) +
           Join(wrong, ", ") +
           (group.name.empty() || group.count == 1 ? "" : " (" + group.name + ")");
}

Verdict CheckFields(const Task& task, std::span<const std::string> answers, GroupHint hint) {
    Verdict verdict;
    std::vector<std::string> hints;
    bool anyRight = false;
    bool anyWrong = false;
    bool anyUnread = false;
    for (const FieldGroup& group : task.groups) {
        GroupVerdict result;
        std::vector<double> typed;
        std::vector<std::string> unread;
        std::vector<std::string> empty;
        for (int i = group.first; i < group.first + group.count; ++i) {
            const std::string text = static_cast<std::size_t>(i) < answers.size()
                                         ? answers[static_cast<std::size_t>(i)]
                                         : std::string();
            const std::string& label = task.fields[static_cast<std::size_t>(i)].label;
            const std::optional<double> value = ParseStudentNumber(text);
            if (value) {
                typed.push_back(*value);
            } else if (text.find_first_not_of(" \t") == std::string::npos) {
                empty.push_back(label);
            } else {
                unread.push_back(label);
            }
        }
        if (!unread.empty()) {
            result.text = Text(kNotNumber) + Join(unread, ", ");
            anyUnread = true;
        } else if (!empty.empty() && typed.empty()) {
            result.text.clear();  // a group left out
        } else if (!empty.empty()) {
            result.text = Text(kEnterAll) + Join(empty, ", ");
        } else {
            std::vector<double> values;
            for (int i = 0; i < group.count; ++i) {
                values.push_back(FieldOf(task, group, i).value);
            }
            const bool right = WithinTolerance(task, group, typed, values);
            result.outcome = right ? Outcome::kRight : Outcome::kWrong;
            result.text = Text(right ? kRightText : kWrongText);
            if (!right) {
                hints.push_back(hint(task, group, typed));
            }
            anyRight = anyRight || right;
            anyWrong = anyWrong || !right;
        }
        verdict.groups.push_back(result);
    }
    // A text that is not a number is never taken for a right answer.
    verdict.outcome = anyWrong                 ? Outcome::kWrong
                      : anyRight && !anyUnread ? Outcome::kRight
                                               : Outcome::kIncomplete;
    // A task of one group is right only when it is answered whole.
    std::vector<std::string> texts;
    for (std::size_t g = 0; g < task.groups.size(); ++g) {
        if (!verdict.groups[g].text.empty()) {
            texts.push_back(task.groups.size() == 1 || task.groups[g].name.empty()
                                ? verdict.groups[g].text
                                : task.groups[g].name + ": " + verdict.groups[g].text);
        }
    }
    verdict.text =
        texts.empty() ? std::string(Text(TextId::lab_check_enter_answer)) : Join(texts, "; ");
    verdict.hint = Join(hints, "; ");
    return verdict;
}

std::string FieldsText(const Task& task) {
    std::vector<std::string> groups;
    for (const FieldGroup& group : task.groups) {
        std::vector<std::string> values;
        for (int i = group.first; i < group.first + group.count; ++i) {
            const AnswerField& field = task.fields[static_cast<std::size_t>(i)];
            values.push_back(field.label + " = " + FormatNumber(field.value, field.digits) + " ± " +
                             FormatTolerance(field.tolerance));
        }
        groups.push_back((group.name.empty() ? "" : group.name + ": ") + Join(values, "; "));
    }
    return Join(groups, ". ");
}
