#include "render/GifAnimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "projection/DrawingSurface.h"
#include "render/OutputFile.h"

namespace {

// The application extension that players read as "repeat for ever": sub-block 1, count 0.
constexpr char kLoopApplication[] = "NETSCAPE2.0";
constexpr unsigned char kLoopForEver[] = {1, 0, 0};

bool PutLoopExtension(GifFileType* file) {
    return EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(file, 11, kLoopApplication) == GIF_OK &&
           EGifPutExtensionBlock(file, sizeof kLoopForEver, kLoopForEver) == GIF_OK &&
           EGifPutExtensionTrailer(file) == GIF_OK;
}

// The frame stays, and the next one is drawn over it.
bool PutDelay(GifFileType* file, int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    return EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
           GIF_OK;
}

// giflib's writer: every byte through the output file, whose writes are checked.
int PutBytes(GifFileType* file, const GifByteType* bytes, int length) {
    auto* output = static_cast<OutputFile*>(file->UserData);
    return output->Write(bytes, static_cast<std::size_t>(length)) ? length : 0;
}

}  // namespace

GifAnimation::~GifAnimation() {
    Close();
}

bool GifAnimation::Open(OutputFile& output, int width, int height) {
    int error = 0;
    m_file = EGifOpen(&output, PutBytes, &error);
    if (m_file == nullptr) {
        return false;
    }
    m_width = width;
    m_height = height;
    m_first = true;
    m_shown.assign(static_cast<std::size_t>(width) * height, kWhite);
    GifColorType colours[2] = {{kPaper.red, kPaper.green, kPaper.blue},
                               {kInk.red, kInk.green, kInk.blue}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifSetGifVersion(m_file, true);
    m_failed = map == nullptr ||
               EGifPutScreenDesc(m_file, width, height, 1, kWhite, map) != GIF_OK ||
               !PutLoopExtension(m_file);
    GifFreeMapObject(map);
    return true;
}

GifAnimation::Rect GifAnimation::ChangedRect(const Rect& region,
                                             const std::vector<std::uint8_t>& pixels) const {
    if (m_first) {
        return Rect{0, 0, m_width, m_height};
    }
    int top = m_height;
    int bottom = -1;
    int left = m_width;
    int right = -1;
    for (int y = 0; y < region.height; ++y) {
        const std::uint8_t* now = pixels.data() + static_cast<std::size_t>(y) * region.width;
        const std::uint8_t* before = ShownRow(region.top + y) + region.left;
        if (std::memcmp(now, before, region.width) == 0) {
            continue;
        }
        top = std::min(top, y);
        bottom = y;
        int first = 0;
        while (now[first] == before[first]) {
            ++first;
        }
        int last = region.width - 1;
        while (now[last] == before[last]) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0) {
        return Rect{0, 0, 1, 1};  // nothing changed: a GIF image holds at least one pixel
    }
    return Rect{region.left + left, region.top + top, right - left + 1, bottom - top + 1};
}

void GifAnimation::Show(const Rect& region, const std::vector<std::uint8_t>& pixels) {
    for (int y = 0; y < region.height; ++y) {
        const auto* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * region.width;
        std::copy(row, row + region.width, ShownRow(region.top + y) + region.left);
    }
}

bool GifAnimation::PutImage(const Rect& rect, int delay) {
    if (!PutDelay(m_file, delay) || EGifPutImageDesc(m_file, rect.left, rect.top, rect.width,
                                                     rect.height, false, nullptr) != GIF_OK) {
        return false;
    }
    std::vector<GifPixelType> row(rect.width);
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        const std::uint8_t* start = ShownRow(y) + rect.left;
        std::copy(start, start + rect.width, row.begin());
        if (EGifPutLine(m_file, row.data(), rect.width) != GIF_OK) {
            return false;
        }
    }
    return true;
}

bool GifAnimation::AddFrame(const Rect& region, const std::vector<std::uint8_t>& pixels,
                            int delay) {
    const bool inside = region.left >= 0 && region.top >= 0 && region.width >= 0 &&
                        region.height >= 0 && region.left + region.width <= m_width &&
                        region.top + region.height <= m_height &&
                        pixels.size() == static_cast<std::size_t>(region.width) *
                                             static_cast<std::size_t>(region.height);
    if (m_file == nullptr || m_failed || !inside) {
        m_failed = true;
        return false;
    }
    const Rect changed = ChangedRect(region, pixels);
    Show(region, pixels);
    m_first = false;
    m_failed = !PutImage(changed, delay);
    return !m_failed;
}

bool GifAnimation::Close() {
    if (m_file == nullptr) {
        return false;
    }
    int error = 0;
    const bool closed = EGifCloseFile(m_file, &error) == GIF_OK;
    m_file = nullptr;
    return closed && !m_failed;
}
