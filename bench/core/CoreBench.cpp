// The figure core's hot paths: drawing (both projection stages and the matrix scan), one
// rotation step, one step of the viewer with its repaint rectangle and frame, and loading the
// shipped files; a window step's frame and the lighting of its lines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "figure/Figure.h"
#include "figure/FigureFiles.h"
#include "figure/FigureForm.h"
#include "model/Controls.h"
#include "model/FrontEnd.h"
#include "model/ViewerModel.h"
#include "projection/DrawingSurface.h"
#include "projection/LineRecorder.h"
#include "projection/RasterSurface.h"

namespace {

// The tesseract as the viewer starts with it: loaded, then moved into view.
void LoadTesseract(CFigure& figure) {
    std::filesystem::current_path(QUADREL_SOURCE_DIR);
    figure.Clear();
    if (figure.LoadFigure(kFigureFiles[kHypercubeSlot].vertexFile,
                          kFigureFiles[kHypercubeSlot].matrixFile) != 0) {
        std::abort();
    }
    MoveIntoView(figure);
}

// The format's largest figure: kMostJoinedVertices (31) vertices on a 4D curve about (300, 200),
// every pair joined.
void FillLargest(CFigure& figure) {
    constexpr int n = kMostJoinedVertices;
    if (!figure.AllocateArrays(n)) {
        std::abort();
    }
    for (int i = 0; i < n; ++i) {
        const double t = 0.2 * i;
        figure.m_vertices[i] = {300 + 40 * std::cos(t), 200 + 40 * std::sin(t),
                                40 * std::cos(2 * t), 40 * std::sin(3 * t), 1};
        for (int j = 0; j < n; ++j) {
            figure.m_adjacency[i][j] = i == j ? 0 : 1;
        }
    }
    figure.ComputeCenter();
}

void Draw(benchmark::State& state, CFigure& figure) {
    figure.m_proj3DKind = static_cast<int>(state.range(0));
    figure.m_proj2DKind = static_cast<int>(state.range(1));
    // Drawn onto a surface that keeps nothing, so that the cost measured is the core's; the
    // lines of one drawing are counted apart.
    NullSurface surface;
    for (auto _ : state) {
        benchmark::DoNotOptimize(figure.DrawFigure(surface));
    }
    LineRecorder lines;
    figure.DrawFigure(lines);
    state.counters["lines"] = static_cast<double>(lines.Lines().size());
}

void BM_DrawTesseract(benchmark::State& state) {
    CFigure figure;
    LoadTesseract(figure);
    Draw(state, figure);
}

void BM_DrawLargest(benchmark::State& state) {
    CFigure figure;
    FillLargest(figure);
    Draw(state, figure);
}

// 3D/2D kinds: orthographic, isometric, one-point.
void KindPairs(benchmark::internal::Benchmark* b) {
    b->Args({1, 1})->Args({2, 2})->Args({7, 7});
}
BENCHMARK(BM_DrawTesseract)->Apply(KindPairs);
BENCHMARK(BM_DrawLargest)->Apply(KindPairs);

// One step of the A key on the tesseract.
void BM_RotateStep(benchmark::State& state) {
    CFigure figure;
    LoadTesseract(figure);
    for (auto _ : state) {
        figure.Rotate(5 * 0.017453293, 0, 0, 0, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotateStep);

// One key-down of the viewer as a front end handles it: the step, its repaint rectangle and the
// frame that shows it, on the tesseract with the kinds of the arguments (3D, 2D).
void BM_ViewerStep(benchmark::State& state) {
    std::filesystem::current_path(QUADREL_SOURCE_DIR);
    CViewerModel model;
    model.StartUp();
    model.Current().m_proj3DKind = static_cast<int>(state.range(0));
    model.Current().m_proj2DKind = static_cast<int>(state.range(1));
    model.Frame();
    for (auto _ : state) {
        model.PressKey('A');
        benchmark::DoNotOptimize(model.RepaintRect(kPictureWidth, kPictureHeight));
        benchmark::DoNotOptimize(model.Frame().drawing.Lines().data());
    }
}
BENCHMARK(BM_ViewerStep)->Apply(KindPairs);

// A frame of a window's step and the lighting of its lines, apart: the model turned by one key
// and its frame made (projection, matrix scan, lines recorded, status texts), then that frame's
// lines lit on an 800 x 600 picture as the window's paint lights them. Argument 0: the start-up's
// tesseract, 1: the 24-cell (96 edges).
void LoadStepFigure(CViewerModel& model, const benchmark::State& state) {
    std::filesystem::current_path(QUADREL_SOURCE_DIR);
    model.StartUp();
    if (state.range(0) == 1 &&
        model.LoadCurrent("Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt") != 0) {
        std::abort();
    }
}

// A turn about ZQ: x and y change.
constexpr int kTurnKey = kVkNumpad0 + 8;

void BM_StepFrame(benchmark::State& state) {
    CViewerModel model;
    LoadStepFigure(model, state);
    for (auto _ : state) {
        model.PressKey(kTurnKey);
        benchmark::DoNotOptimize(model.Frame().drawing.Lines().data());
    }
}
BENCHMARK(BM_StepFrame)->Arg(0)->Arg(1);

void BM_LightFrameLines(benchmark::State& state) {
    constexpr int kWidth = 800;
    constexpr int kHeight = 600;
    CViewerModel model;
    LoadStepFigure(model, state);
    const LineRecorder drawing = model.Frame().drawing;
    std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, 0xffffffffu);
    for (auto _ : state) {
        RasterSurface surface(pixels.data(), kWidth, kHeight, kWidth, PixelOrder::kXrgb);
        surface.SelectPen(drawing.SelectedPen());
        surface.DrawLines(drawing.Lines());
        benchmark::DoNotOptimize(surface.Lit());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LightFrameLines)->Arg(0)->Arg(1);

void BM_LoadShipped(benchmark::State& state) {
    const FigureFileNames& names = kFigureFiles[state.range(0)];
    std::filesystem::current_path(QUADREL_SOURCE_DIR);
    CFigure figure;
    for (auto _ : state) {
        figure.Clear();
        benchmark::DoNotOptimize(figure.LoadFigure(names.vertexFile, names.matrixFile));
    }
}
BENCHMARK(BM_LoadShipped)->Arg(0)->Arg(1);

}  // namespace
