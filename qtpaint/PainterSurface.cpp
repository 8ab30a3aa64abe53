#include "qtpaint/PainterSurface.h"

#include <QPen>

#include "figure/Figure.h"

void PainterSurface::SelectPen(const Pen& pen) {
    QPen qtPen(QColor(pen.red, pen.green, pen.blue), pen.width, Qt::SolidLine, Qt::FlatCap);
    m_painter.setPen(qtPen);
}

void PainterSurface::MoveTo(int x, int y) {
    m_position = QPoint(x, y);
}

void PainterSurface::LineTo(int x, int y) {
    const QPoint end(x, y);
    m_painter.drawLine(m_position, end);
    m_position = end;
}

QImage WhiteCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

RasterSurface ImageSurface(QImage& image) {
    return RasterSurface(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                         image.height(), static_cast<int>(image.bytesPerLine() / 4),
                         PixelOrder::kXrgb);
}

QImage PaintPicture(const CFigure& figure, int width, int height) {
    QImage canvas = WhiteCanvas(width, height);
    DrawPicture(figure, canvas);
    return canvas;
}

LitBox DrawPicture(const CFigure& figure, QImage& canvas) {
    RasterSurface surface = ImageSurface(canvas);
    const Projection drawn = figure.Projected(figure.m_proj3DKind, figure.m_proj2DKind);
    figure.DrawEdges(surface, drawn.proj2D.data());
    return surface.Lit();
}
