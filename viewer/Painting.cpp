// The paint handler: each paint is one frame of the model. The picture is lit at the client's
// size in logical pixels by RasterSurface on a white ground, in a bitmap made for this paint
// alone, and reaches the window in one copy limited to the area marked for repaint; at a device
// pixel ratio other than 1 it is shown on a bitmap of the client's device pixels by
// ScaledPicture, the rule every front end follows at any ratio. Nothing is kept between paints.
// Only the part of the bitmaps that the copy of the marked area shows is filled and lit: a
// step's paint costs its rectangle, not the whole client.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cstdint>

#include "projection/RasterSurface.h"
#include "projection/ScaledPicture.h"
#include "qtpaint/PainterSurface.h"
#include "viewer/MyMainWnd.h"

namespace {

// Device pixels read beyond the marked area's edges where they fall between device pixels.
constexpr int kCopyMargin = 2;

std::uint32_t* Pixels(QImage& image) {
    return reinterpret_cast<std::uint32_t*>(image.bits());
}

int Stride(const QImage& image) {
    return static_cast<int>(image.bytesPerLine() / 4);
}

LitBox Within(const LitBox& box, const QSize& size) {
    return LitBox{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, size.width()),
                  std::min(box.bottom, size.height())};
}

// A picture of `size`, white with the drawing's lines lit within `area`, its other pixels not
// set: the lines clipped to the area light there exactly the pixels of the whole picture.
QImage LitPicture(const QSize& size, const LineRecorder& drawing, const LitBox& area) {
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull()) {
        return picture;
    }
    const LitBox lit = Within(area, size);
    RasterSurface::Fill(Pixels(picture), Stride(picture), lit,
                        PackPixel(PixelOrder::kXrgb, kPaper));
    RasterSurface surface = ImageSurface(picture);
    surface.SetClip(lit);
    surface.SelectPen(drawing.SelectedPen());
    surface.DrawLines(drawing.Lines());  // each edge's second line lights nothing new
    return picture;
}

// The device pixels that the copy of `marked` reads, at the ratio.
LitBox DeviceArea(const QRect& marked, qreal ratio, const QSize& device) {
    return Within(LitBox{qFloor(marked.left() * ratio) - kCopyMargin,
                         qFloor(marked.top() * ratio) - kCopyMargin,
                         qCeil((marked.right() + 1) * ratio) + kCopyMargin,
                         qCeil((marked.bottom() + 1) * ratio) + kCopyMargin},
                  device);
}

// The client's device pixels, right where the copy of `marked` reads them: at ratio 1 the
// picture itself; else a bitmap of the device size set there by the scaled rule from the
// picture's pixels whose blocks reach into it.
QImage ClientBitmap(const QWidget& client, const LineRecorder& drawing, const QRect& marked) {
    const qreal ratio = client.devicePixelRatioF();
    const LitBox area{marked.left(), marked.top(), marked.right() + 1, marked.bottom() + 1};
    if (ratio == 1) {
        return LitPicture(client.size(), drawing, area);
    }
    QImage bitmap(client.size() * ratio, QImage::Format_RGB32);
    if (bitmap.isNull()) {
        return bitmap;
    }
    bitmap.setDevicePixelRatio(ratio);
    const ScaledPicture scale(client.width(), client.height(), bitmap.width(), bitmap.height());
    const LitBox shown = scale.SourceBox(DeviceArea(marked, ratio, bitmap.size()));
    QImage picture = LitPicture(client.size(), drawing, shown);
    if (picture.isNull()) {
        return picture;
    }
    scale.Show(Pixels(picture), Stride(picture), Pixels(bitmap), Stride(bitmap), shown,
               PackPixel(PixelOrder::kXrgb, kPaper));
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
    const QImage bitmap = ClientBitmap(*Canvas(), frame.drawing, marked);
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
