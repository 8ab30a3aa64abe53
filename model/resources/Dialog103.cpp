#include "model/resources/Dialog103.h"

namespace {

constexpr ControlKind kButton = ControlKind::kDefaultPushButton;
constexpr ControlKind kText = ControlKind::kStaticText;

// Controls 5, 15, 16 and 22 are narrow columns: one word a line, each beside its key text.
constexpr DialogControl kControls[] = {
    {kButton, kIdOk, "OK", 45, 240, 50, 14},
    {kText, -1, "для вращения вокруг плоскостей", 7, 7, 112, 8},
    {kText, -1, "плоскостей", 19, 15, 42, 8},
    {kText, -1, "используй клавиши", 61, 15, 72, 8},
    {kText, -1, "XY XZ XQ YZ YQ ZQ ", 35, 23, 12, 53},
    {kText, -1, "a,d", 61, 23, 46, 8},
    {kText, -1, "s,w", 61, 30, 46, 8},
    {kText, -1, "q,e", 61, 38, 46, 8},
    {kText, -1, "num7,num9", 61, 46, 46, 8},
    {kText, -1, "num4,num6", 61, 55, 46, 8},
    {kText, -1, "num8,num5", 61, 62, 46, 8},
    {kText, -1, "для отражения от", 7, 73, 112, 8},
    {kText, -1, "пространств   ", 11, 81, 50, 8},
    {kText, -1, "используй клавиши", 61, 81, 78, 8},
    {kText, -1, "YZQ XZQ ZYQ XYZ", 34, 89, 18, 34},
    {kText, -1, "x y z p", 61, 89, 8, 34},
    {kText, -1, "растяжение/сжатие", 7, 185, 112, 8},
    {kText, -1, "PgUp/PgDown", 34, 196, 78, 8},
    {kText, -1, "для перемещения", 7, 127, 112, 8},
    {kText, -1, "по осям", 27, 136, 34, 8},
    {kText, -1, "используй клавиши", 61, 136, 72, 8},
    {kText, -1, "OX OY OZ OQ", 34, 144, 12, 34},
    {kText, -1, "стрелки вправо/влево", 61, 144, 86, 8},
    {kText, -1, "стрелки вверх/вниз", 61, 152, 86, 8},
    {kText, -1, "k,l", 61, 160, 86, 8},
    {kText, -1, "запятая/точка", 61, 167, 86, 8},
};

constexpr DialogResource kDialog103{"используй клавиши:", "MS Shell Dlg", 8, 155, 261, kControls};

}  // namespace

const DialogResource& Dialog103() {
    return kDialog103;
}
