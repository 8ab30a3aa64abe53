#include "render/PngPicture.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#include "qtpaint/PainterSurface.h"

namespace {

void PaintCell(QPainter& painter, const ContactSheet& sheet, const SheetCell& cell) {
    painter.save();
    painter.setClipRect(cell.left, cell.top, sheet.cellWidth, sheet.cellHeight);
    painter.translate(cell.left + cell.shiftX, cell.top + cell.shiftY);
    PainterSurface surface(painter);
    cell.drawing.Replay(surface);
    painter.restore();
    painter.save();
    painter.setClipRect(cell.left, cell.top + sheet.cellHeight, sheet.cellWidth, kCaptionHeight);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < cell.caption.size(); ++i) {
        const int baseline =
            cell.top + sheet.cellHeight + kCaptionLineStep * static_cast<int>(i + 1);
        painter.drawText(cell.left + 4, baseline, QString::fromStdString(cell.caption[i]));
    }
    painter.restore();
}

}  // namespace

QImage PaintContactSheet(const ContactSheet& sheet) {
    QImage canvas = WhiteCanvas(sheet.width, sheet.height);
    QPainter painter(&canvas);
    QFont font("DejaVu Sans");
    font.setPixelSize(kCaptionFontPixels);
    painter.setFont(font);
    for (const SheetCell& cell : sheet.cells) {
        PaintCell(painter, sheet, cell);
    }
    return canvas;
}

QByteArray EncodePng(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(picture)) {
        return {};
    }
    buffer.close();
    return bytes;
}
