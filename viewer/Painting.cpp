// The paint handler: each paint is one frame of the model. The picture is lit at the client's
// size in logical pixels by RasterSurface on a white ground, in a bitmap made for this paint
// alone, and reaches the window in one copy limited to the area marked for repaint; at a device
// pixel ratio other than 1 it is shown on a bitmap of the client's device pixels by
// ScaledPicture, the rule every front end follows at any ratio. Nothing is kept between paints.
// At ratio 1 only the marked area of the bitmap is filled and lit, since the copy shows nothing
// else: a step's paint costs its rectangle, not the whole client.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdint>

#include "projection/RasterSurface.h"
#include "projection/ScaledPicture.h"
#include "qtpaint/PainterSurface.h"
#include "viewer/MyMainWnd.h"

namespace {

LitBox BoxOf(const QRect& rect) {
    return LitBox{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// A picture of `size`, white with the drawing's lines lit within `shown`, its other pixels not
// set: the lines clipped to the area light there exactly the pixels of the whole picture.
QImage LitPicture(const QSize& size, const LineRecorder& drawing, const QRect& shown) {
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull()) {
        return picture;
    }
    const LitBox area = BoxOf(shown & picture.rect());
    RasterSurface::Fill(reinterpret_cast<std::uint32_t*>(picture.bits()),
                        static_cast<int>(picture.bytesPerLine() / 4), area,
                        PackPixel(PixelOrder::kXrgb, kPaper));
    RasterSurface surface = ImageSurface(picture);
    surface.SetClip(area);
    surface.SelectPen(drawing.SelectedPen());
    surface.DrawLines(drawing.Lines());  // each edge's second line lights nothing new
    return picture;
}

// The part of the picture that the copy of `marked` shows: that area at ratio 1, else the whole
// picture, from which the scaled rule sets the device pixels.
QRect ShownPart(const QWidget& client, const QRect& marked) {
    return client.devicePixelRatioF() == 1 ? marked : client.rect();
}

// The picture shown on the client's device pixels: the picture itself at ratio 1, else a bitmap
// of the device size set whole from it by the scaled rule.
QImage ClientBitmap(const QWidget& client, const QImage& picture) {
    const qreal ratio = client.devicePixelRatioF();
    if (ratio == 1) {
        return picture;
    }
    QImage bitmap(client.size() * ratio, QImage::Format_RGB32);
    if (bitmap.isNull()) {
        return bitmap;
    }
    bitmap.setDevicePixelRatio(ratio);
    const ScaledPicture scale(picture.width(), picture.height(), bitmap.width(), bitmap.height());
    scale.Show(reinterpret_cast<const std::uint32_t*>(picture.constBits()),
               static_cast<int>(picture.bytesPerLine() / 4),
               reinterpret_cast<std::uint32_t*>(bitmap.bits()),
               static_cast<int>(bitmap.bytesPerLine() / 4),
               {0, 0, picture.width(), picture.height()}, PackPixel(PixelOrder::kXrgb, kPaper));
    return bitmap;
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
    const QSize device = Canvas()->size() * Canvas()->devicePixelRatioF();
    if (device.isEmpty()) {
        UpdateStatusTexts();  // a client area without pixels shows no frame
        return true;
    }
    const FrameContents& frame = m_model.Frame();
    const QRect marked = static_cast<QPaintEvent*>(event)->rect();
    const QImage bitmap = ClientBitmap(
        *Canvas(), LitPicture(Canvas()->size(), frame.drawing, ShownPart(*Canvas(), marked)));
    if (!bitmap.isNull()) {
        CopyMarkedArea(*Canvas(), bitmap, marked);
    }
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
