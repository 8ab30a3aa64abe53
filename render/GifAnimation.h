#pragma once

// An animated GIF of two-colour frames, written with giflib: a global map of white (index 0) and
// black (index 1), the NETSCAPE2.0 extension that loops it for ever, and after the first frame
// only the rectangle that changed, drawn over the frame before it.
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
    // One frame: width x height indices, row by row; `delay` in hundredths of a second. A frame
    // of another size is refused, and the animation fails.
    bool AddFrame(const std::vector<std::uint8_t>& pixels, int delay);
    // Ends the animation; false when any write failed. The output is not committed here.
    bool Close();

private:
    struct Rect {
        int left;
        int top;
        int width;
        int height;
    };
    Rect ChangedRect(const std::vector<std::uint8_t>& pixels) const;
    bool PutImage(const std::vector<std::uint8_t>& pixels, const Rect& rect, int delay);

    GifFileType* m_file = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_failed = false;
    std::vector<std::uint8_t> m_previous;  // the picture a player shows after the last frame
};
