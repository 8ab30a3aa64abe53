#include "render/PngPicture.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <string>

#include "projection/RasterSurface.h"
#include "qtpaint/PainterSurface.h"
#include "render/PngEncoder.h"

namespace {

// The cell's lines lit on the sheet, moved so that the figure's centre lands on the cell's
// centre, no pixel outside the cell. Clipped first at the sheet's edges, not the cell's: a line
// crossing into a neighbour steps as on the whole sheet, as it always has.
void DrawCell(QImage& canvas, const ContactSheet& sheet, const SheetCell& cell) {
    RasterSurface surface = ImageSurface(canvas);
    surface.SetClip(
        LitBox{cell.left, cell.top, cell.left + sheet.cellWidth, cell.top + sheet.cellHeight});
    surface.SetOrigin(cell.left + cell.shiftX, cell.top + cell.shiftY);
    cell.drawing.Replay(surface);
}

void WriteCaption(QPainter& painter, const ContactSheet& sheet, const SheetCell& cell) {
    painter.save();
    painter.setClipRect(cell.left, cell.top + sheet.cellHeight, sheet.cellWidth, kCaptionHeight);
    painter.setPen(QtColour(kInk));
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
    if (canvas.isNull()) {  // no memory for it: the caller sees the null picture
        return canvas;
    }
    for (const SheetCell& cell : sheet.cells) {
        DrawCell(canvas, sheet, cell);
    }
    // The lines are lit before a painter holds the pixels.
    QPainter painter(&canvas);
    QFont font("DejaVu Sans");
    font.setPixelSize(kCaptionFontPixels);
    painter.setFont(font);
    for (const SheetCell& cell : sheet.cells) {
        WriteCaption(painter, sheet, cell);
    }
    return canvas;
}

QByteArray EncodePng(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const std::string file = EncodePngFile(
        PixelBlock{reinterpret_cast<const std::uint32_t*>(pixels.constBits()), pixels.width(),
                   pixels.height(), static_cast<int>(pixels.bytesPerLine() / 4)});
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}
