#pragma once

#include <QPainter>
#include <QPoint>

#include "projection/DrawingSurface.h"

// The drawing surface on a QPainter: the figure's edges as aliased lines between int points.
// The painter clips what falls outside its device.
class PainterSurface final : public DrawingSurface {
public:
    explicit PainterSurface(QPainter& painter) : m_painter(painter) {}

    void SelectPen(const Pen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    QPainter& m_painter;
    QPoint m_position;
};
