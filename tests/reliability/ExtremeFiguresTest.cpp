// Extreme figures on the real main window: every projection pair with a central stage, then every
// key of the table, must paint, keep the window taking keys, and show exactly the figure's edges
// clipped to the window, with nothing left over from earlier pictures.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ClipSegment.h"
#include "EventCounter.h"
#include "ExtremeFigures.h"
#include "ViewerFixture.h"
#include "model/Controls.h"
#include "model/resources/Menu102.h"
#include "projection/ProjectionKinds.h"

Q_DECLARE_METATYPE(ExtremeFigure)

namespace {

constexpr QSize kCanvasSize(400, 300);
constexpr int kTolerance = 1;  // pixels, either way, for the line rule at the clipped ends
constexpr std::int32_t kUnsetAction = -99;

struct KindPair {
    int command3D;
    int command2D;
    int kind3D;
    int kind2D;
};

// Every pair of projection commands in which at least one stage is central.
std::vector<KindPair> PairsWithACentralStage() {
    std::vector<MenuRow> stage3D, stage2D;
    for (const MenuRow& row : Menu102()) {
        if (row.IsProjection()) {
            (row.stage == ProjectionStage::k3D ? stage3D : stage2D).push_back(row);
        }
    }
    std::vector<KindPair> pairs;
    for (const MenuRow& a : stage3D) {
        for (const MenuRow& b : stage2D) {
            if (IsCentral(Proj3DKinds(), a.kindCode) || IsCentral(Proj2DKinds(), b.kindCode)) {
                pairs.push_back({a.commandId, b.commandId, a.kindCode, b.kindCode});
            }
        }
    }
    return pairs;
}

// The Qt key that gives a virtual-key code of the table on this platform.
struct QtKey {
    int virtualKey;
    Qt::Key key;
};
constexpr QtKey kNamedKeys[] = {
    {kVkPageUp, Qt::Key_PageUp}, {kVkPageDown, Qt::Key_PageDown}, {kVkLeft, Qt::Key_Left},
    {kVkUp, Qt::Key_Up},         {kVkRight, Qt::Key_Right},       {kVkDown, Qt::Key_Down},
    {kVkComma, Qt::Key_Comma},   {kVkPeriod, Qt::Key_Period},
};

void PressVirtualKey(QWidget* target, int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        QTest::keyClick(target, Qt::Key(Qt::Key_A + (virtualKey - 'A')));
    } else if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9) {
        QTest::keyClick(target, Qt::Key(Qt::Key_0 + (virtualKey - kVkNumpad0)), Qt::KeypadModifier);
    } else {
        const auto named = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                        [&](const QtKey& k) { return k.virtualKey == virtualKey; });
        QVERIFY2(named != std::end(kNamedKeys), qPrintable(QString::number(virtualKey)));
        QTest::keyClick(target, named->key);
    }
}

// The pixels of the figure's edges as its last projection gives them, clipped to the canvas. A
// one-pixel line covers the pixel to the right of and below each point of it.
QImage ExpectedPicture(const CFigure& figure, QSize size) {
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    const auto pixel = [&](int k) {
        const PixelPoint p = VertexPixel(figure.m_proj2D[k], figure.m_center);
        return QPointF(p.x, p.y);
    };
    for (int column = 0; column < figure.m_vertexCount; ++column) {
        for (int row = 0; row < figure.m_vertexCount; ++row) {
            if (figure.m_adjacency[row][column] != 1) {
                continue;
            }
            const QPointF a = pixel(row), b = pixel(column);
            Segment s{a.x(), a.y(), b.x(), b.y()};
            const Segment whole = s;
            if (!ClipSegment(s, size.width(), size.height())) {
                continue;
            }
            // A sliver of a line that only grazes a corner need not cover a pixel.
            const bool clipped =
                s.x1 != whole.x1 || s.y1 != whole.y1 || s.x2 != whole.x2 || s.y2 != whole.y2;
            if (clipped && std::hypot(s.x2 - s.x1, s.y2 - s.y1) < 1) {
                continue;
            }
            const int steps = 2 * static_cast<int>(std::ceil(
                                      std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)))) +
                              1;
            for (int i = 0; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                const QPoint p(static_cast<int>(std::floor(s.x1 + t * (s.x2 - s.x1))),
                               static_cast<int>(std::floor(s.y1 + t * (s.y2 - s.y1))));
                if (expected.rect().contains(p)) {
                    expected.setPixel(p, qRgb(0, 0, 0));
                }
            }
        }
    }
    return expected;
}

bool IsInk(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// Marks in `marks` the ink pixels of `image` with no ink of `other` within the tolerance, in
// `colour`, and counts them.
int MarkInkFarFrom(const QImage& image, const QImage& other, QImage& marks, QRgb colour) {
    int far = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsInk(image, x, y)) {
                continue;
            }
            bool near = false;
            for (int ny = std::max(0, y - kTolerance);
                 !near && ny <= std::min(image.height() - 1, y + kTolerance); ++ny) {
                for (int nx = std::max(0, x - kTolerance);
                     !near && nx <= std::min(image.width() - 1, x + kTolerance); ++nx) {
                    near = IsInk(other, nx, ny);
                }
            }
            if (!near) {
                marks.setPixel(x, y, colour);
                ++far;
            }
        }
    }
    return far;
}

// Compares the canvas as shown with the expected edges; on a mismatch saves the shown and the
// expected picture and a third with the stray pixels in red and the missing ones in blue.
void VerifyPicture(CMyMainWnd& window, const QString& step) {
    const CFigure& figure = window.Model().Current();
    const QImage shown = ShownCanvas(window);
    const QImage expected = ExpectedPicture(figure, shown.size());
    QImage marks = shown;
    const int stray = MarkInkFarFrom(shown, expected, marks, qRgb(255, 0, 0));
    const int missing = MarkInkFarFrom(expected, shown, marks, qRgb(0, 0, 255));
    if (stray != 0 || missing != 0) {
        const QString name = QString(QTest::currentDataTag()).replace(' ', '-') + "-" + step;
        SaveForInspection(expected, name + "-expected");
        QFAIL(qPrintable(QString("%1: %2 stray and %3 missing pixels; see %4")
                             .arg(step)
                             .arg(stray)
                             .arg(missing)
                             .arg(SaveForInspection(marks, name + "-marked"))));
    }
}

}  // namespace

class ExtremeFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void paintsClippedEdgesAndKeepsTakingKeys_data() {
        QTest::addColumn<ExtremeFigure>("figure");
        for (const ExtremeFigure& figure : ExtremeFigures()) {
            QTest::newRow(figure.name) << figure;
        }
    }

    void paintsClippedEdgesAndKeepsTakingKeys() {
        QFETCH(ExtremeFigure, figure);
        const bool shipped = figure.vertexFile.isEmpty();
        FiguresFolder dir = shipped ? FiguresFolder()
                                    : FiguresFolder(figure.vertexFile.toStdString(),
                                                    figure.matrixFile.toStdString());
        auto window = OpenWindow(kCanvasSize);
        QWidget* canvas = window->Canvas();
        CFigure& slot = window->Model().Current();
        EventCounter counter(canvas);

        // Each pair starts from the figure as loaded (and stretched): the keys of the pair before
        // have turned it off the singular planes.
        for (const KindPair& pair : PairsWithACentralStage()) {
            const QString step = QString("kinds-%1-%2").arg(pair.kind3D).arg(pair.kind2D);
            QVERIFY(window->RunCommand(kCmdHypercube));
            for (int press = 0; press < figure.stretchPresses; ++press) {
                QTest::keyClick(canvas, Qt::Key_PageUp);
                QCoreApplication::processEvents();
            }
            const int paintsBefore = counter.count;
            QVERIFY(window->RunCommand(pair.command3D));
            QVERIFY(window->RunCommand(pair.command2D));
            QCoreApplication::processEvents();
            QVERIFY2(counter.count > paintsBefore, qPrintable(step));
            VerifyPicture(*window, step);
            if (QTest::currentTestFailed()) {
                return;
            }

            for (const KeyAction& key : KeyTable()) {
                slot.m_lastAction = kUnsetAction;
                PressVirtualKey(canvas, key.virtualKey);
                QCoreApplication::processEvents();
                QVERIFY2(slot.m_lastAction != kUnsetAction, key.name);
            }
            VerifyPicture(*window, step + "-after-keys");
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
};

QTEST_MAIN(ExtremeFiguresTest)
#include "ExtremeFiguresTest.moc"
