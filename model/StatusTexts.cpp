#include "model/StatusTexts.h"

#include "figure/Figure.h"
#include "figure/FigureFiles.h"

namespace {

struct CodeText {
    int code;
    const char* text;  // UTF-8
};

constexpr const char* k2DPrefix = "на 2D: ";
constexpr const char* k3DPrefix = "на 3D: ";

// Code 2 reads "изометрическая" here, "изометрия" in the menu.
constexpr CodeText kProj2DNames[] = {
    {1, "ортографическая"}, {2, "изометрическая"}, {3, "диметрия"},
    {4, "триметрия"},       {5, "свободная"},      {6, "кабинетная"},
    {7, "одноточечная"},    {8, "двухточечная"},   {9, "трёхточечная"},
};

// The 2D names and code 10; the 3D kind 20 ("три орта равны") has no name.
constexpr CodeText kProj3DExtraNames[] = {
    {10, "четырёхточечная"},
};

constexpr CodeText kActionTexts[] = {
    {kActionLoadFailed, "не получилось загрузить"},
    {kActionCleared, "очистка"},
    {kActionLoaded, "загрузили фигуру"},
    {kActionRotateXY, "вращение вокруг XY"},
    {kActionRotateXZ, "вращение вокруг XZ"},
    {kActionRotateXQ, "вращение вокруг XQ"},
    {kActionRotateYZ, "вращение вокруг YZ"},
    {kActionRotateYQ, "вращение вокруг YQ"},
    {kActionRotateZQ, "вращение вокруг ZQ"},
    {kActionStretch, "растяжение"},
    {kActionShrink, "сжатие"},
    {kActionReflectYZQ, "отражение от YZQ"},
    {kActionReflectXZQ, "отражение от XZQ"},
    {kActionReflectXYQ, "отражение от XYQ"},
    {kActionReflectXYZ, "отражение от XZY"},
    {kActionMoveX, "перемещение по OX"},
    {kActionMoveY, "перемещение по OY"},
    {kActionMoveZ, "перемещение по OZ"},
    {kActionMoveQ, "перемещение по OQ"},
};

template <std::size_t N>
const char* TextOf(const CodeText (&table)[N], int code) {
    for (const CodeText& row : table) {
        if (row.code == code) {
            return row.text;
        }
    }
    return "";
}

}  // namespace

const char* Proj2DName(int code) {
    return TextOf(kProj2DNames, code);
}

const char* Proj3DName(int code) {
    const char* name = TextOf(kProj2DNames, code);
    return *name != '\0' ? name : TextOf(kProj3DExtraNames, code);
}

const char* ActionText(int code) {
    return TextOf(kActionTexts, code);
}

StatusTextRow StatusTextsOf(int current, const CFigure& figure) {
    return {std::string(kFigurePrefix) + (current == kHypercubeSlot ? kHypercubeName : ""),
            std::string(k2DPrefix) + Proj2DName(figure.m_proj2DKind),
            std::string(k3DPrefix) + Proj3DName(figure.m_proj3DKind),
            ActionText(figure.m_lastAction)};
}
