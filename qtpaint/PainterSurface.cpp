#include "qtpaint/PainterSurface.h"

#include <sys/mman.h>

#include <QPen>
#include <algorithm>
#include <cstddef>
#include <cstdlib>

QColor QtColour(const Rgb& colour) {
    return {colour.red, colour.green, colour.blue};
}

void PainterSurface::SelectPen(const Pen& pen) {
    QPen qtPen(QColor(pen.red, pen.green, pen.blue), pen.width, Qt::SolidLine, Qt::FlatCap);
    m_painter.setPen(qtPen);
}

void PainterSurface::MoveTo(int x, int y) {
    m_position = QPoint(x, y);
}

// drawLine needs both ends, so the position is kept here and moves to the end, letting the next
// line continue from it.
void PainterSurface::LineTo(int x, int y) {
    const QPoint end(x, y);
    m_painter.drawLine(m_position, end);
    m_position = end;
}

namespace {

// A canvas this large is laid on whole 2 MiB pages where the kernel gives them on request
// (transparent huge pages): filling it first then takes one page fault in place of one for every
// 4 KiB, which is most of what painting a picture costs in a fresh process.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHugePagesFrom = std::size_t{1} << 20;  // bytes of pixels

void FreePixels(void* pixels) {
    std::free(pixels);
}

// An RGB32 image of width x height, its pixels not set; null when there is no memory for it.
QImage UnfilledCanvas(int width, int height) {
    const std::size_t rowBytes = std::size_t{4} * std::max(width, 0);
    const std::size_t bytes = rowBytes * std::max(height, 0);
    if (bytes < kHugePagesFrom) {
        return QImage(width, height, QImage::Format_RGB32);
    }
    const std::size_t pages = (bytes + kHugePage - 1) / kHugePage;
    void* pixels = std::aligned_alloc(kHugePage, pages * kHugePage);  // freed with the image
    if (pixels == nullptr) {
        return {};
    }
    madvise(pixels, pages * kHugePage, MADV_HUGEPAGE);  // only a wish: small pages work too
    return QImage(static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(rowBytes),
                  QImage::Format_RGB32, FreePixels, pixels);
}

}  // namespace

QImage WhiteCanvas(int width, int height) {
    QImage canvas = UnfilledCanvas(width, height);
    canvas.fill(PackPixel(PixelOrder::kXrgb, kPaper));
    return canvas;
}

RasterSurface ImageSurface(QImage& image) {
    // The non-const bits() detaches shared pixel data, so drawing changes this image alone; the
    // stride counts 32-bit pixels, hence bytes divided by 4.
    return RasterSurface(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                         image.height(), static_cast<int>(image.bytesPerLine() / 4),
                         PixelOrder::kXrgb);
}

QImage PaintPicture(const LineRecorder& drawing, int width, int height) {
    QImage canvas = WhiteCanvas(width, height);
    DrawPicture(drawing, canvas);
    return canvas;
}

LitBox DrawPicture(const LineRecorder& drawing, QImage& canvas) {
    RasterSurface surface = ImageSurface(canvas);
    drawing.Replay(surface);
    return surface.Lit();
}
