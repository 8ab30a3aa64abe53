// The window and the page make the same frames: one event script (tests/web/frames.txt) drives
// the main window through real events and the page's binding through its calls; wherever the
// page would paint at its next animation frame the window's pending repaints are delivered.
// Both make the same number of paints at the same points and keep the same bits in the figure,
// and the window shows the page's pixels, at any device pixel ratio (QT_SCALE_FACTOR) the page's
// pixels on a canvas of as many device pixels.
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QTimerEvent>
#include <cstring>

#include "ViewerFixture.h"
#include "ViewerModelProbe.h"
#include "web/PageTables.h"
#include "web/QuadrelWeb.h"

namespace {

struct KeyPress {
    int virtualKey;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The keys of the script as the window receives them.
KeyPress KeyOf(int virtualKey) {
    static const KeyPress kNamed[] = {
        {33, Qt::Key_PageUp, Qt::NoModifier}, {34, Qt::Key_PageDown, Qt::NoModifier},
        {37, Qt::Key_Left, Qt::NoModifier},   {38, Qt::Key_Up, Qt::NoModifier},
        {39, Qt::Key_Right, Qt::NoModifier},  {40, Qt::Key_Down, Qt::NoModifier},
        {188, Qt::Key_Comma, Qt::NoModifier}, {190, Qt::Key_Period, Qt::NoModifier},
        {13, Qt::Key_Return, Qt::NoModifier},
    };
    for (const KeyPress& press : kNamed) {
        if (press.virtualKey == virtualKey) {
            return press;
        }
    }
    if (virtualKey >= 96 && virtualKey <= 105) {
        return {virtualKey, Qt::Key(Qt::Key_0 + virtualKey - 96), Qt::KeypadModifier};
    }
    return {virtualKey, Qt::Key(Qt::Key_A + virtualKey - 'A'), Qt::NoModifier};
}

bool SameBits(const Point4D* a, const Point4D* b, int count) {
    return std::memcmp(a, b, sizeof(Point4D) * count) == 0;
}

// The page's picture after its last paint, on a canvas of `device` pixels.
QImage PagePicture(QSize device) {
    if (device == QSize(kPagePictureWidth, kPagePictureHeight)) {
        const QImage rgba(qd_pixels(), kPagePictureWidth, kPagePictureHeight,
                          QImage::Format_RGBA8888);
        return rgba.convertToFormat(QImage::Format_RGB32);
    }
    qd_scaled_frame(device.width(), device.height());
    const QImage rgba(qd_scaled_pixels(), device.width(), device.height(), QImage::Format_RGBA8888);
    return rgba.convertToFormat(QImage::Format_RGB32);
}

// The window's canvas as it stands on the screen; at a ratio other than 1 (whose device pixels
// the offscreen screen is too small to hold) as the canvas paints itself again, which shows the
// drawing it holds.
QImage Shown(CMyMainWnd& window) {
    QWidget* canvas = window.Canvas();
    if (canvas->devicePixelRatioF() == 1) {
        return ShownCanvas(window);
    }
    return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndPageMakeTheSameFrames() {
        QFile script(QUADREL_SOURCE_DIR "/tests/web/frames.txt");
        QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QUADREL_SOURCE_DIR);  // where the script's figure files are
        const auto window = OpenWindow(QSize(kPagePictureWidth, kPagePictureHeight));
        CViewerModel& model = window->Model();
        QWidget* canvas = window->Canvas();
        int line = 0;
        int frames = 0;
        int pictures = 0;
        while (!script.atEnd()) {
            ++line;
            const QStringList words = QString::fromUtf8(script.readLine()).simplified().split(' ');
            const QString& word = words[0];
            const QString where = QString("frames.txt:%1").arg(line);
            if (word == "start") {
                // The window has painted as it was shown; the page paints as often.
                QCOMPARE(qd_start(), 0);
                for (int i = 0; i < ViewerModelProbe::FrameCount(model); ++i) {
                    qd_paint();
                }
            } else if (word == "key") {
                const KeyPress press = KeyOf(words[1].toInt());
                QTest::keyClick(canvas, press.key, press.modifiers);
                qd_key(press.virtualKey);
            } else if (word == "command") {
                window->RunCommand(words[1].toInt());
                qd_command(words[1].toInt());
            } else if (word == "click") {
                QTest::mousePress(canvas, Qt::LeftButton);
                QTest::mouseRelease(canvas, Qt::LeftButton);
                qd_click();
            } else if (word == "steps") {
                for (int i = 0; i < words[1].toInt(); ++i) {
                    QTimerEvent tick(kScenarioTimerId);
                    QCoreApplication::sendEvent(window.get(), &tick);
                    qd_tick();
                }
            } else if (word == "load") {
                const QByteArray vertices = words[1].toUtf8(), matrix = words[2].toUtf8();
                model.LoadCurrent(vertices.constData(), matrix.constData());
                canvas->update();
                qd_load(vertices.constData(), matrix.constData());
            } else if (word == "frame") {
                const int before = ViewerModelProbe::FrameCount(model);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                const bool pagePaints = qd_frame_pending() != 0;
                if (pagePaints) {
                    qd_paint();
                    ++frames;
                }
                QVERIFY2(ViewerModelProbe::FrameCount(model) - before == (pagePaints ? 1 : 0),
                         qPrintable(where));
                const CFigure& shown = model.Current();
                const CFigure* page = QdCurrentFigure();
                QVERIFY(page != nullptr && page->m_vertexCount == shown.m_vertexCount);
                const int n = shown.m_vertexCount;
                QVERIFY2(SameBits(page->m_vertices, shown.m_vertices, n), qPrintable(where));
                QVERIFY2(SameBits(page->m_proj2D, shown.m_proj2D, n), qPrintable(where));
                QVERIFY2(SameBits(&page->m_center, &shown.m_center, 1), qPrintable(where));
                // Looking at the screen lets Qt run the scenario's own timer: not while it runs.
                if (pagePaints && frames % 10 == 0 && !model.ScenarioRunning()) {
                    const QImage shown = Shown(*window);
                    CompareImages(shown, PagePicture(shown.size()), "frames-" + where);
                    ++pictures;
                }
            }
        }
        QDir::setCurrent(previous);
        qInfo("%d frames, %d of them compared with the window's screen", frames, pictures);
        QVERIFY(frames > 300);
        QVERIFY(pictures > 20);
    }
};

QTEST_MAIN(FramesTest)
#include "FramesTest.moc"
