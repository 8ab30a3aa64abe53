// The main window in the real event loop on the display of the environment (Xvfb for the
// benchmarks), measured from inside:
//   quadrel_window_probe viewer|bare startup
//     shows the window as the program does (the viewer's start-up, or a bare QMainWindow with
//     a menu and a status bar) and prints the monotonic clock at the end of its first paint;
//   quadrel_window_probe viewer scenario SECONDS
//     runs the scenario and prints the timer ticks and paints a second and the CPU share.
#include <sys/resource.h>

#include <QApplication>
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
#include "viewer/MyApp.h"
#include "viewer/MyMainWnd.h"

namespace {

constexpr int kAfterFirstPaintMs = 300;  // the loop runs a little, so the window is fully up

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

int ShowBareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quadrel"));
    window.menuBar()->addMenu(QStringLiteral("файл"));
    window.statusBar()->showMessage(QStringLiteral("последнее действие"));
    window.setCentralWidget(new QWidget);
    window.resize(window.screen()->availableGeometry().size() * 2 / 3);
    window.show();
    window.centralWidget()->repaint();
    std::printf("first_paint_ns=%lld\n", MonotonicNanoseconds());
    std::fflush(stdout);
    QTimer::singleShot(kAfterFirstPaintMs, &app, &QApplication::quit);
    return app.exec();
}

int ShowViewer(int argc, char** argv) {
    CMyApp app(argc, argv);
    app.InitInstance();
    std::printf("first_paint_ns=%lld\n", MonotonicNanoseconds());
    std::fflush(stdout);
    QTimer::singleShot(kAfterFirstPaintMs, &app, &QApplication::quit);
    return app.exec();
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
