#include "render/PdfPicture.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "model/KindCaptions.h"
#include "model/Texts.h"
#include "projection/DrawingSurface.h"
#include "projection/ProjectionKinds.h"
#include "qtpaint/PainterSurface.h"

namespace {

constexpr double kHandoutMargin = 28;  // points, about 10 mm
constexpr double kTitleHeight = 24;
constexpr double kTitlePoints = 12;
constexpr double kCaptionPoints = 8;
constexpr double kCaptionStep = 10;  // points from one caption line to the next
constexpr double kCellGap = 12;      // points between two pictures

// Integer ends through the pixels' centres, as the SVG's lines run.
void DrawLines(QPainter& painter, const std::vector<PixelLine>& lines) {
    painter.save();
    painter.translate(0.5, 0.5);
    painter.setPen(QPen(QtColour(kInk), 1, Qt::SolidLine, Qt::FlatCap));
    for (const PixelLine& line : lines) {
        painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
    }
    painter.restore();
}

// The document that `paint` paints page by page; empty when Qt's writer fails.
template <typename Paint>
QByteArray PdfDocument(const QPageLayout& layout, const Paint& paint) {
    QByteArray document;
    QBuffer buffer(&document);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    bool painted = false;
    {
        auto writer = std::make_unique<QPdfWriter>(&buffer);
        writer->setResolution(72);  // one unit of the painter is one point
        writer->setCreator("quadrel-render");
        writer->setPageLayout(layout);
        auto painter = std::make_unique<QPainter>();
        if (painter->begin(writer.get())) {
            try {
                paint(*writer, *painter);
                painted = painter->end();
            } catch (const std::bad_alloc&) {
                // Ending the painter would write the pages again and want memory again: the
                // painter and its writer are left to the program's end, which follows.
                (void)painter.release();
                (void)writer.release();
                throw;
            }
        }
    }
    buffer.close();
    return painted ? document : QByteArray();
}

struct HandoutGrid {
    int columns;
    int rows;
    double scale;  // points for one pixel of the sheet's pictures
    double pitchX;
    double pitchY;
    double left;
    double top;
};

HandoutGrid GridFor(const ContactSheet& sheet, const QRectF& page) {
    HandoutGrid grid{};
    grid.columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(sheet.columns))));
    grid.rows = (sheet.columns + grid.columns - 1) / grid.columns;
    const double captionHeight = kCaptionStep * 3 + 4;
    const double boxWidth = (page.width() - kCellGap * (grid.columns - 1)) / grid.columns;
    const double boxHeight =
        (page.height() - kTitleHeight - kCellGap * (grid.rows - 1)) / grid.rows - captionHeight;
    grid.scale = std::min(boxWidth / sheet.cellWidth, boxHeight / sheet.cellHeight);
    grid.pitchX = sheet.cellWidth * grid.scale + kCellGap;
    grid.pitchY = sheet.cellHeight * grid.scale + captionHeight + kCellGap;
    grid.left = page.left() + (page.width() - grid.pitchX * grid.columns + kCellGap) / 2;
    grid.top = page.top() + kTitleHeight;
    return grid;
}

// A caption line at kCaptionPoints, or smaller where it would be wider than `width`.
void DrawCaptionLine(QPainter& painter, const QPointF& baseline, const QString& text,
                     double width) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(kCaptionPoints);
    const double natural = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (natural > width) {
        font.setPointSizeF(kCaptionPoints * width / natural);
    }
    painter.setFont(font);
    painter.drawText(baseline, text);
}

void PaintHandoutCell(QPainter& painter, const SheetCell& cell, const QRectF& picture,
                      double scale) {
    DrawFramedPicture(painter, picture, scale, QPointF(cell.shiftX, cell.shiftY),
                      cell.drawing.Lines());
    painter.setPen(QtColour(kInk));
    for (std::size_t i = 0; i < cell.caption.size(); ++i) {
        const QPointF baseline(picture.left(),
                               picture.bottom() + kCaptionStep * static_cast<double>(i + 1));
        DrawCaptionLine(painter, baseline, QString::fromStdString(cell.caption[i]),
                        picture.width());
    }
}

void PaintHandoutPage(QPainter& painter, const ContactSheet& sheet, int row,
                      const HandoutGrid& grid, const QRectF& page) {
    QFont title("DejaVu Sans");
    title.setPointSizeF(kTitlePoints);
    painter.setFont(title);
    painter.setPen(QtColour(kInk));
    const SheetCell& first = sheet.cells[static_cast<std::size_t>(row) * sheet.columns];
    painter.drawText(
        QPointF(grid.left, page.top() + kTitlePoints),
        QString::fromStdString(Text(TextId::menu_proj3d) + std::string(": ") +
                               KindMenuCaption(ProjectionStage::k3D, first.proj3DKind)));
    for (int column = 0; column < sheet.columns; ++column) {
        const SheetCell& cell = sheet.cells[static_cast<std::size_t>(row) * sheet.columns + column];
        const int gridColumn = column % grid.columns;
        const int gridRow = column / grid.columns;
        const QRectF picture(grid.left + gridColumn * grid.pitchX, grid.top + gridRow * grid.pitchY,
                             sheet.cellWidth * grid.scale, sheet.cellHeight * grid.scale);
        PaintHandoutCell(painter, cell, picture, grid.scale);
    }
}

}  // namespace

QByteArray PdfPicture(int width, int height, const std::vector<PixelLine>& lines) {
    const QPageLayout layout(
        QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF());
    return PdfDocument(layout, [&](QPdfWriter&, QPainter& painter) { DrawLines(painter, lines); });
}

QByteArray PdfHandout(const ContactSheet& sheet) {
    const QPageLayout layout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(kHandoutMargin, kHandoutMargin, kHandoutMargin, kHandoutMargin),
        QPageLayout::Point);
    return PdfDocument(layout, [&](QPdfWriter& writer, QPainter& painter) {
        // The painter's origin is the margin's corner.
        const QRectF page(QPointF(0, 0), layout.paintRect(QPageLayout::Point).size());
        const HandoutGrid grid = GridFor(sheet, page);
        for (int row = 0; row < sheet.rows; ++row) {
            if (row > 0) {
                writer.newPage();
            }
            PaintHandoutPage(painter, sheet, row, grid, page);
        }
    });
}

QByteArray PdfPages(const QPageLayout& layout, const PagePainter& paint) {
    return PdfDocument(layout, paint);
}

void DrawFramedPicture(QPainter& painter, const QRectF& box, double scale, QPointF shift,
                       const std::vector<PixelLine>& lines) {
    painter.save();
    painter.setPen(QPen(QColor(160, 160, 160), 0.5));
    painter.drawRect(box);
    painter.setClipRect(box);
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.translate(shift);
    DrawLines(painter, lines);
    painter.restore();
}
