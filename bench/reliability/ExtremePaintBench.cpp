// One paint of the main window on the offscreen platform for each extreme figure of the
// reliability tests, with the orthographic pair and with central pairs that put vertices on or
// behind a singular plane: the time a paint takes when lines run to the far corner or a full
// graph of 31 vertices is drawn. The client area is 800 x 600.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "EventCounter.h"
#include "ExtremeFigures.h"
#include "bench/OffscreenMessages.h"
#include "model/Controls.h"
#include "model/KindChoice.h"
#include "model/resources/Menu102.h"
#include "viewer/MyMainWnd.h"

namespace {

constexpr QSize kClientSize(800, 600);

constexpr ProjectionPair kPairs[] = {{1, 1}, {7, 1}, {1, 7}, {10, 9}};

bool WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray ShippedFile(const char* name) {
    QFile file(QString(QUADREL_SOURCE_DIR "/Figures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The figure's two files as the hypercube's entry in a new working directory.
bool LayOut(const QTemporaryDir& dir, const ExtremeFigure& figure) {
    const bool shipped = figure.vertexFile.isEmpty();
    return QDir(dir.path()).mkdir("Figures") &&
           WriteFile(dir.filePath("Figures/Figure2.txt"),
                     shipped ? ShippedFile("Figure2.txt") : figure.vertexFile) &&
           WriteFile(dir.filePath("Figures/Figure2m.txt"),
                     shipped ? ShippedFile("Figure2m.txt") : figure.matrixFile);
}

int CommandOf(ProjectionStage stage, int kind) {
    const MenuRow* row = FindProjectionRow(stage, kind);
    return row != nullptr ? row->commandId : 0;
}

bool SetClientSize(CMyMainWnd& window) {
    window.show();
    QApplication::processEvents();
    window.resize(kClientSize + window.size() - window.Canvas()->size());
    QApplication::processEvents();
    return window.Canvas()->size() == kClientSize;
}

void PaintExtremeFigure(benchmark::State& state, const ExtremeFigure& figure, ProjectionPair pair) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    if (!LayOut(dir, figure) || !QDir::setCurrent(dir.path())) {
        state.SkipWithError("the figure files could not be written");
        return;
    }
    // Deleted here, never closed: the window deletes itself only when its window closes.
    std::unique_ptr<CMyMainWnd> window(new CMyMainWnd);
    QDir::setCurrent(previous);
    CFigure& slot = window->Model().Current();
    for (int press = 0; press < figure.stretchPresses; ++press) {
        ApplyKey(slot, kVkPageUp);
    }
    if (!window->RunCommand(CommandOf(ProjectionStage::k3D, pair.proj3DKind)) ||
        !window->RunCommand(CommandOf(ProjectionStage::k2D, pair.proj2DKind)) ||
        !SetClientSize(*window)) {
        state.SkipWithError("the window could not be set up");
        return;
    }
    EventCounter counter(window->Canvas());
    for (auto _ : state) {
        window->Canvas()->repaint();
    }
    if (counter.count != static_cast<long>(state.iterations())) {
        state.SkipWithError("a repaint did not paint");
    }
    state.counters["edges"] = slot.m_edgeCount;
}

void RegisterExtremeFigures() {
    for (const ExtremeFigure& figure : ExtremeFigures()) {
        for (const ProjectionPair& pair : kPairs) {
            const std::string name = std::string(figure.name) + " / kinds " +
                                     std::to_string(pair.proj3DKind) + "-" +
                                     std::to_string(pair.proj2DKind);
            benchmark::RegisterBenchmark(name.c_str(), PaintExtremeFigure, figure, pair)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropSizeHintWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegisterExtremeFigures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
