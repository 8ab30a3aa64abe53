// The painted picture: the expected lines pixel for pixel, on the window and on the drawing
// surface, lines to far points included.
#include <QPainter>
#include <QTest>
#include <climits>

#include "FigureText.h"
#include "ViewerFixture.h"
#include "qtpaint/PainterSurface.h"

namespace {

constexpr int kFar = INT_MIN;  // where a vertex at infinity is drawn

using Segment = QLine;

// Four vertices about the centre (150, 150, 0, 0), drawn after the move into view about
// (300, 200): z is -100 or 100, so the 3D-to-2D kinds tell apart.
std::string FixtureVertices() {
    return VertexFileText({{100, 100, -100, 0, 1},
                           {200, 100, 100, 0, 1},
                           {100, 200, 100, 0, 1},
                           {200, 200, -100, 0, 1}});
}

// Lines 0-1, 0-2, 3-1 and 3-2, each drawn once.
std::string FixtureMatrix() {
    return MatrixFileText({{0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}});
}

// The segments drawn on a white canvas by the drawing surface with the edge pen.
QImage Drawn(QSize size, const QList<Segment>& segments) {
    QImage image = WhiteCanvas(size.width(), size.height());
    QPainter painter(&image);
    PainterSurface surface(painter);
    surface.SelectPen(kEdgePen);
    for (const Segment& segment : segments) {
        surface.MoveTo(segment.x1(), segment.y1());
        surface.LineTo(segment.x2(), segment.y2());
    }
    return image;
}

int BlackPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == qRgb(0, 0, 0);
        }
    }
    return count;
}

}  // namespace

Q_DECLARE_METATYPE(QList<QLine>)

class PaintingTest : public QObject {
    Q_OBJECT

private slots:
    void picture_data() {
        QTest::addColumn<QStringList>("choice3D");
        QTest::addColumn<QStringList>("choice2D");
        QTest::addColumn<QList<Segment>>("lines");
        const QString p2 = "проекция на 2D", p3 = "проекция на 3D";
        QTest::newRow("orthographic, orthographic")
            << QStringList{p3, "ортографическая"} << QStringList{p2, "ортографическая"}
            << QList<Segment>{{250, 150, 350, 150},
                              {250, 150, 250, 250},
                              {350, 250, 350, 150},
                              {350, 250, 250, 250}};
        // x' = x + 0.70710678 z, y' = y + 0.70710678 z, truncated.
        QTest::newRow("orthographic, free oblique")
            << QStringList{p3, "ортографическая"} << QStringList{p2, "косоугольные", "свободная"}
            << QList<Segment>{{179, 79, 420, 220},
                              {179, 79, 320, 320},
                              {279, 179, 420, 220},
                              {279, 179, 320, 320}};
        // x' = x - 0.35355339 z, y' = y - 0.35355339 z.
        QTest::newRow("orthographic, cabinet")
            << QStringList{p3, "ортографическая"} << QStringList{p2, "косоугольные", "кабинетная"}
            << QList<Segment>{{285, 185, 314, 114},
                              {285, 185, 214, 214},
                              {385, 285, 314, 114},
                              {385, 285, 214, 214}};
        // The denominator 1 + 0.01 z is 0 for the vertices with z = -100: they go to infinity
        // and their lines run off the window towards (-2147483648, -2147483648). Within the
        // window such a line is the diagonal through its inner end.
        QTest::newRow("one-point 3D (q = 0), one-point 2D")
            << QStringList{p3, "центральные", "одноточечная"}
            << QStringList{p2, "центральные", "одноточечная"}
            << QList<Segment>{{149, -1, 325, 175}, {49, -1, 275, 225}};
    }

    // The window shows the fixture's lines and nothing else, on white.
    void picture() {
        QFETCH(QStringList, choice3D);
        QFETCH(QStringList, choice2D);
        QFETCH(QList<Segment>, lines);
        FiguresFolder dir(FixtureVertices(), FixtureMatrix());
        const auto window = OpenWindow(QSize(640, 480));
        Choose(*window, choice3D);
        Choose(*window, choice2D);
        const QImage shown = ShownCanvas(*window);
        const QImage expected = Drawn(QSize(640, 480), lines);
        CompareImages(shown, expected, QString("picture-") + QTest::currentDataTag());
    }

    void lineToAFarPoint_data() {
        QTest::addColumn<QList<Segment>>("far");
        QTest::addColumn<QList<Segment>>("clippedByHand");
        QTest::addColumn<bool>("inside");
        QTest::newRow("to the far corner")
            << QList<Segment>{{400, 300, kFar, kFar}} << QList<Segment>{{400, 300, 99, -1}} << true;
        QTest::newRow("from the far corner")
            << QList<Segment>{{kFar, kFar, 400, 300}} << QList<Segment>{{99, -1, 400, 300}} << true;
        QTest::newRow("far left") << QList<Segment>{{400, 300, kFar, 300}}
                                  << QList<Segment>{{400, 300, -1, 300}} << true;
        QTest::newRow("far up") << QList<Segment>{{400, 300, 400, kFar}}
                                << QList<Segment>{{400, 300, 400, -1}} << true;
        QTest::newRow("far right, far down")
            << QList<Segment>{{400, 300, INT_MAX, 300}, {400, 300, 400, INT_MAX}}
            << QList<Segment>{{400, 300, 800, 300}, {400, 300, 400, 600}} << true;
        QTest::newRow("both ends far, crossing") << QList<Segment>{{kFar, 300, INT_MAX, 300}}
                                                 << QList<Segment>{{-1, 300, 800, 300}} << true;
        QTest::newRow("both ends far, outside")
            << QList<Segment>{{kFar, kFar, kFar, 300}} << QList<Segment>{} << false;
    }

    // Qt's raster engine clips lines to -2147483648 itself: the surface lights exactly the
    // pixels of the same line clipped by hand (measured: microseconds per line).
    void lineToAFarPoint() {
        QFETCH(QList<Segment>, far);
        QFETCH(QList<Segment>, clippedByHand);
        QFETCH(bool, inside);
        const QSize size(800, 600);
        const QImage drawn = Drawn(size, far);
        const QImage expected = Drawn(size, clippedByHand);
        CompareImages(drawn, expected, QString("far-") + QTest::currentDataTag());
        QCOMPARE(BlackPixels(drawn) > 0, inside);
    }

    // The hand-clipped diagonal itself: x - 100 for x from 100 to 400, nothing else.
    void farDiagonalLightsTheExpectedPixels() {
        const QImage drawn = Drawn(QSize(800, 600), {{400, 300, kFar, kFar}});
        for (int x = 100; x <= 399; ++x) {
            QVERIFY2(drawn.pixel(x, x - 100) == qRgb(0, 0, 0), qPrintable(QString::number(x)));
        }
        QVERIFY(BlackPixels(drawn) >= 300 && BlackPixels(drawn) <= 301);
    }
};

QTEST_MAIN(PaintingTest)
#include "PaintingTest.moc"
