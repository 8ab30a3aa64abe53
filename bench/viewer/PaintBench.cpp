// One paint of the main window on the offscreen platform, next to the floor that every paint of
// the same client size and marked area pays: a client-sized RGB32 bitmap allocated, the marked
// area filled white and copied to the window, no lines. Both are driven alike (a synchronous
// repaint of the client widget), and the paint-to-floor ratio of each size is printed after the
// table. The Turned cases turn the figure by one key before each paint, so that each paint draws
// a new state; the Step cases repaint only the rectangle that the window marks after the key, as
// a key or a scenario tick does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EventCounter.h"
#include "bench/OffscreenMessages.h"
#include "model/Controls.h"
#include "projection/RasterSurface.h"
#include "viewer/MyMainWnd.h"

namespace {

// The floor: what the viewer's paint does, without the figure and the status texts: the marked
// area filled by the same block fill.
class FloorCanvas : public QWidget {
public:
    FloorCanvas() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QImage bitmap(size(), QImage::Format_RGB32);
        const QRect marked = event->rect();
        RasterSurface::Fill(
            reinterpret_cast<std::uint32_t*>(bitmap.bits()),
            static_cast<int>(bitmap.bytesPerLine() / 4),
            LitBox{marked.left(), marked.top(), marked.right() + 1, marked.bottom() + 1},
            PackPixel(PixelOrder::kXrgb, kPaper));
        QPainter window(this);
        window.setCompositionMode(QPainter::CompositionMode_Source);
        window.drawImage(event->rect(), bitmap, event->rect());
    }
};

// Resizes the window so that its client widget gets `size`; false when the platform refused.
bool SetClientSize(QMainWindow& window, QWidget& client, QSize size) {
    window.show();
    QApplication::processEvents();
    window.resize(size + window.size() - client.size());
    QApplication::processEvents();
    return client.size() == size;
}

QSize ClientSize(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

QRect RectOf(const PixelRect& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The key that the Turned and Step cases press: a turn about ZQ, x and y change.
constexpr int kTurnKey = kVkNumpad0 + 8;

// Key steps of about 5 degrees in a whole turn.
constexpr int kStepsInATurn = 72;

// The rectangles that the window marks after each turn of the start-up's tesseract, each picture
// shown, over one whole turn: those of every later turn again, near enough.
std::vector<QRect> StepRects(QSize client) {
    CViewerModel model;
    model.StartUp();
    (void)model.Frame();
    std::vector<QRect> rects;
    for (int step = 0; step < kStepsInATurn; ++step) {
        model.PressKey(kTurnKey);
        rects.push_back(RectOf(model.RepaintRect(client.width(), client.height())));
        (void)model.Frame();
    }
    return rects;
}

// Repaints the area that `beforePaint` gives, once an iteration.
void RepaintLoop(benchmark::State& state, QMainWindow& window, QWidget& client,
                 const std::function<QRect()>& beforePaint) {
    if (!SetClientSize(window, client, ClientSize(state))) {
        state.SkipWithError("the client area could not be given the size");
        return;
    }
    EventCounter counter(&client);
    for (auto _ : state) {
        client.repaint(beforePaint());
    }
    if (counter.count != static_cast<long>(state.iterations())) {
        state.SkipWithError("a repaint did not paint");
    }
}

// How a case drives its paints: the same state each time, or a turn before each paint that
// repaints the whole client or only the rectangle that the window marks after it.
enum class Driven { kStill, kTurned, kStep };

// The main window with the figure of these files in place of the tesseract (none: the
// tesseract of the start-up).
void PaintWindowWith(benchmark::State& state, const char* vertexFile, const char* matrixFile,
                     Driven driven = Driven::kStill) {
    // Deleted here, never closed: the window deletes itself only when its window closes.
    std::unique_ptr<CMyMainWnd> window(new CMyMainWnd);
    if (vertexFile != nullptr) {
        window->Model().LoadCurrent(vertexFile, matrixFile);
    }
    if (window->Model().Current().m_edgeCount == 0) {
        state.SkipWithError("the figure did not load from Figures/");
        return;
    }
    CViewerModel& model = window->Model();
    const QWidget& client = *window->Canvas();
    RepaintLoop(state, *window, *window->Canvas(), [&model, &client, driven] {
        if (driven != Driven::kStill) {
            model.PressKey(kTurnKey);
        }
        return driven == Driven::kStep ? RectOf(model.RepaintRect(client.width(), client.height()))
                                       : client.rect();
    });
}

void BM_MainWindowPaint(benchmark::State& state) {
    PaintWindowWith(state, nullptr, nullptr);
}

// The largest of the shipped polytopes: 24 vertices, 96 edges, each drawn twice.
void BM_MainWindowPaint24Cell(benchmark::State& state) {
    PaintWindowWith(state, "Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt");
}

void BM_MainWindowPaintTurned(benchmark::State& state) {
    PaintWindowWith(state, nullptr, nullptr, Driven::kTurned);
}

void BM_MainWindowPaint24CellTurned(benchmark::State& state) {
    PaintWindowWith(state, "Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt",
                    Driven::kTurned);
}

void BM_MainWindowPaintStep(benchmark::State& state) {
    PaintWindowWith(state, nullptr, nullptr, Driven::kStep);
}

// The floor's window, its paints of the area that `marked` gives.
void PaintFloor(benchmark::State& state, const std::function<QRect(const QWidget&)>& marked) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("файл"));
    window.statusBar()->showMessage(QStringLiteral("последнее действие"));
    auto* canvas = new FloorCanvas;
    window.setCentralWidget(canvas);
    RepaintLoop(state, window, *canvas, [canvas, &marked] { return marked(*canvas); });
}

void BM_FloorPaint(benchmark::State& state) {
    PaintFloor(state, [](const QWidget& canvas) { return canvas.rect(); });
}

// The floor of the Step case: the model's own step and its rectangle, then a paint of the
// rectangle that the window marks at that step.
void BM_FloorPaintStep(benchmark::State& state) {
    const std::vector<QRect> rects = StepRects(ClientSize(state));
    CViewerModel model;
    model.StartUp();
    std::size_t step = 0;
    PaintFloor(state, [&rects, &model, &step](const QWidget& canvas) {
        model.PressKey(kTurnKey);
        benchmark::DoNotOptimize(model.RepaintRect(canvas.width(), canvas.height()));
        return rects[step++ % rects.size()];
    });
}

double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void ClientSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
    benchmark->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics("min", Fastest);
}
BENCHMARK(BM_MainWindowPaint)->Apply(ClientSizes);
BENCHMARK(BM_MainWindowPaint24Cell)->Apply(ClientSizes);
BENCHMARK(BM_MainWindowPaintTurned)->Apply(ClientSizes);
BENCHMARK(BM_MainWindowPaint24CellTurned)->Apply(ClientSizes);
BENCHMARK(BM_MainWindowPaintStep)->Apply(ClientSizes);
BENCHMARK(BM_FloorPaint)->Apply(ClientSizes);
BENCHMARK(BM_FloorPaintStep)->Apply(ClientSizes);

// The console table, then one line per client size: the paint's time over the floor's, each the
// fastest of its repetitions (the least disturbed by the rest of the machine).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool isTime = run.run_type == Run::RT_Iteration || run.aggregate_name == "min";
            if (isTime && !run.error_occurred) {
                const auto fastest =
                    m_fastest.try_emplace(Name(run), run.GetAdjustedRealTime()).first;
                fastest->second = std::min(fastest->second, run.GetAdjustedRealTime());
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* size : {"800/600", "1920/1080"}) {
            for (const char* figure : {"", "24Cell", "Turned", "24CellTurned", "Step"}) {
                const bool step = std::string(figure) == "Step";
                const auto floor =
                    m_fastest.find(std::string("BM_FloorPaint") + (step ? "Step/" : "/") + size);
                const auto paint =
                    m_fastest.find(std::string("BM_MainWindowPaint") + figure + "/" + size);
                if (paint != m_fastest.end() && floor != m_fastest.end() && floor->second > 0) {
                    std::printf("paint%s%s / floor%s at %s: %.2f\n", *figure ? " of the " : "",
                                figure, step ? " of the Step" : "", size,
                                paint->second / floor->second);
                }
            }
        }
    }

private:
    // The benchmark and its arguments, without the repetitions.
    static std::string Name(const Run& run) {
        return run.run_name.function_name + "/" + run.run_name.args;
    }

    std::map<std::string, double> m_fastest;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropSizeHintWarnings);
    QApplication app(argc, argv);
    // The main window loads its figure from Figures/ under the working directory.
    QDir::setCurrent(QStringLiteral(QUADREL_SOURCE_DIR));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
