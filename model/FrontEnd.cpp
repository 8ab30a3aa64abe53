#include "model/FrontEnd.h"

#include <cmath>

bool MenuRowGreyed(const MenuRow& row, bool canEndProgram) {
    if (row.commandId == 0) {
        return false;
    }
    const bool ends = CViewerModel::FrontEndEffect(row.commandId) == CommandEffect::kExit;
    return !CViewerModel::HasCommandHandler(row.commandId) || (ends && !canEndProgram);
}

PixelBox DialogBoxInPixels(double unitX, double unitY, int x, int y, int width, int height) {
    const auto px = [](double value) { return static_cast<int>(std::lround(value)); };
    const int left = px(x * unitX);
    const int top = px(y * unitY);
    return {left, top, px((x + width) * unitX) - left, px((y + height) * unitY) - top};
}
