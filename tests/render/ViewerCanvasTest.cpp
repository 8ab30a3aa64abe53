// quadrel-render's PNG pictures and contact sheet against the real main window's canvas in the
// same state.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../viewer/ViewerFixture.h"
#include "qtpaint/PainterSurface.h"

// Each test brings a window to some state through its menus and key presses, describes that state
// to quadrel-render in arguments, and compares the two pictures exactly. Nothing derives one
// description from the other, so a change to the menu choices or keys needs the same change in the
// arguments.
class ViewerCanvasTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before pngHasTheWindowsPixels because of the _data suffix and runs that
    // test once per row. Values must be streamed in the order of the columns, with exactly their
    // types.
    void pngHasTheWindowsPixels_data() {
        QTest::addColumn<QStringList>("menu3D");
        QTest::addColumn<QStringList>("menu2D");
        QTest::addColumn<QList<int>>("qtKeys");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QSize>("size");
        // With no arguments of its own, this row compares the program's defaults with a window
        // nobody has touched.
        QTest::newRow("start-up") << QStringList() << QStringList() << QList<int>() << QStringList()
                                  << QSize(640, 480);
        // The menu paths and the codes name the same kinds: изометрия in 3D is 2 and диметрия in
        // 2D is 3.
        QTest::newRow("turned, axonometric")
            << QStringList{"проекция на 3D", "аксонометрические", "изометрия"}
            << QStringList{"проекция на 2D", "аксонометрические", "диметрия"}
            << QList<int>{Qt::Key_A, Qt::Key_S, Qt::Key_Q, Qt::Key_PageUp, Qt::Key_Left}
            << QStringList{"--proj3d", "2", "--proj2d", "3", "--keys", "a s q PgUp Left"}
            << QSize(640, 480);
        QTest::newRow("central, at infinity")
            << QStringList{"проекция на 3D", "центральные", "двухточечная"}
            << QStringList{"проекция на 2D", "косоугольные", "кабинетная"}
            << QList<int>{Qt::Key_X, Qt::Key_Down}
            << QStringList{"--proj3d", "8", "--proj2d", "6", "--keys", "x Down"} << QSize(640, 480);
        QTest::newRow("central, mirrored")
            << QStringList{"проекция на 3D", "центральные", "чеырёхточечная"}
            << QStringList{"проекция на 2D", "центральные", "трёхточечная"}
            << QList<int>{Qt::Key_W, Qt::Key_E}
            << QStringList{"--proj3d", "10", "--proj2d", "9", "--keys", "w e"} << QSize(640, 480);
        const QString figures = QStringLiteral(QUADREL_SOURCE_DIR "/Figures/");
        // The only row that passes the figure files explicitly. It leaves the 2D kind alone on
        // both sides: an empty menu path and no --proj2d.
        QTest::newRow("files named, another size")
            << QStringList{"проекция на 3D", "центральные", "двухточечная"} << QStringList()
            << QList<int>{Qt::Key_A, Qt::Key_S}
            << QStringList{"--vertices", figures + "Figure2.txt",
                           "--matrix",   figures + "Figure2m.txt",
                           "--proj3d",   "8",
                           "--keys",     "a s"}
            << QSize(600, 420);
    }

    void pngHasTheWindowsPixels() {
        QFETCH(QStringList, menu3D);
        QFETCH(QStringList, menu2D);
        QFETCH(QList<int>, qtKeys);
        QFETCH(QStringList, arguments);
        QFETCH(QSize, size);
        // Made before the window opens, and later the working directory of the program as well.
        FiguresFolder dir;
        const auto window = OpenWindow(size);
        for (const QStringList& path : {menu3D, menu2D}) {
            // An empty path keeps the kind the window started with.
            if (!path.isEmpty()) {
                Choose(*window, path);
            }
        }
        for (int key : qtKeys) {
            QTest::keyClick(window->Canvas(), static_cast<Qt::Key>(key));
            // Lets the event loop run between keys, so that pending events are handled before the
            // next press.
            QTest::qWait(5);
        }
        // repaint paints at once, whereas update would wait for the event loop, so the canvas is
        // current when it is taken.
        window->Canvas()->repaint();
        const QImage shown = ShownCanvas(*window);
        QCOMPARE(shown.size(), size);
        // Without this, two blank pictures would count as a match.
        QVERIFY(shown != WhiteCanvas(shown.width(), shown.height()));

        QTemporaryDir out;
        QProcess render;
        render.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
        // The arguments go as a list, without a shell, so a value with spaces such as "a s q PgUp
        // Left" stays one argument.
        render.start(
            QUADREL_RENDER,
            arguments + QStringList{"--size", QString("%1x%2").arg(size.width()).arg(size.height()),
                                    "-o", out.filePath("a.png")});
        // Also false if the program could not be started. A failed QVERIFY leaves the test, so the
        // exit code is read only after a finished run.
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage rendered = QImage(out.filePath("a.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered.size(), shown.size());
        if (rendered != shown) {
            // Makes a file name of the row's name: "turned, axonometric" becomes
            // "turned-axonometric".
            const QString tag = QString(QTest::currentDataTag()).replace(' ', '-').remove(',');
            SaveForInspection(shown, tag + "-window");
            SaveForInspection(rendered, tag + "-rendered");
        }
        QVERIFY(rendered == shown);
    }

    // A cell of the contact sheet is the window's canvas around the figure's centre, in the
    // cell's pair of kinds: row 3 is the 3D isometric kind, column 1 the 2D dimetric one.
    void sheetCellHasTheWindowsPixels() {
        FiguresFolder dir;
        const auto window = OpenWindow(QSize(640, 480));
        Choose(*window, {"проекция на 3D", "аксонометрические", "изометрия"});
        Choose(*window, {"проекция на 2D", "аксонометрические", "диметрия"});
        // The same turns, in the same order, as "a s" in the program's arguments below.
        for (Qt::Key key : {Qt::Key_A, Qt::Key_S}) {
            QTest::keyClick(window->Canvas(), key);
            QTest::qWait(5);
        }
        window->Canvas()->repaint();
        // Turns keep the centre where the start-up move put it, at (300, 200).
        const QImage around = ShownCanvas(*window).copy(QRect(300 - 120, 200 - 100, 240, 200));

        QTemporaryDir out;
        QProcess render;
        render.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
        // The projection kinds are not passed: the sheet holds every pair, and the cell's position
        // selects the one to compare.
        render.start(QUADREL_RENDER, QStringList{"--keys", "a s", "--sheet", "--cell", "240x200",
                                                 "-o", out.filePath("sheet.png")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage sheet =
            QImage(out.filePath("sheet.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(sheet.size(), QSize(9 * 240, 11 * (200 + 48)));
        // Column 1, row 3: the cell starts at (240, 744), and the 48 pixels below its picture are
        // left out.
        const QImage cell = sheet.copy(QRect(1 * 240, 3 * 248, 240, 200));
        QVERIFY(around != WhiteCanvas(cell.width(), cell.height()));
        if (cell != around) {
            SaveForInspection(around, "sheet-cell-window");
            SaveForInspection(cell, "sheet-cell-rendered");
        }
        QVERIFY(cell == around);
    }
};

QTEST_MAIN(ViewerCanvasTest)
#include "ViewerCanvasTest.moc"
