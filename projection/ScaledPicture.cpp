/*
 * Maps boxes between picture and device pixels and repaints part of the device from the picture.
 * Each axis is worked out alone: its constructor tabulates where the picture pixels start, Span
 * turns picture ranges into device ranges and Sources goes back. Show chains them, from the given
 * box to its device box, then to the picture pixels reaching it.
 */
#include "projection/ScaledPicture.h"

#include <algorithm>

namespace {

// ceil(a / b) for a >= 0, b > 0.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

}  // namespace

ScaledPicture::Axis::Axis(int pictureSize, int deviceSize)
    : places(static_cast<std::size_t>(std::max(pictureSize, 0)) + 1),
      block(pictureSize > 0 ? static_cast<int>(CeilDiv(deviceSize, pictureSize)) : 0),
      pictureSize(std::max(pictureSize, 0)),
      deviceSize(std::max(deviceSize, 0)) {
    for (int i = 0; i <= this->pictureSize; ++i) {
        // The product is formed in 64 bits. Four picture pixels on six device pixels get places 0,
        // 1, 3, 4, 6 and blocks of 2.
        places[i] = static_cast<int>(std::int64_t{i} * this->deviceSize / this->pictureSize);
    }
}

void ScaledPicture::Axis::Span(int& first, int& last) const {
    first = std::clamp(first, 0, pictureSize);
    last = std::clamp(last, first, pictureSize);
    if (first == last) {
        first = last = 0;
        return;
    }
    // Blocks may overlap the next place, so the last pixel's own block sets the end: with 4 on 6,
    // pixel 0 ends at 2 although pixel 1 starts at 1.
    const int end = std::min(places[last - 1] + block, deviceSize);
    first = places[first];
    last = end;
}

void ScaledPicture::Axis::Sources(int& first, int& last) const {
    // Pixel i reaches device pixel d when places[i] <= d < places[i] + block, and
    // places[i] >= v exactly when i >= ceil(v * pictureSize / deviceSize).
    const std::int64_t from = std::max(first - block + 1, 0);
    // A block begun up to block - 1 earlier still covers `first`: with 4 on 6, device range [2, 3)
    // gives from = 1 and picture range [1, 2).
    first = static_cast<int>(
        std::min<std::int64_t>(CeilDiv(from * pictureSize, deviceSize), pictureSize));
    last = static_cast<int>(std::clamp<std::int64_t>(
        CeilDiv(std::int64_t{last} * pictureSize, deviceSize), first, pictureSize));
}

ScaledPicture::ScaledPicture(int pictureWidth, int pictureHeight, int deviceWidth, int deviceHeight)
    : m_x(pictureWidth, deviceWidth), m_y(pictureHeight, deviceHeight) {}

LitBox ScaledPicture::DeviceBox(const LitBox& box) const {
    LitBox device = box;
    m_x.Span(device.left, device.right);
    m_y.Span(device.top, device.bottom);
    return device.IsEmpty() ? LitBox{0, 0, 0, 0} : device;
}

LitBox ScaledPicture::SourceBox(const LitBox& device) const {
    if (device.IsEmpty()) {
        return LitBox{0, 0, 0, 0};
    }
    LitBox sources = device;
    m_x.Sources(sources.left, sources.right);
    m_y.Sources(sources.top, sources.bottom);
    return sources;
}

LitBox ScaledPicture::Show(const std::uint32_t* picture, int pictureStride, std::uint32_t* device,
                           int deviceStride, const LitBox& box, std::uint32_t ground) const {
    const LitBox shown = DeviceBox(box);
    if (shown.IsEmpty()) {
        return shown;
    }
    RasterSurface::Fill(device, deviceStride, shown, ground);
    // Taken from the device box, not from `box`: the fill also wiped parts of neighbours' blocks,
    // which must be drawn again.
    const LitBox sources = SourceBox(shown);
    for (int y = sources.top; y < sources.bottom; ++y) {
        const std::uint32_t* row = picture + static_cast<std::ptrdiff_t>(y) * pictureStride;
        // Cut to the shown box, or a neighbour's block could overwrite device pixels outside it
        // that belong to a later picture pixel.
        const int top = std::max(m_y.places[y], shown.top);
        const int bottom = std::min(m_y.places[y] + m_y.block, shown.bottom);
        for (int x = sources.left; x < sources.right; ++x) {
            // Drawing a ground pixel would erase the overlap of a lit neighbour drawn earlier.
            if (row[x] == ground) {
                continue;
            }
            const int left = std::max(m_x.places[x], shown.left);
            const int right = std::min(m_x.places[x] + m_x.block, shown.right);
            RasterSurface::Fill(device, deviceStride, LitBox{left, top, right, bottom}, row[x]);
        }
    }
    return shown;
}
