// The rectangle repainted after a key or a tick: the union of the figure's box as last drawn
// and of its new box, each widened by 50 pixels, without overflow and within the client area.
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <QTimerEvent>
#include <climits>

#include "EventCounter.h"
#include "FigurePicture.h"
#include "FigureText.h"
#include "ViewerFixture.h"
#include "model/RepaintRect.h"
#include "qtpaint/PainterSurface.h"

namespace {

// A shown window with `vertices` joined in a ring, its first paint done.
struct RingWindow {
    RingWindow(const std::vector<std::vector<int>>& vertices, QSize client = QSize(640, 480))
        : dir(VertexFileText(vertices), MatrixFileText(RingMatrix(int(vertices.size())))),
          window(OpenWindow(client)),
          spy(window->Canvas()) {
        QTest::qWait(20);
        spy.painted = QRegion();
    }
    // What a step left on the screen, against the picture of the figure's state painted afresh
    // on a new white canvas (the window keeps its bitmap from paint to paint).
    void ExpectScreenAsFreshPaint(const char* name) {
        QCoreApplication::processEvents();
        const QImage shown = ShownCanvas(*window);
        const QSize client = window->Canvas()->size();
        CompareImages(
            shown, FigurePicture(window->Model().Current(), client.width(), client.height()), name);
    }
    FiguresFolder dir;
    std::unique_ptr<CMyMainWnd> window;
    EventCounter spy;
};

QRect Rect(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

Q_DECLARE_METATYPE(ScreenBox)

class RepaintTest : public QObject {
    Q_OBJECT

private slots:
    // The box 100..300 x 80..200 gives left 50, top 30, right 350, bottom 250; a rotation about
    // XY turns z and q only, so the new box is the same.
    void rotationRepaintsTheBoxWidenedBy50() {
        RingWindow ring(
            {{-50, 30, 0, 0, 1}, {150, 30, 0, 0, 1}, {150, 150, 0, 0, 1}, {-50, 150, 0, 0, 1}});
        QTest::keyClick(ring.window->Canvas(), Qt::Key_A);
        QTRY_VERIFY(!ring.spy.painted.isEmpty());
        QCOMPARE(ring.spy.painted, QRegion(Rect(50, 30, 350, 250)));
        QCOMPARE(ring.window->Model().Current().m_lastAction, 10);
    }

    // A key outside the table changes nothing and still repaints the same rectangle, as does a
    // scenario tick of the resting kind.
    void keyOutsideTheTableRepaintsTheRectangle() {
        RingWindow ring(
            {{-50, 30, 0, 0, 1}, {150, 30, 0, 0, 1}, {150, 150, 0, 0, 1}, {-50, 150, 0, 0, 1}});
        const Point4D before = ring.window->Model().Current().m_vertices[2];
        QTest::keyClick(ring.window->Canvas(), Qt::Key_F1);
        QTRY_VERIFY(!ring.spy.painted.isEmpty());
        QCOMPARE(ring.spy.painted, QRegion(Rect(50, 30, 350, 250)));
        QCOMPARE(ring.window->Model().Current().m_vertices[2].x, before.x);
        QCOMPARE(ring.window->Model().Current().m_lastAction, 41);
    }

    // A move repaints the old and the new place of the picture; the status texts are rewritten.
    void moveRepaintsOldAndNewPlace() {
        RingWindow ring(
            {{-50, 30, 0, 0, 1}, {150, 30, 0, 0, 1}, {150, 150, 0, 0, 1}, {-50, 150, 0, 0, 1}});
        QTest::keyClick(ring.window->Canvas(), Qt::Key_Right);
        QTRY_VERIFY(!ring.spy.painted.isEmpty());
        QCOMPARE(ring.spy.painted, QRegion(Rect(50, 30, 360, 250)));
        QCOMPARE(ring.window->Pane(4)->text(), QString("перемещение по OX"));
        ring.ExpectScreenAsFreshPaint("move");
    }

    // A long line turning about a centre far left of the window: one turn of 5 degrees moves
    // its visible end by about 78 pixels, further than the margin. The new picture must be
    // copied whole and the old one erased whole.
    void stepFurtherThanTheMarginLeavesNoStalePixels() {
        RingWindow ring({{-1550, 190, 0, 0, 1}, {750, 190, 0, 0, 1}});
        for (const Qt::Key key : {Qt::Key_8, Qt::Key_8, Qt::Key_5}) {
            QTest::keyClick(ring.window->Canvas(), key, Qt::KeypadModifier);
            ring.ExpectScreenAsFreshPaint("big-step");
        }
        QCOMPARE(ring.window->Model().Current().m_lastAction, 15);
    }

    // The same for scenario ticks.
    void scenarioTicksLeaveNoStalePixels() {
        // The first band turns q into z, which the free oblique projection shows in x and y:
        // the line grows from a point by about 110 pixels each way per six ticks.
        RingWindow ring({{150, 190, 0, -1500, 1}, {150, 190, 0, 1500, 1}});
        ring.window->RunCommand(40030);
        ring.window->Canvas()->repaint();
        // The ticks are sent here one by one, the model's scenario started; the real timer
        // stays off, so that no tick of its own falls between a paint and its check.
        ring.window->Model().ToggleScenario();
        for (int check = 0; check < 3; ++check) {
            for (int tick = 0; tick < 6; ++tick) {  // six ticks between two paints
                QTimerEvent timer(kScenarioTimerId);
                QCoreApplication::sendEvent(ring.window.get(), &timer);
            }
            ring.ExpectScreenAsFreshPaint("big-tick");
        }
    }

    // The bitmap is made anew at each new size: growing and shrinking the window, then turning
    // the figure, leaves nothing of the pictures before.
    void resizedWindowLeavesNoStalePixels() {
        RingWindow ring({{-50, 30, 0, 0, 1}, {350, 30, 0, 0, 1}, {150, 250, 0, 0, 1}});
        for (const QSize size : {QSize(700, 520), QSize(300, 200), QSize(640, 480)}) {
            ring.window->resize(size + ring.window->size() - ring.window->Canvas()->size());
            QTRY_COMPARE(ring.window->Canvas()->size(), size);
            QTest::keyClick(ring.window->Canvas(), Qt::Key_PageDown);
            ring.ExpectScreenAsFreshPaint("resized");
        }
    }

    // A vertex at infinity gives the box -2147483648 on its side: widening it by the margin
    // must not overflow, and the repaint reaches the window's edge.
    void vertexAtInfinityRepaintsToTheEdge() {
        // Under the one-point 4D-to-3D projection the second vertex's denominator is 0.
        RingWindow ring({{100, 100, 0, 0, 1}, {0, 0, 0, -200, 1}});
        ring.window->RunCommand(40061);
        QTest::qWait(20);
        ring.spy.painted = QRegion();
        QTest::keyClick(ring.window->Canvas(), Qt::Key_Right);
        QTRY_VERIFY(!ring.spy.painted.isEmpty());
        // The finite vertex is drawn at (225, 125) and moved to (235, 125).
        QCOMPARE(ring.spy.painted, QRegion(Rect(0, 0, 235 + 50, 125 + 50)));
        ring.ExpectScreenAsFreshPaint("infinity");
    }

    // A figure without vertices gives an inverted box: nothing is repainted, nothing fails.
    void figureWithoutVerticesRepaintsNothing() {
        FiguresFolder dir(FiguresFolder::Figures::kNone);
        const auto window = OpenWindow();
        QTest::qWait(20);
        EventCounter spy(window->Canvas());
        QTest::keyClick(window->Canvas(), Qt::Key_A);
        QTest::qWait(20);
        QVERIFY(spy.painted.isEmpty());
    }

    void rectangle_data() {
        QTest::addColumn<ScreenBox>("drawn");
        QTest::addColumn<ScreenBox>("next");
        QTest::addColumn<QRect>("expected");
        const ScreenBox box{100, 300, 80, 200};
        const ScreenBox empty{1000, 0, 1000, 0};
        QTest::newRow("same box") << box << box << Rect(50, 30, 350, 250);
        QTest::newRow("union") << box << ScreenBox{200, 700, 10, 100} << Rect(50, 0, 750, 250);
        QTest::newRow("clipped to the client")
            << ScreenBox{-400, 2000, -400, 2000} << box << Rect(0, 0, 800, 600);
        QTest::newRow("minimum int")
            << ScreenBox{INT_MIN, 300, INT_MIN, 200} << box << Rect(0, 0, 350, 250);
        QTest::newRow("maximum int")
            << box << ScreenBox{100, INT_MAX, 80, INT_MAX} << Rect(50, 30, 800, 600);
        QTest::newRow("inverted at infinity")
            << ScreenBox{1000, INT_MIN, 1000, INT_MIN} << box << Rect(50, 30, 350, 250);
        QTest::newRow("no vertices") << empty << empty << QRect();
        QTest::newRow("wholly outside") << ScreenBox{900, 1200, 10, 20} << empty << QRect();
    }

    void rectangle() {
        QFETCH(ScreenBox, drawn);
        QFETCH(ScreenBox, next);
        QFETCH(QRect, expected);
        const PixelRect r = RepaintRect(drawn, next, 50, 800, 600);
        const QRect actual = r.IsEmpty() ? QRect() : Rect(r.left, r.top, r.right, r.bottom);
        QCOMPARE(actual, expected);
    }
};

QTEST_MAIN(RepaintTest)
#include "RepaintTest.moc"
