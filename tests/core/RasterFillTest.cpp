// The raster surface's block fill: every pixel of the box set to the value, none outside it, for
// boxes of whole rows (one run in memory) and of parts of rows, for a value whose four bytes are
// one (a byte fill) and for one whose bytes differ (pixels copied from pixels already set).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "projection/RasterSurface.h"

namespace {

constexpr int kWidth = 301;  // not a power of two: the copies do not end evenly
constexpr int kHeight = 7;
constexpr std::uint32_t kBefore = 0x11223344u;

struct FillCase {
    const char* name;
    LitBox box;
    std::uint32_t value;
};

class RasterFill : public testing::TestWithParam<FillCase> {};

bool Inside(const LitBox& box, int x, int y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

TEST_P(RasterFill, SetsTheBoxAndNothingElse) {
    const FillCase& c = GetParam();
    std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, kBefore);
    RasterSurface::Fill(pixels.data(), kWidth, c.box, c.value);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(pixels[std::size_t{kWidth} * y + x], Inside(c.box, x, y) ? c.value : kBefore)
                << "x " << x << ", y " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RasterFill,
    testing::Values(FillCase{"WholeRowsWhite", {0, 2, kWidth, 6}, 0xffffffffu},
                    FillCase{"WholeRowsBytesDiffer", {0, 0, kWidth, kHeight}, 0xff000000u},
                    FillCase{"PartsOfRowsWhite", {3, 1, 250, 5}, 0xffffffffu},
                    FillCase{"PartsOfRowsBytesDiffer", {1, 1, 300, 6}, 0xff102030u},
                    FillCase{"FewerPixelsThanSetOneByOne", {5, 3, 9, 4}, 0xff102030u},
                    FillCase{"OnePixel", {300, 6, 301, 7}, 0xff000000u},
                    FillCase{"EmptyBox", {10, 3, 10, 5}, 0xffffffffu},
                    FillCase{"InvertedBox", {20, 5, 10, 3}, 0xff102030u}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace
