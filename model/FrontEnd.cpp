/*
 * Menu greying and dialog layout are computed from the arguments alone, while the repaint marks
 * gather rectangles into one bounding box until it is taken.
 */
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
    // The size is the difference of two rounded edges, so adjoining boxes meet: at 1.5 pixels a
    // unit, x 1 and width 1 give edges 2 and 3.
    return {left, top, px((x + width) * unitX) - left, px((y + height) * unitY) - top};
}

bool DialogLabelIsOneLine(const DialogControl& control) {
    return control.kind == ControlKind::kStaticText && control.height < 2 * kDialogUnitsPerLine;
}

double DialogUnitFitting(double unitX, const DialogControl& control, double unbrokenWidth) {
    constexpr double kSparePixel = 1;
    if (control.kind != ControlKind::kStaticText || control.width <= 0) {
        return unitX;
    }
    // The result is never below unitX, so it can be passed from label to label; 99 pixels in 40
    // units need 2.5.
    return std::max(unitX, (unbrokenWidth + kSparePixel) / control.width);
}

void RepaintMarks::Mark(const PixelRect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    // An empty area is replaced, not merged, as its zeros would stretch the union to the origin.
    m_marked = m_marked.IsEmpty()
                   ? rect
                   : PixelRect{std::min(m_marked.left, rect.left), std::min(m_marked.top, rect.top),
                               std::max(m_marked.right, rect.right),
                               std::max(m_marked.bottom, rect.bottom)};
}

PixelRect RepaintMarks::Take() {
    const PixelRect marked = m_marked;
    m_marked = {0, 0, 0, 0};
    return marked;
}
