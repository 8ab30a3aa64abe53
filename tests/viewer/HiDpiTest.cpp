// On a screen of device pixel ratio other than 1 (QT_SCALE_FACTOR: 2, 1.5) the picture is built
// in device pixels by the scaled rule: each pixel that the ratio-1 picture lights becomes its
// block of device pixels, at ratio 2 its 2 x 2 block; the lines stay sharp and of one weight,
// also after steps, whose paints show only what changed.
#include <QBackingStore>
#include <QTest>
#include <QtMath>

#include "FigurePicture.h"
#include "ViewerFixture.h"
#include "projection/ScaledPicture.h"
#include "qtpaint/PainterSurface.h"

namespace {

// The window's client picture at ratio 1 shown on `device` pixels by the scaled rule.
QImage Expected(const CFigure& figure, QSize client, QSize device) {
    const QImage ratio1 = FigurePicture(figure, client.width(), client.height());
    QImage scaled(device, QImage::Format_RGB32);
    const ScaledPicture scale(client.width(), client.height(), device.width(), device.height());
    scale.Show(reinterpret_cast<const std::uint32_t*>(ratio1.constBits()),
               static_cast<int>(ratio1.bytesPerLine() / 4),
               reinterpret_cast<std::uint32_t*>(scaled.bits()),
               static_cast<int>(scaled.bytesPerLine() / 4),
               LitBox{0, 0, client.width(), client.height()}, qRgb(255, 255, 255));
    return scaled;
}

// What the window holds of its client in device pixels: the client's part of the window's
// backing store, a raster image on the offscreen platform (its screen grabs are not in device
// pixels).
QImage ShownDevicePixels(CMyMainWnd& window) {
    QCoreApplication::processEvents();
    QPaintDevice* store = window.backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) {
        return {};
    }
    const auto& image = *static_cast<QImage*>(store);
    const qreal ratio = image.devicePixelRatio();
    const QWidget& canvas = *window.Canvas();
    const QPoint at = canvas.mapTo(&window, QPoint(0, 0)) * ratio;
    return image.copy(QRect(at, canvas.size() * ratio)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsTheRatio1PictureByTheScaledRule() {
        FiguresFolder dir;
        const QSize client(640, 480);
        const auto window = OpenWindow(client);
        const qreal ratio = window->Canvas()->devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QSize device = client * ratio;
        const auto compare = [&](const QString& name) {
            const QImage picture =
                window->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.size(), device);
            CompareImages(picture, Expected(window->Model().Current(), client, device),
                          QString("hidpi-%1-%2").arg(ratio).arg(name));
        };
        compare("start");
        // Steps that turn and move the figure: each paint clears what the last one lit.
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_A, Qt::Key_Left, Qt::Key_Q, Qt::Key_PageUp}) {
            QTest::keyClick(window->Canvas(), key);
            compare(QString("after-%1").arg(key));
        }
    }

    // Steps repaint only their rectangles: the screen then shows, device pixel for device pixel,
    // the picture of the figure's state by the scaled rule, nothing left of the pictures before.
    void stepsLeaveTheScreenAsTheScaledPicture() {
        FiguresFolder dir;
        const QSize client(640, 480);
        const auto window = OpenWindow(client);
        const qreal ratio = window->Canvas()->devicePixelRatioF();
        const QSize device = client * ratio;
        for (const Qt::Key key :
             {Qt::Key_A, Qt::Key_Right, Qt::Key_Right, Qt::Key_W, Qt::Key_PageUp, Qt::Key_Down}) {
            QTest::keyClick(window->Canvas(), key);
            const QImage shown = ShownDevicePixels(*window);
            QCOMPARE(shown.size(), device);
            CompareImages(shown, Expected(window->Model().Current(), client, device),
                          QString("hidpi-step-%1-%2").arg(ratio).arg(key));
        }
    }

    // A paint of a part of the client copies the device pixels of that part, also where its
    // edges fall between device pixels (ratio 1.5: an odd logical edge lies mid-pixel).
    void aPartIsCopiedAsItsDevicePixels() {
        FiguresFolder dir;
        const QSize client(640, 480);
        const auto window = OpenWindow(client);
        const qreal ratio = window->Canvas()->devicePixelRatioF();
        const QSize device = client * ratio;
        const QImage expected = Expected(window->Model().Current(), client, device);
        QImage shown(device, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::red);
        const QRect part(101, 51, 301, 201);
        window->Canvas()->render(&shown, part.topLeft(), QRegion(part));
        const QRect inside(qCeil(part.left() * ratio), qCeil(part.top() * ratio),
                           qFloor(part.width() * ratio) - 1, qFloor(part.height() * ratio) - 1);
        int wrong = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                wrong += shown.pixel(x, y) != expected.pixel(x, y);
            }
        }
        if (wrong > 0) {
            CompareImages(shown, expected, QString("hidpi-part-%1").arg(ratio));
        }
        QCOMPARE(wrong, 0);
    }
};

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
