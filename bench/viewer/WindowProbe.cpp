// The main window in the real event loop on the display of the environment (Xvfb for the
// benchmarks), measured from inside:
//   quadrel_window_probe viewer|bare startup
//     shows the window as the program does (the viewer's start-up), or the bare floor: a
//     QMainWindow with the five menus of the menu bar and a status bar of five panes. Prints the
//     monotonic clock at the end of the first paint and at the end of the last paint before the
//     window stays unpainted for a while (the settled picture), and the number of paints;
//   quadrel_window_probe viewer scenario SECONDS
//     runs the scenario and prints the timer ticks and paints a second and the CPU share.
#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "EventCounter.h"
#include "model/resources/Menu102.h"
#include "model/resources/StringTable.h"
#include "viewer/MyApp.h"
#include "viewer/MyMainWnd.h"

namespace {

// The picture has settled when no widget has painted for this long; a window that never
// settles is given up on after kSettleLimitMs.
constexpr int kQuietMs = 500;
constexpr int kSettleLimitMs = 10000;

long long MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// An application that notes the end of every paint of a widget and ends its event loop once the
// window has been quiet for kQuietMs.
template <typename Application>
class PaintClock : public Application {
public:
    PaintClock(int& argc, char** argv) : Application(argc, argv) {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(kQuietMs);
        QObject::connect(&m_quiet, &QTimer::timeout, this, &QCoreApplication::quit);
    }

    bool notify(QObject* receiver, QEvent* event) override {
        const bool paint = event->type() == QEvent::Paint;
        const bool handled = Application::notify(receiver, event);
        if (paint) {
            m_lastPaintNs = MonotonicNanoseconds();
            m_firstPaintNs = m_paints++ == 0 ? m_lastPaintNs : m_firstPaintNs;
            m_quiet.start();
        }
        return handled;
    }

    // Runs the event loop until the picture has settled and prints the figures.
    int RunUntilSettled() {
        m_quiet.start();
        QTimer::singleShot(kSettleLimitMs, this, &QCoreApplication::quit);
        const int status = Application::exec();
        std::printf("first_paint_ns=%lld\nsettled_ns=%lld\npaints=%d\n", m_firstPaintNs,
                    m_lastPaintNs, m_paints);
        std::fflush(stdout);
        return m_paints > 0 ? status : 1;
    }

private:
    QTimer m_quiet;
    long long m_firstPaintNs = 0;
    long long m_lastPaintNs = 0;
    int m_paints = 0;
};

int ShowBareWindow(int argc, char** argv) {
    PaintClock<QApplication> app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quadrel"));
    for (const MenuRow& row : Menu102()) {
        if (row.depth == 0) {
            window.menuBar()->addMenu(QString::fromUtf8(Text(row.text)));
        }
    }
    for (int id = 1; id <= kStatusPaneCount; ++id) {
        window.statusBar()->addWidget(new QLabel(QString::fromUtf8(LoadStringResource(id))));
    }
    window.setCentralWidget(new QWidget);
    window.resize(window.screen()->availableGeometry().size() * 2 / 3);
    window.show();
    return app.RunUntilSettled();
}

int ShowViewer(int argc, char** argv) {
    PaintClock<CMyApp> app(argc, argv);
    app.InitInstance();
    return app.RunUntilSettled();
}

int RunScenario(int argc, char** argv, double seconds) {
    CMyApp app(argc, argv);
    app.InitInstance();
    CMyMainWnd* window = app.MainWindow();
    EventCounter ticks(window, QEvent::Timer);
    EventCounter paints(window->Canvas());
    window->RunCommand(kCmdScenario);
    const double cpuStart = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &app,
                       &QApplication::quit);
    app.exec();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("figure_edges=%d\n", window->Model().Current().m_edgeCount);
    std::printf("seconds=%.3f\nticks_per_second=%.1f\npaints_per_second=%.1f\ncpu_share=%.3f\n",
                wall, static_cast<double>(ticks.count) / wall,
                static_cast<double>(paints.count) / wall, (CpuSeconds() - cpuStart) / wall);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool viewer = argc >= 3 && std::strcmp(argv[1], "viewer") == 0;
    const bool bare = argc >= 3 && std::strcmp(argv[1], "bare") == 0;
    if ((viewer || bare) && std::strcmp(argv[2], "startup") == 0) {
        return viewer ? ShowViewer(argc, argv) : ShowBareWindow(argc, argv);
    }
    if (viewer && argc == 4 && std::strcmp(argv[2], "scenario") == 0) {
        return RunScenario(argc, argv, std::atof(argv[3]));
    }
    std::fprintf(stderr, "usage: %s viewer|bare startup | viewer scenario SECONDS\n", argv[0]);
    return 2;
}
