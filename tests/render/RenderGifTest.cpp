// quadrel-render's animations, decoded with giflib and composed as a player composes them.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunRender.h"
#include "model/Controls.h"
#include "model/ViewerModel.h"
#include "qtpaint/PainterSurface.h"
#include "render/FramePlan.h"
#include "render/GifPicture.h"
#include "render/OutputFile.h"
#include "render/RenderScene.h"

namespace {

namespace fs = std::filesystem;

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using DecodedGif = std::unique_ptr<GifFileType, GifCloser>;

DecodedGif Decode(const fs::path& path) {
    int error = 0;
    DecodedGif gif(DGifOpenFileName(path.c_str(), &error));
    if (gif != nullptr && DGifSlurp(gif.get()) != GIF_OK) {
        gif.reset();
    }
    return gif;
}

// The NETSCAPE2.0 block that makes a player repeat the animation for ever (count 0).
bool LoopsForEver(const GifFileType& gif) {
    const SavedImage& first = gif.SavedImages[0];
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
            data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0) {
            return true;
        }
    }
    return false;
}

// What a player shows after each frame: every frame drawn over the picture before it (the
// frames ask to be kept), starting from the background colour.
std::vector<QImage> ComposeFrames(const GifFileType& gif) {
    const ColorMapObject& map = *gif.SColorMap;
    QImage shown(gif.SWidth, gif.SHeight, QImage::Format_RGB32);
    const GifColorType background = map.Colors[gif.SBackGroundColor];
    shown.fill(qRgb(background.Red, background.Green, background.Blue));
    std::vector<QImage> frames;
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& image = gif.SavedImages[i];
        const GifImageDesc& desc = image.ImageDesc;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const GifColorType c = map.Colors[image.RasterBits[y * desc.Width + x]];
                shown.setPixel(desc.Left + x, desc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        frames.push_back(shown);
    }
    return frames;
}

QRect StoredRect(const GifFileType& gif, int frame) {
    const GifImageDesc& desc = gif.SavedImages[frame].ImageDesc;
    return QRect(desc.Left, desc.Top, desc.Width, desc.Height);
}

QRect ChangedRect(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

QImage RenderPng(const std::vector<std::string>& args, const ScratchFolder& folder) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"-o", "state.png"});
    const RenderRun run = RunRender(all, folder.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return QImage(QString::fromStdString((folder / "state.png").string()))
        .convertToFormat(QImage::Format_RGB32);
}

std::string KeyWords(const std::vector<std::string>& keys, int count) {
    std::string words;
    for (int i = 0; i < count; ++i) {
        words += keys[i] + " ";
    }
    return words;
}

struct AnimationCase {
    const char* name;
    std::vector<std::string> keys;  // one name a step
    int ticks;
    int every;
    std::vector<std::string> kinds;
    std::vector<int> frameSteps;  // the state each frame shows, in steps from the start
    std::vector<int> delays;      // hundredths
};

void PrintTo(const AnimationCase& c, std::ostream* out) {
    *out << c.name;
}

class Animation : public testing::TestWithParam<AnimationCase> {};

// Keys last 4 hundredths and ticks 1, never less than 2 a frame; the last frame lasts as long
// as its own steps; a scene without steps is a still of delay 0.
TEST_P(Animation, EachFrameIsThePngOfItsStateAtTheWindowsPace) {
    const AnimationCase& c = GetParam();
    ScratchFolder folder;
    std::vector<std::string> args = TesseractArgs(c.kinds);
    args.insert(args.end(), {"--size", "400x300", "--keys", KeyWords(c.keys, c.keys.size()),
                             "--scenario", std::to_string(c.ticks), "-o", "a.gif"});
    if (c.every != 0) {
        args.insert(args.end(), {"--every", std::to_string(c.every)});
    }
    const RenderRun run = RunRender(args, folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const DecodedGif gif = Decode(folder / "a.gif");
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->SWidth, 400);
    EXPECT_EQ(gif->SHeight, 300);
    ASSERT_NE(gif->SColorMap, nullptr);
    EXPECT_EQ(gif->SColorMap->ColorCount, 2);
    ASSERT_EQ(gif->ImageCount, static_cast<int>(c.frameSteps.size()));
    EXPECT_TRUE(LoopsForEver(*gif));
    std::vector<int> delays;
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
        EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
        delays.push_back(control.DelayTime);
    }
    EXPECT_EQ(delays, c.delays);
    const std::vector<QImage> shown = ComposeFrames(*gif);
    const int keyCount = static_cast<int>(c.keys.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int steps = c.frameSteps[i];
        std::vector<std::string> state = TesseractArgs(c.kinds);
        state.insert(state.end(),
                     {"--size", "400x300", "--keys", KeyWords(c.keys, std::min(steps, keyCount)),
                      "--scenario", std::to_string(std::max(0, steps - keyCount))});
        const QImage expected = RenderPng(state, folder);
        if (shown[i] != expected) {
            shown[i].save(QString::fromStdString((folder / "frame.png").string()));
            ADD_FAILURE() << "frame " << i << " (" << steps << " steps) differs";
        }
    }
    // The first frame is the whole canvas, each other one the smallest rectangle round what
    // changed (one pixel when nothing did).
    EXPECT_EQ(StoredRect(*gif, 0), QRect(0, 0, 400, 300));
    for (int i = 1; i < gif->ImageCount; ++i) {
        const QRect changed = ChangedRect(shown[i - 1], shown[i]);
        EXPECT_EQ(StoredRect(*gif, i), changed.isEmpty() ? QRect(0, 0, 1, 1) : changed)
            << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Animation,
    testing::Values(
        // 0, 2 (two keys: 8), 4 (two keys), 6 (two ticks: 2), 8, 9 (one tick: raised to 2).
        AnimationCase{"KeysThenTicks",
                      {"a", "a", "a", "s"},
                      5,
                      2,
                      {"--proj3d", "5", "--proj2d", "3"},
                      {0, 2, 4, 6, 8, 9},
                      {8, 8, 2, 2, 2, 2}},
        // Every tick a frame: 1 hundredth each, shown as 2.
        AnimationCase{"EveryTick", {}, 4, 0, {"--proj3d", "2"}, {0, 1, 2, 3, 4}, {2, 2, 2, 2, 2}},
        // Across a band of the schedule, in a central kind with a vertex at infinity.
        AnimationCase{"EveryFifthTickAtInfinity",
                      {},
                      12,
                      5,
                      {"--proj3d", "8", "--proj2d", "3"},
                      {0, 5, 10, 12},
                      {5, 5, 2, 2}},
        AnimationCase{"KeysOnly", {"PgUp", "x", "Left"}, 0, 1, {}, {0, 1, 2, 3}, {4, 4, 4, 4}},
        AnimationCase{"NoStepIsAStill", {}, 0, 3, {}, {0}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<int> Repeated(int key, int times) {
    return std::vector<int>(times, key);
}

// Each frame that a player shows, against the model's frame of its state as PaintPicture paints it,
// while the figure grows, shrinks, leaves the picture, comes back and turns through a band of
// the schedule with a vertex at infinity: the frames are painted on one canvas kept from frame
// to frame, and what the state before lit must be gone from the next.
TEST(Animation, EachFrameIsThePaintedPictureOfItsState) {
    SceneDescription scene;
    scene.vertexFile = SourceFile("Figures/Figure2.txt");
    scene.matrixFile = SourceFile("Figures/Figure2m.txt");
    for (const auto& [key, times] : {std::pair{kVkPageUp, 30},
                                     {kVkPageDown, 60},
                                     {kVkRight, 60},
                                     {kVkLeft, 55},
                                     {kVkDown, 30}}) {
        const std::vector<int> keys = Repeated(key, times);
        scene.keys.insert(scene.keys.end(), keys.begin(), keys.end());
    }
    scene.scenarioTicks = 30;
    scene.proj3DKind = 8;
    scene.proj2DKind = 3;
    constexpr int kWidth = 400, kHeight = 300, kEvery = 3;
    ScratchFolder folder;
    CViewerModel written;
    ScenePlayer player(scene, written);
    OutputFile file;
    ASSERT_EQ(player.Start(), 0);
    ASSERT_TRUE(file.Open((folder / "a.gif").string()));
    ASSERT_TRUE(WriteGif(player, kWidth, kHeight, kEvery, file));
    ASSERT_TRUE(file.Commit());

    const DecodedGif gif = Decode(folder / "a.gif");
    ASSERT_NE(gif, nullptr);
    const std::vector<QImage> shown = ComposeFrames(*gif);
    const std::vector<PlannedFrame> plan =
        PlanFrames(player.KeyCount(), scene.scenarioTicks, kEvery);
    ASSERT_EQ(shown.size(), plan.size());
    CViewerModel replayed;
    ScenePlayer state(scene, replayed);
    ASSERT_EQ(state.Start(), 0);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        while (state.StepsTaken() < plan[i].steps) {
            state.Step();
        }
        EXPECT_TRUE(shown[i] == PaintPicture(state.Shown().drawing, kWidth, kHeight))
            << "frame " << i << " (" << plan[i].steps << " steps)";
    }
}

// A repeat count stands for the key spelled out that many times.
TEST(Animation, RepeatedKeysEqualTheKeysSpelledOut) {
    ScratchFolder folder;
    const RenderRun repeated = RunRender(
        TesseractArgs({"--keys", "a*3 num8*2", "--keys", "PgDn*1", "-o", "r.gif"}), folder.Path());
    const RenderRun spelled =
        RunRender(TesseractArgs({"--keys", "a a a num8 num8 PgDn", "-o", "s.gif"}), folder.Path());
    ASSERT_EQ(repeated.exitStatus, 0) << repeated.err;
    ASSERT_EQ(spelled.exitStatus, 0) << spelled.err;
    const std::string gif = ReadText(folder / "r.gif");
    EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    EXPECT_EQ(gif, ReadText(folder / "s.gif"));
}

}  // namespace
