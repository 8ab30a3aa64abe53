// The GIF of the scenario's whole cycle (2200 ticks) at 640x480, a frame every second tick, as
// quadrel-render writes it: the scene played, each frame painted, compared with the one before
// and encoded. The file's size is reported beside the time.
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

void BM_ScenarioGif(benchmark::State& state) {
    SceneDescription scene;
    scene.vertexFile = QUADREL_SOURCE_DIR "/Figures/Figure2.txt";
    scene.matrixFile = QUADREL_SOURCE_DIR "/Figures/Figure2m.txt";
    scene.scenarioTicks = 2200;
    scene.proj3DKind = 2;  // isometric, so that every band of the schedule moves the picture
    const fs::path output =
        fs::temp_directory_path() / ("quadrel-bench-" + std::to_string(getpid()) + ".gif");
    const int every = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CViewerModel model;
        ScenePlayer player(scene, model);
        OutputFile file;
        if (player.Start() != 0 || !file.Open(output.string()) ||
            !WriteGif(player, 640, 480, every, file) || !file.Commit()) {
            state.SkipWithError("the animation was not written");
            break;
        }
    }
    std::error_code ignored;
    state.counters["bytes"] = static_cast<double>(fs::file_size(output, ignored));
    const int frames = 1 + 2200 / every;
    state.counters["frames"] = frames;
    fs::remove(output, ignored);
}
BENCHMARK(BM_ScenarioGif)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
