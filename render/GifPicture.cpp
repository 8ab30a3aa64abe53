#include "render/GifPicture.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "render/FramePlan.h"
#include "render/GifAnimation.h"
#include "render/OutputFile.h"
#include "render/PngPicture.h"

namespace {

// The canvas's pixels as the animation's two indices: white, and black for every other colour.
// A canvas that could not be had is a want of memory.
std::vector<std::uint8_t> TwoColourPixels(const QImage& canvas) {
    if (canvas.isNull()) {
        throw std::bad_alloc();
    }
    const int width = canvas.width();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        std::transform(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width,
                       [](QRgb pixel) {
                           return pixel == 0xFFFFFFFFu ? GifAnimation::kWhite
                                                       : GifAnimation::kBlack;
                       });
    }
    return pixels;
}

bool PlayFrames(ScenePlayer& player, int width, int height, int every, GifAnimation& gif,
                const FrameDone& frameDone) {
    const int keys = player.KeyCount();
    std::int64_t done = 0;
    for (const PlannedFrame& frame : PlanFrames(keys, player.StepCount() - keys, every)) {
        while (player.StepsTaken() < frame.steps) {
            player.Step();
        }
        if (!gif.AddFrame(TwoColourPixels(PaintPicture(player.Figure(), width, height)),
                          frame.delay)) {
            return false;
        }
        frameDone(++done);
    }
    return true;
}

}  // namespace

bool WriteGif(ScenePlayer& player, int width, int height, int every, OutputFile& output,
              const FrameDone& frameDone) {
    GifAnimation gif;
    if (!gif.Open(output, width, height)) {
        return false;
    }
    const bool played = PlayFrames(player, width, height, every, gif, frameDone);
    return gif.Close() && played;
}
