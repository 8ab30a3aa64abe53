// "выход" while the scenario runs: the window goes at once and the event loop, started as the
// program starts it, ends with status 0. A program of its own, since the loop ends for good.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "viewer/MyApp.h"
#include "viewer/MyMainWnd.h"

namespace {

// Looks one level deep: an empty item asks for a top-level entry without a menu, otherwise the
// item is sought inside the named menu. Texts must match exactly; no match gives null.
QAction* Item(QMenuBar* bar, const QString& menu, const QString& item) {
    for (QAction* top : bar->actions()) {
        if (top->text() == menu && top->menu() == nullptr && item.isEmpty()) {
            return top;
        }
        if (top->text() == menu && top->menu() != nullptr) {
            for (QAction* action : top->menu()->actions()) {
                if (action->text() == item) {
                    return action;
                }
            }
        }
    }
    return nullptr;
}

int Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QDir::setCurrent(QUADREL_SOURCE_DIR);
    CMyApp app(argc, argv);
    if (!app.InitInstance()) {
        return Fail("InitInstance");
    }
    // A QPointer turns null when its object is deleted, which the last check relies on.
    const QPointer<CMyMainWnd> window = app.MainWindow();
    QMenuBar* bar = window->m_menu;
    QAction* scenario = Item(bar, "сценарий", "");
    QAction* exit = Item(bar, "файл", "выход");
    if (scenario == nullptr || exit == nullptr) {
        return Fail("menu items");
    }
    if (window->Pane(4)->text() != QString("перемещение по OY")) {
        return Fail("the first paint before the loop wrote the status texts");
    }
    bool timedOut = false;
    // A zero timer fires only once events are processed, so the scenario starts inside app.exec(),
    // ahead of the exit 100 ms later.
    QTimer::singleShot(0, scenario, &QAction::trigger);
    int ticks = 0;  // the window and its model are gone once the loop ends
    QTimer::singleShot(100, exit, [&] {
        ticks = window->Model().ScenarioTicks();
        exit->trigger();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Without this, a loop that ignores the exit command would hang the test; after 10 seconds it
    // is ended with status 2.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(2);
    });
    watchdog.start(10000);
    const int status = app.exec();
    // Checked before the status, since a timeout also gives a nonzero status and would be reported
    // as a wrong exit status.
    if (timedOut) {
        return Fail("the loop did not end after выход");
    }
    if (status != 0) {
        return Fail("exit status");
    }
    if (ticks == 0) {
        return Fail("the scenario did not run");
    }
    // The loop has ended, so deletions still queued by deleteLater are delivered by hand before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!window.isNull()) {
        return Fail("the window object outlived its window");
    }
    std::puts("PASS: выход ends the loop with status 0 and deletes the window");
    return 0;
}
