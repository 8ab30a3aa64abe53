// On a screen of device pixel ratio 2 the picture is built in device pixels: the lines stay
// sharp and lie on the 2 x 2 blocks of the client pixels that they light at ratio 1.
#include <QTest>

#include "ViewerFixture.h"
#include "qtpaint/PainterSurface.h"

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsTheRatio1PictureInDevicePixels() {
        FiguresFolder dir;
        const auto window = OpenWindow(QSize(640, 480));
        QCOMPARE(window->Canvas()->devicePixelRatioF(), 2.0);
        const QImage picture =
            window->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(1280, 960));

        const QImage ratio1 = PaintPicture(window->Model().Current(), 640, 480);
        // Every black device pixel lies in the block of a black client pixel, and every such
        // block is at least half black (a line's flat end covers half of its last block).
        int stray = 0, faint = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                int black = 0;
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    const QRgb pixel = picture.pixel(2 * x + d.x(), 2 * y + d.y());
                    QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
                    black += pixel == qRgb(0, 0, 0);
                }
                const bool lit = ratio1.pixel(x, y) == qRgb(0, 0, 0);
                stray += !lit && black > 0;
                faint += lit && black < 2;
            }
        }
        if (stray + faint > 0) {
            CompareImages(picture, ratio1.scaled(1280, 960), "hidpi");
        }
        QCOMPARE(stray, 0);
        QCOMPARE(faint, 0);
    }
};

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
