#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include "projection/DrawingSurface.h"
#include "projection/LineRecorder.h"
#include "projection/RasterSurface.h"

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

// One of the pictures' colours (kPaper, kInk) for Qt's painter.
QColor QtColour(const Rgb& colour);
// An RGB32 picture of width x height filled white.
QImage WhiteCanvas(int width, int height);
// The raster surface on the pixels of an RGB32 image, which must outlive it.
RasterSurface ImageSurface(QImage& image);
// A frame's lines lit on a white canvas of width x height with the raster surface, as the window
// paints its canvas at device pixel ratio 1.
QImage PaintPicture(const LineRecorder& drawing, int width, int height);
// The same lines lit on `canvas` (RGB32) over what it holds; the box of the pixels lit.
LitBox DrawPicture(const LineRecorder& drawing, QImage& canvas);
