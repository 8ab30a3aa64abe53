/*
 * Opens the main window for the viewer's tests, drives its menu and takes its picture from the
 * screen. A test calls OpenWindow first and hands the window to the other helpers. Choose finds
 * its item through MenuItem, and the grab from ShownCanvas can go to CompareImages, which leaves
 * both pictures on disk when they differ.
 */
#include "ViewerFixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

std::unique_ptr<CMyMainWnd> OpenWindow(QSize clientSize) {
    auto window = std::make_unique<CMyMainWnd>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        qWarning("the main window was not exposed");
    }
    // The frame round the canvas (menu bar, status bar) is what the window adds to it.
    window->layout()->activate();
    const QSize frame = window->size() - window->Canvas()->size();
    window->resize(clientSize + frame);
    window->layout()->activate();
    QTest::qWait(20);
    if (window->Canvas()->size() != clientSize) {
        qWarning("the canvas is not of the size asked for");
    }
    return window;
}

QAction* MenuItem(CMyMainWnd& window, const QStringList& path) {
    QList<QAction*> actions = window.m_menu->actions();
    QAction* found = nullptr;
    for (const QString& text : path) {
        found = nullptr;
        for (QAction* action : actions) {
            if (action->text() == text) {
                found = action;
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        // An item without a submenu leaves an empty list, so a path that goes on past it gives
        // null. An empty path gives null too.
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
}

void Choose(CMyMainWnd& window, const QStringList& path) {
    QAction* item = MenuItem(window, path);
    QVERIFY2(item != nullptr, qPrintable(path.join(" > ")));
    item->trigger();
    QCoreApplication::processEvents();
}

QImage ShownCanvas(CMyMainWnd& window) {
    QCoreApplication::processEvents();
    QWidget* canvas = window.Canvas();
    const QPoint at = canvas->mapTo(&window, QPoint(0, 0));
    // grabWindow() counts from the window's own corner, hence the mapping of the canvas's origin.
    const QPixmap shown = window.screen()->grabWindow(window.winId(), at.x(), at.y(),
                                                      canvas->width(), canvas->height());
    // QImage's equality takes in the format as well as the pixels, so the grab gets a fixed one.
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

QString SaveForInspection(const QImage& image, const QString& name) {
    QString file = name;
    file.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "_");
    QString path = QDir(QUADREL_TEST_OUTPUT_DIR).filePath(file + ".png");
    image.save(path);
    return path;
}

void CompareImages(const QImage& actual, const QImage& expected, const QString& name) {
    if (actual == expected) {
        return;
    }
    // Saved first, because QFAIL returns from the function.
    SaveForInspection(expected, name + "-expected");
    QFAIL(qPrintable("the picture differs: see " + SaveForInspection(actual, name)));
}
