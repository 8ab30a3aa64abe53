// The paint handler: each paint is one frame of the model. The whole picture is lit at the
// client's size in logical pixels by RasterSurface on a white ground and reaches the window in
// one copy limited to the area marked for repaint; at a device pixel ratio other than 1 it is
// shown on a bitmap of the client's device pixels by ScaledPicture, the rule every front end
// follows at any ratio. The bitmaps are kept from paint to paint while the client keeps its size
// and ratio: only the pixels that the last paint lit are cleared (its lines drawn again in
// white), every other pixel being white still, only the device pixels of what changed are shown
// anew, and a paint of the drawing the picture holds already draws nothing, so that a paint costs
// the size of the figure, not of the window.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "projection/ScaledPicture.h"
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

LitBox Union(const LitBox& a, const LitBox& b) {
    if (a.IsEmpty()) {
        return b;
    }
    if (b.IsEmpty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Makes the picture white: the whole of it, or only the pixels of `held` when it holds just that
// drawing on white (its lines drawn again in white are exactly the pixels they lit). The box of
// the pixels whitened.
LitBox Whiten(QImage& picture, const std::optional<LineRecorder>& held) {
    if (!held) {
        picture.fill(Qt::white);
        return {0, 0, picture.width(), picture.height()};
    }
    RasterSurface surface = ImageSurface(picture);
    surface.SelectPen(kEraserPen);
    for (const PixelLine& line : held->Lines()) {
        surface.MoveTo(line.x1, line.y1);
        surface.LineTo(line.x2, line.y2);
    }
    return surface.Lit();
}

// Lights the lines straight into the picture's pixels (none when it holds them already), and
// `held` becomes the drawing. The box of the pixels that may have changed.
LitBox DrawInto(QImage& picture, const LineRecorder& drawing, std::optional<LineRecorder>& held) {
    if (Holds(held, drawing)) {
        return {0, 0, 0, 0};
    }
    const LitBox whitened = Whiten(picture, held);
    RasterSurface surface = ImageSurface(picture);
    drawing.Replay(surface);
    held = drawing;
    return Union(whitened, surface.Lit());
}

// The changed box of the picture shown anew on the device pixels.
void ShowScaled(const QImage& picture, QImage& bitmap, const LitBox& changed) {
    if (changed.IsEmpty()) {
        return;
    }
    const ScaledPicture scale(picture.width(), picture.height(), bitmap.width(), bitmap.height());
    scale.Show(reinterpret_cast<const std::uint32_t*>(picture.constBits()),
               static_cast<int>(picture.bytesPerLine() / 4),
               reinterpret_cast<std::uint32_t*>(bitmap.bits()),
               static_cast<int>(bitmap.bytesPerLine() / 4), changed, qRgb(255, 255, 255));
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
    if (m_picture.isNull()) {
        DrawInto(bitmap, frame.drawing, m_bitmapDrawing);
    } else {
        ShowScaled(m_picture, bitmap, DrawInto(m_picture, frame.drawing, m_bitmapDrawing));
    }
    CopyMarkedArea(*Canvas(), bitmap, static_cast<QPaintEvent*>(event)->rect());
    ShowStatusTexts(frame.texts);
    return true;
}

QImage& CMyMainWnd::ClientBitmap() {
    const qreal ratio = Canvas()->devicePixelRatioF();
    if (m_bitmap.size() != DeviceSize(*Canvas()) || m_bitmap.devicePixelRatio() != ratio) {
        m_bitmap = QImage(DeviceSize(*Canvas()), QImage::Format_RGB32);
        m_bitmap.setDevicePixelRatio(ratio);
        // At another ratio than 1 the picture is lit at the client's size in logical pixels.
        m_picture = ratio == 1 ? QImage() : QImage(Canvas()->size(), QImage::Format_RGB32);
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
