// The paint handler: each paint is one frame of the model. The whole picture is built in a new
// client-sized bitmap on a white ground and reaches the window in one copy limited to the area
// marked for repaint.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "qtpaint/PainterSurface.h"
#include "viewer/MyMainWnd.h"

namespace {

// A bitmap of the client size in device pixels, so that lines stay sharp on a HiDPI screen.
QImage ClientBitmap(const QWidget& client) {
    const qreal ratio = client.devicePixelRatioF();
    QImage bitmap(client.size() * ratio, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    return bitmap;
}

// At ratio 1 the lines are lit straight into the bitmap's pixels; at any other ratio Qt's painter
// scales them.
void DrawInto(QImage& bitmap, const LineRecorder& drawing) {
    bitmap.fill(Qt::white);
    if (bitmap.devicePixelRatio() == 1) {
        RasterSurface surface = ImageSurface(bitmap);
        drawing.Replay(surface);
        return;
    }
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
    QImage bitmap = ClientBitmap(*Canvas());
    if (bitmap.isNull()) {
        UpdateStatusTexts();  // a client area without pixels shows no frame
        return true;
    }
    const FrameContents& frame = m_model.Frame();
    DrawInto(bitmap, frame.drawing);
    CopyMarkedArea(*Canvas(), bitmap, static_cast<QPaintEvent*>(event)->rect());
    ShowStatusTexts(frame.texts);
    return true;
}

void CMyMainWnd::UpdateStatusTexts() {
    ShowStatusTexts(m_model.StatusTexts());
}

void CMyMainWnd::ShowStatusTexts(const StatusTextRow& texts) {
    for (int i = 0; i < kStatusTextCount; ++i) {
        SetPaneText(i + 1, QString::fromUtf8(texts[i].c_str()));
    }
}
