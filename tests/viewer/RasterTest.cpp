// The raster surface against Qt's own drawing: on thousands of random segments, each drawn alone
// with a one-pixel aliased QPainter pen and with the raster surface (on the whole picture, and
// moved and clipped to a rectangle as the contact sheet draws a cell), and on the viewer's own
// pictures (every pair of projections through the scenario, the polytopes), the same pixels. A
// Qt whose raster engine lights other pixels fails here first.
#include <QDir>
#include <QPainter>
#include <QTest>
#include <climits>
#include <random>
#include <vector>

#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "qtpaint/PainterSurface.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kSegments = 6000;

struct Segment {
    int x1, y1, x2, y2;
};

// Ends mostly around the picture, well beyond its edges too; some lines short or of no length,
// some to the far points where a vertex at infinity is drawn.
class SegmentSource {
public:
    Segment Next() {
        const int kind = Uniform(0, 19);
        Segment s{Coordinate(kWidth), Coordinate(kHeight), Coordinate(kWidth), Coordinate(kHeight)};
        if (kind == 0) {
            s.x2 = s.x1 + Uniform(-3, 3);
            s.y2 = s.y1 + Uniform(-3, 3);
        } else if (kind == 1) {
            (Uniform(0, 1) == 0 ? s.x2 : s.y2) = Uniform(0, 1) == 0 ? INT_MIN : INT_MAX;
        } else if (kind == 2) {
            s.x2 = s.y2 = INT_MIN;
        }
        return s;
    }

private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    int Coordinate(int size) { return Uniform(-size / 2, size + size / 2); }

    std::mt19937 m_random{20241225};
};

// A segment drawn alone, moved by `origin` and, unless `clip` is null, no pixel outside it.
QImage ByQt(const Segment& s, const QRect& clip, const QPoint& origin) {
    QImage image = WhiteCanvas(kWidth, kHeight);
    QPainter painter(&image);
    if (!clip.isNull()) {
        painter.setClipRect(clip);
    }
    painter.translate(origin);
    PainterSurface surface(painter);
    surface.SelectPen(Pen{PenStyle::kSolid, 1, 0, 0, 0});
    surface.MoveTo(s.x1, s.y1);
    surface.LineTo(s.x2, s.y2);
    return image;
}

QImage ByRaster(const Segment& s, const QRect& clip, const QPoint& origin) {
    QImage image = WhiteCanvas(kWidth, kHeight);
    RasterSurface surface = ImageSurface(image);
    if (!clip.isNull()) {
        surface.SetClip(LitBox{clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1});
    }
    surface.SetOrigin(origin.x(), origin.y());
    surface.SelectPen(Pen{PenStyle::kSolid, 1, 0, 0, 0});
    surface.MoveTo(s.x1, s.y1);
    surface.LineTo(s.x2, s.y2);
    return image;
}

// A frame's lines on a white canvas, through QPainter or through the raster surface.
QImage Drawn(const LineRecorder& drawing, bool byQt) {
    QImage image = WhiteCanvas(640, 480);
    if (byQt) {
        QPainter painter(&image);
        PainterSurface surface(painter);
        drawing.Replay(surface);
    } else {
        RasterSurface surface = ImageSurface(image);
        drawing.Replay(surface);
    }
    return image;
}

// The menu's projection items of one stage.
std::vector<int> ProjectionCommands(ProjectionStage stage) {
    std::vector<int> ids;
    for (const MenuRow& row : Menu102()) {
        if (row.stage == stage) {
            ids.push_back(row.commandId);
        }
    }
    return ids;
}

}  // namespace

class RasterTest : public QObject {
    Q_OBJECT

private slots:
    void randomSegmentsHaveQtsPixels_data() {
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("the whole picture") << QRect() << QPoint();
        QTest::newRow("a sheet's cell") << QRect(30, 20, 90, 60) << QPoint(-17, 9);
    }

    void randomSegmentsHaveQtsPixels() {
        QFETCH(QRect, clip);
        QFETCH(QPoint, origin);
        SegmentSource source;
        int different = 0;
        int lit = 0;
        for (int i = 0; i < kSegments; ++i) {
            const Segment s = source.Next();
            const QImage expected = ByQt(s, clip, origin);
            const QImage drawn = ByRaster(s, clip, origin);
            lit += expected != WhiteCanvas(kWidth, kHeight);
            if (drawn != expected && different++ < 10) {
                qWarning("segment %d: (%d, %d) to (%d, %d) lit other pixels than Qt's", i, s.x1,
                         s.y1, s.x2, s.y2);
            }
        }
        QCOMPARE(different, 0);
        QVERIFY2(lit > kSegments / 4, "many segments cross what is drawn");
    }

    // The tesseract in every pair of the menus at every 100th scenario tick of a whole cycle, and
    // each polytope turned by keys in a few pairs.
    void viewerPicturesHaveQtsPixels() {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QUADREL_SOURCE_DIR);  // where the figure files are
        int pictures = 0;
        int different = 0;
        const auto compare = [&](CViewerModel& model, const char* what) {
            const LineRecorder& drawing = model.Frame().drawing;
            ++pictures;
            if (Drawn(drawing, true) != Drawn(drawing, false) && different++ < 10) {
                qWarning("%s, kinds %d %d, tick %d: other pixels than Qt's", what,
                         model.Current().m_proj3DKind, model.Current().m_proj2DKind,
                         model.ScenarioTicks());
            }
        };
        for (const int command3D : ProjectionCommands(ProjectionStage::k3D)) {
            for (const int command2D : ProjectionCommands(ProjectionStage::k2D)) {
                CViewerModel model;
                model.StartUp();
                model.RunCommand(command3D);
                model.RunCommand(command2D);
                model.ToggleScenario();
                for (int tick = 0; tick <= 2200; ++tick) {
                    model.Tick();
                    if (tick % 100 == 0) {
                        compare(model, "the tesseract");
                    }
                }
            }
        }
        for (const char* name : {"5-cell", "8-cell", "16-cell", "24-cell"}) {
            const std::string base = std::string("Figures/polytopes/") + name;
            for (const int command3D : {40050, 40054, 40064}) {
                CViewerModel model;
                model.StartUp();
                QCOMPARE(model.LoadCurrent((base + ".txt").c_str(), (base + "m.txt").c_str()), 0);
                model.RunCommand(command3D);
                for (const int key :
                     {int{'A'}, int{'S'}, int{'Q'}, 104, 102, 33, int{'A'}, int{'S'}}) {
                    model.PressKey(key);
                    compare(model, name);
                }
            }
        }
        QDir::setCurrent(previous);
        qInfo("%d pictures compared with Qt's", pictures);
        QCOMPARE(different, 0);
    }

    // The lit box holds every pixel drawn and no more.
    void litBoxIsTheDrawnPixelsBox() {
        QImage image = WhiteCanvas(kWidth, kHeight);
        RasterSurface surface = ImageSurface(image);
        QVERIFY(surface.Lit().IsEmpty());
        surface.MoveTo(10, 20);
        surface.LineTo(40, 30);
        surface.MoveTo(-50, 100);
        surface.LineTo(5, 100);
        const LitBox box = surface.Lit();
        QCOMPARE(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top),
                 QRect(QPoint(0, 20), QPoint(39, 100)));
    }
};

QTEST_MAIN(RasterTest)
#include "RasterTest.moc"
