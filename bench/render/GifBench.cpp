// The GIF of the scenario's whole cycle (2200 ticks) at 640x480, a frame every second tick, as
// quadrel-render writes it: the scene played, each frame painted, compared with the one before
// and encoded. The file's size is reported beside the time. Then the first 200 ticks, a frame
// every second tick, on canvases from 640x480 to 10000x10000, with the time per pixel of each
// frame: a frame costs what changed, so that figure falls as the canvas grows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/ViewerModel.h"
#include "render/GifPicture.h"
#include "render/OutputFile.h"
#include "render/RenderScene.h"

namespace {

namespace fs = std::filesystem;

SceneDescription Scenario(int ticks) {
    SceneDescription scene;
    scene.vertexFile = QUADREL_SOURCE_DIR "/Figures/Figure2.txt";
    scene.matrixFile = QUADREL_SOURCE_DIR "/Figures/Figure2m.txt";
    scene.scenarioTicks = ticks;
    scene.proj3DKind = 2;  // isometric, so that every band of the schedule moves the picture
    return scene;
}

// Writes the scene's animation once per iteration; its size in bytes, or -1 when it failed.
double WriteAnimations(benchmark::State& state, const SceneDescription& scene, int width,
                       int height, int every) {
    const fs::path output =
        fs::temp_directory_path() / ("quadrel-bench-" + std::to_string(getpid()) + ".gif");
    for (auto _ : state) {
        CViewerModel model;
        ScenePlayer player(scene, model);
        OutputFile file;
        if (player.Start() != 0 || !file.Open(output.string()) ||
            !WriteGif(player, width, height, every, file) || !file.Commit()) {
            state.SkipWithError("the animation was not written");
            break;
        }
    }
    std::error_code ignored;
    const auto bytes = static_cast<double>(fs::file_size(output, ignored));
    fs::remove(output, ignored);
    return bytes;
}

void BM_ScenarioGif(benchmark::State& state) {
    const int every = static_cast<int>(state.range(0));
    state.counters["bytes"] = WriteAnimations(state, Scenario(2200), 640, 480, every);
    const int frames = 1 + 2200 / every;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ScenarioGif)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GifCanvasSize(benchmark::State& state) {
    constexpr int kTicks = 200;
    constexpr int kEvery = 2;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    state.counters["bytes"] = WriteAnimations(state, Scenario(kTicks), width, height, kEvery);
    constexpr int kFrames = 1 + kTicks / kEvery;
    const double pixelFrames = double(width) * height * kFrames;
    // Seconds per pixel of a frame.
    state.counters["per_pixel_frame"] = benchmark::Counter(
        pixelFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GifCanvasSize)
    ->Args({640, 480})
    ->Args({1280, 960})
    ->Args({2560, 1920})
    ->Args({5120, 3840})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
