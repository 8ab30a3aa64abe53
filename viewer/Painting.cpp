// The paint handler: each paint is one frame of the model. The whole picture is built in a
// client-sized bitmap on a white ground and reaches the window in one copy limited to the area
// marked for repaint. The bitmap is kept from paint to paint while the client keeps its size and
// ratio: at ratio 1 only the pixels that the last paint lit are cleared (its lines drawn again in
// white), every other pixel being white still, and a paint of the drawing the bitmap holds
// already draws nothing, so that a paint costs the size of the figure, not of the window.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "qtpaint/PainterSurface.h"
#include "viewer/MyMainWnd.h"

namespace {

constexpr Pen kEraserPen{PenStyle::kSolid, 1, 255, 255, 255};

// The client's size in device pixels, so that lines stay sharp on a HiDPI screen.
QSize DeviceSize(const QWidget& client) {
    return client.size() * client.devicePixelRatioF();
}

bool SamePen(const Pen& a, const Pen& b) {
    return a.style == b.style && a.width == b.width && a.red == b.red && a.green == b.green &&
           a.blue == b.blue;
}

// Whether the bitmap holds just this drawing on white.
bool Holds(const std::optional<LineRecorder>& held, const LineRecorder& drawing) {
    return held && held->Lines() == drawing.Lines() &&
           SamePen(held->SelectedPen(), drawing.SelectedPen());
}

// Makes the bitmap white: the whole of it, or only the pixels of `held` when it holds just that
// drawing on white (its lines drawn again in white are exactly the pixels they lit).
void Whiten(QImage& bitmap, const std::optional<LineRecorder>& held) {
    if (!held) {
        bitmap.fill(Qt::white);
        return;
    }
    RasterSurface surface = ImageSurface(bitmap);
    surface.SelectPen(kEraserPen);
    for (const PixelLine& line : held->Lines()) {
        surface.MoveTo(line.x1, line.y1);
        surface.LineTo(line.x2, line.y2);
    }
}

// At ratio 1 the lines are lit straight into the bitmap's pixels (none when it holds them
// already), and `held` becomes the drawing; at any other ratio Qt's painter scales them, and what
// it touched is not known.
void DrawInto(QImage& bitmap, const LineRecorder& drawing, std::optional<LineRecorder>& held) {
    const bool atRatio1 = bitmap.devicePixelRatio() == 1;
    if (atRatio1 && Holds(held, drawing)) {
        return;
    }
    Whiten(bitmap, held);
    if (atRatio1) {
        RasterSurface surface = ImageSurface(bitmap);
        drawing.Replay(surface);
        held = drawing;
        return;
    }
    held.reset();
    QPainter memory(&bitmap);
    memory.setBackgroundMode(Qt::TransparentMode);
    // A line one client pixel wide is centred on its pixels' middle, so that it covers exactly
    // the device pixels of the client pixels that it lights at ratio 1.
    memory.translate(0.5, 0.5);
    PainterSurface surface(memory);
    drawing.Replay(surface);
}

void CopyMarkedArea(QWidget& client, const QImage& bitmap, const QRect& marked) {
    const qreal ratio = bitmap.devicePixelRatio();
    const QRectF source(marked.x() * ratio, marked.y() * ratio, marked.width() * ratio,
                        marked.height() * ratio);
    QPainter window(&client);
    window.setCompositionMode(QPainter::CompositionMode_Source);
    window.drawImage(QRectF(marked), bitmap, source);
}

}  // namespace

bool CMyMainWnd::OnPaint(QEvent* event) {
    if (!m_model.HasCurrent()) {
        return true;  // served without drawing
    }
    QImage& bitmap = ClientBitmap();
    if (bitmap.isNull()) {
        UpdateStatusTexts();  // a client area without pixels shows no frame
        return true;
    }
    const FrameContents& frame = m_model.Frame();
    DrawInto(bitmap, frame.drawing, m_bitmapDrawing);
    CopyMarkedArea(*Canvas(), bitmap, static_cast<QPaintEvent*>(event)->rect());
    ShowStatusTexts(frame.texts);
    return true;
}

QImage& CMyMainWnd::ClientBitmap() {
    const qreal ratio = Canvas()->devicePixelRatioF();
    if (m_bitmap.size() != DeviceSize(*Canvas()) || m_bitmap.devicePixelRatio() != ratio) {
        m_bitmap = QImage(DeviceSize(*Canvas()), QImage::Format_RGB32);
        m_bitmap.setDevicePixelRatio(ratio);
        m_bitmapDrawing.reset();  // to be filled whole
    }
    return m_bitmap;
}

void CMyMainWnd::UpdateStatusTexts() {
    ShowStatusTexts(m_model.StatusTexts());
}

void CMyMainWnd::ShowStatusTexts(const StatusTextRow& texts) {
    for (int i = 0; i < kStatusTextCount; ++i) {
        SetPaneText(i + 1, QString::fromUtf8(texts[i].c_str()));
    }
}
