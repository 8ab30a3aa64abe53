// quadrel-render's PNG against the real main window's canvas in the same state.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../viewer/ViewerFixture.h"

class ViewerCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void pngHasTheWindowsPixels_data() {
        QTest::addColumn<QStringList>("menu3D");
        QTest::addColumn<QStringList>("menu2D");
        QTest::addColumn<QList<int>>("qtKeys");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("start-up") << QStringList() << QStringList() << QList<int>()
                                  << QStringList();
        QTest::newRow("turned, axonometric")
            << QStringList{"проекция на 3D", "аксонометрические", "изометрия"}
            << QStringList{"проекция на 2D", "аксонометрические", "диметрия"}
            << QList<int>{Qt::Key_A, Qt::Key_S, Qt::Key_Q, Qt::Key_PageUp, Qt::Key_Left}
            << QStringList{"--proj3d", "2", "--proj2d", "3", "--keys", "a s q PgUp Left"};
        QTest::newRow("central, at infinity")
            << QStringList{"проекция на 3D", "центральные", "двухточечная"}
            << QStringList{"проекция на 2D", "косоугольные", "кабинетная"}
            << QList<int>{Qt::Key_X, Qt::Key_Down}
            << QStringList{"--proj3d", "8", "--proj2d", "6", "--keys", "x Down"};
        QTest::newRow("central, mirrored")
            << QStringList{"проекция на 3D", "центральные", "чеырёхточечная"}
            << QStringList{"проекция на 2D", "центральные", "трёхточечная"}
            << QList<int>{Qt::Key_W, Qt::Key_E}
            << QStringList{"--proj3d", "10", "--proj2d", "9", "--keys", "w e"};
    }

    void pngHasTheWindowsPixels() {
        QFETCH(QStringList, menu3D);
        QFETCH(QStringList, menu2D);
        QFETCH(QList<int>, qtKeys);
        QFETCH(QStringList, arguments);
        WorkingDir dir;
        const auto window = OpenWindow(QSize(640, 480));
        for (const QStringList& path : {menu3D, menu2D}) {
            if (!path.isEmpty()) {
                Choose(*window, path);
            }
        }
        for (int key : qtKeys) {
            QTest::keyClick(window->Canvas(), static_cast<Qt::Key>(key));
            QTest::qWait(5);
        }
        window->Canvas()->repaint();
        const QImage shown = ShownCanvas(*window);
        QImage blank(shown.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(shown != blank);

        QTemporaryDir out;
        QProcess render;
        render.setWorkingDirectory(dir.Path());
        render.start(QUADREL_RENDER,
                     arguments + QStringList{"--size", "640x480", "-o", out.filePath("a.png")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage rendered = QImage(out.filePath("a.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered.size(), shown.size());
        if (rendered != shown) {
            const QString tag = QString(QTest::currentDataTag()).replace(' ', '-').remove(',');
            SaveForInspection(shown, tag + "-window");
            SaveForInspection(rendered, tag + "-rendered");
        }
        QVERIFY(rendered == shown);
    }
};

QTEST_MAIN(ViewerCanvasTest)
#include "ViewerCanvasTest.moc"
