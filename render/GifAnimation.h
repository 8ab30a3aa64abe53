#pragma once

// An animated GIF of two-colour frames, written with giflib: a global map of white (index 0) and
// black (index 1), the NETSCAPE2.0 extension that loops it for ever, and after the first frame
// only the rectangle that changed, drawn over the frame before it. Each frame is given as the
// block that may have changed, so that a frame costs the size of its change, not of the canvas.
#include <cstdint>
#include <vector>

struct GifFileType;
class OutputFile;

class GifAnimation {
public:
    static constexpr std::uint8_t kWhite = 0;
    static constexpr std::uint8_t kBlack = 1;

    GifAnimation() = default;
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // Starts the animation in `output`, open and outliving this object, for frames of width x
    // height pixels. False when giflib cannot start it.
    bool Open(OutputFile& output, int width, int height);
    // A block of the frame, in pixels.
    struct Rect {
        int left;
        int top;
        int width;
        int height;
    };

    // One frame, given as the indices of `region` (region.width x region.height, row by row):
    // every pixel outside it is as in the frame before (white before the first). The frames
    // are compared within the region only. `delay` in hundredths of a second. A region outside
    // the frame, or indices of another count, are refused, and the animation fails.
    bool AddFrame(const Rect& region, const std::vector<std::uint8_t>& pixels, int delay);
    // Ends the animation; false when any write failed. The output is not committed here.
    bool Close();

private:
    Rect ChangedRect(const Rect& region, const std::vector<std::uint8_t>& pixels) const;
    void Show(const Rect& region, const std::vector<std::uint8_t>& pixels);
    bool PutImage(const Rect& rect, int delay);
    std::uint8_t* ShownRow(int y) {
        return m_shown.data() + static_cast<std::ptrdiff_t>(y) * m_width;
    }
    const std::uint8_t* ShownRow(int y) const {
        return m_shown.data() + static_cast<std::ptrdiff_t>(y) * m_width;
    }

    GifFileType* m_file = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_failed = false;
    bool m_first = true;
    std::vector<std::uint8_t> m_shown;  // the picture a player shows after the last frame
};
