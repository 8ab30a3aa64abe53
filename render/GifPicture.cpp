#include "render/GifPicture.h"

#include <QImage>
#include <cstdint>
#include <new>
#include <vector>

#include "projection/RasterSurface.h"
#include "qtpaint/PainterSurface.h"
#include "render/FramePlan.h"
#include "render/GifAnimation.h"
#include "render/OutputFile.h"

namespace {

// The canvas kept from frame to frame: white but for the lines of the last state drawn, which
// are cleared before the next state is drawn, so that each frame touches only the boxes lit by
// it and by the frame before, and the pixels outside them stay white.
class FrameCanvas {
public:
    // A canvas that could not be had is a want of memory.
    FrameCanvas(int width, int height) : m_canvas(WhiteCanvas(width, height)) {
        if (m_canvas.isNull()) {
            throw std::bad_alloc();
        }
    }

    // Draws a frame's lines, as PaintPicture paints them; the box outside which the picture is
    // as it was before (white), as the animation's indices.
    GifAnimation::Rect Paint(const LineRecorder& drawing, std::vector<std::uint8_t>& pixels) {
        RasterSurface::Fill(reinterpret_cast<std::uint32_t*>(m_canvas.bits()),
                            static_cast<int>(m_canvas.bytesPerLine() / 4), m_lit,
                            PackPixel(PixelOrder::kXrgb, kPaper));
        const LitBox lit = DrawPicture(drawing, m_canvas);
        const LitBox changed = Joined(m_lit, lit);
        m_lit = lit;
        return TwoColourPixels(changed, pixels);
    }

private:
    // The pixels of `box` as the animation's two indices: white, and black for every other
    // colour.
    GifAnimation::Rect TwoColourPixels(const LitBox& box, std::vector<std::uint8_t>& pixels) const {
        if (box.IsEmpty()) {
            pixels.clear();
            return {0, 0, 0, 0};
        }
        const int width = box.right - box.left;
        pixels.resize(static_cast<std::size_t>(width) * (box.bottom - box.top));
        auto out = pixels.begin();
        for (int y = box.top; y < box.bottom; ++y, out += width) {
            const auto* row = reinterpret_cast<const QRgb*>(m_canvas.constScanLine(y)) + box.left;
            std::transform(row, row + width, out, [](QRgb pixel) {
                return pixel == PackPixel(PixelOrder::kXrgb, kPaper) ? GifAnimation::kWhite
                                                                     : GifAnimation::kBlack;
            });
        }
        return {box.left, box.top, width, box.bottom - box.top};
    }

    QImage m_canvas;
    LitBox m_lit{0, 0, 0, 0};  // of the state drawn last
};

bool PlayFrames(ScenePlayer& player, int width, int height, int every, GifAnimation& gif,
                const FrameDone& frameDone) {
    const int keys = player.KeyCount();
    FrameCanvas canvas(width, height);
    std::vector<std::uint8_t> pixels;
    std::int64_t done = 0;
    for (const PlannedFrame& frame : PlanFrames(keys, player.StepCount() - keys, every)) {
        while (player.StepsTaken() < frame.steps) {
            player.Step();
        }
        const GifAnimation::Rect region = canvas.Paint(player.Shown().drawing, pixels);
        if (!gif.AddFrame(region, pixels, frame.delay)) {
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
