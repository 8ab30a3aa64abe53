#pragma once

// How the lab writes numbers and names in its Russian texts, and the rows it draws its tasks
// from: the keys by their names and the projection items of menu 102 by their paths.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figure/Figure.h"
#include "lab/Lab.h"
#include "model/TextIds.h"

// A number with `digits` decimals, a decimal comma and the minus sign «−» (none before a zero).
std::string FormatNumber(double value, int digits);
// A tolerance with no trailing zeros: «0,5», «1», «0,001».
std::string FormatTolerance(double tolerance);
// «(a; b; c)» of the values, each with `digits` decimals.
std::string FormatTuple(std::span<const double> values, int digits);
// x, y, z, q of a point as «(x; y; z; q)».
std::string FormatPoint4(const Point4D& point, int digits);
// The window's move of a figure just loaded, «(150; 50)».
std::string StartUpMoveText();
// The catalogue's text `id` with each {name} in it replaced by its value.
std::string Filled(TextId id,
                   std::initializer_list<std::pair<std::string_view, std::string>> values);
// Texts joined with `separator`.
std::string Join(std::span<const std::string> texts, const std::string& separator);

// A projection item of menu 102: its stage, kind and path of submenus («аксонометрические ›
// изометрия»).
struct ProjectionItem {
    int kind;
    std::string path;
};
std::vector<ProjectionItem> ProjectionItems3D();
std::vector<ProjectionItem> ProjectionItems2D();
// «path» of the item of `kind` (the code itself when no item selects it).
std::string ItemPath(std::span<const ProjectionItem> items, int kind);
// «„3D path“ и „2D path“ (коды a и b)».
std::string PairText(const ProjectionPair& pair);

// Keys drawn from the key table, from `fewest` to `most` of them; their virtual-key codes.
std::vector<int> RandomKeys(LabRandom& random, int fewest, int most);
// The key table's names of the keys, separated by commas.
std::string KeyNames(std::span<const int> keys);

// The common checks of the fields of a kNumbers task: each group on its own, every field read as
// a student writes numbers. `hint` names what is wrong in a wrong group (given the numbers read).
using GroupHint = std::string (*)(const Task& task, const FieldGroup& group,
                                  std::span<const double> typed);
Verdict CheckFields(const Task& task, std::span<const std::string> answers, GroupHint hint);
// «x неверна» for the first field of the group outside its tolerance: the common hint.
std::string FirstWrongField(const Task& task, const FieldGroup& group,
                            std::span<const double> typed);
// Whether the typed values all lie within the fields' tolerances of `expected`.
bool WithinTolerance(const Task& task, const FieldGroup& group, std::span<const double> typed,
                     std::span<const double> expected);
// The key's line of a group: «x = 1,23; y = ...».
std::string FieldsText(const Task& task);

// The kinds of the table, each defined in a source of its own.
Task MakePairTask(LabRandom& random, CFigure& figure);
Verdict CheckPairTask(const Task& task, std::span<const std::string> answers);
Task MakeVertexTask(LabRandom& random, CFigure& figure);
Verdict CheckVertexTask(const Task& task, std::span<const std::string> answers);
Task MakeAnglesTask(LabRandom& random, CFigure& figure);
Verdict CheckAnglesTask(const Task& task, std::span<const std::string> answers);
Task MakeTransformTask(LabRandom& random, CFigure& figure);
Verdict CheckTransformTask(const Task& task, std::span<const std::string> answers);
Task MakeStandardTask(LabRandom& random, CFigure& figure);
Verdict CheckStandardTask(const Task& task, std::span<const std::string> answers);
Task MakeClipTask(LabRandom& random, CFigure& figure);
Verdict CheckClipTask(const Task& task, std::span<const std::string> answers);
Task MakeFigureTask(LabRandom& random, CFigure& figure);
Verdict CheckFigureTask(const Task& task, std::span<const std::string> answers);
