// The picture shown on device pixels at any ratio, against the rule computed pixel by pixel:
// a device pixel is lit when it lies in the block of a lit picture pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "projection/ScaledPicture.h"

namespace {

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kBlack = 0xff000000u;
constexpr int kWidth = 40;
constexpr int kHeight = 30;

struct Pixels {
    int width;
    int height;
    std::vector<std::uint32_t> values;
    Pixels(int w, int h, std::uint32_t value = kWhite)
        : width(w), height(h), values(std::size_t(w) * h, value) {}
    std::uint32_t At(int x, int y) const { return values[std::size_t(y) * width + x]; }
};

// Lines of every slope and a dot, some running off the picture.
Pixels Picture(int shift = 0) {
    Pixels picture(kWidth, kHeight);
    RasterSurface surface(picture.values.data(), kWidth, kHeight, kWidth, PixelOrder::kXrgb);
    const int lines[][4] = {{1, 1, 38, 1},   {2, 3, 2, 28},    {0, 29, 39, 0},  {5, 5, 30, 12},
                            {10, 2, 14, 27}, {-9, 20, 50, 24}, {20, 15, 20, 15}};
    for (const auto& l : lines) {
        surface.MoveTo(l[0] + shift, l[1]);
        surface.LineTo(l[2] + shift, l[3]);
    }
    return picture;
}

// The rule, pixel by pixel.
Pixels Expected(const Pixels& picture, int width, int height) {
    Pixels device(width, height);
    const int blockX = (width + picture.width - 1) / picture.width;
    const int blockY = (height + picture.height - 1) / picture.height;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) == kWhite) {
                continue;
            }
            const int left = x * width / picture.width;
            const int top = y * height / picture.height;
            for (int dy = 0; dy < blockY && top + dy < height; ++dy) {
                for (int dx = 0; dx < blockX && left + dx < width; ++dx) {
                    device.values[std::size_t(top + dy) * width + left + dx] = picture.At(x, y);
                }
            }
        }
    }
    return device;
}

Pixels Shown(const Pixels& picture, int width, int height, const LitBox& box,
             std::uint32_t before = kWhite) {
    Pixels device(width, height, before);
    ScaledPicture(picture.width, picture.height, width, height)
        .Show(picture.values.data(), picture.width, device.values.data(), width, box, kWhite);
    return device;
}

// Device sizes: ratio 1, whole, fractional, below 1, a different ratio on each axis.
const int kDevices[][2] = {{40, 30}, {80, 60}, {120, 90}, {60, 45}, {96, 72},
                           {44, 33}, {20, 15}, {13, 11},  {57, 41}, {80, 45}};

TEST(ScaledPicture, EveryRatioLightsTheBlocksOfTheLitPixels) {
    const Pixels picture = Picture();
    for (const auto& [width, height] : kDevices) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        EXPECT_EQ(Shown(picture, width, height, {0, 0, kWidth, kHeight}, kBlack).values,
                  Expected(picture, width, height).values);
    }
}

TEST(ScaledPicture, RatioOneIsThePictureAndAWholeRatioItsBlocks) {
    const Pixels picture = Picture();
    EXPECT_EQ(Shown(picture, kWidth, kHeight, {0, 0, kWidth, kHeight}).values, picture.values);
    const Pixels twice = Shown(picture, 2 * kWidth, 2 * kHeight, {0, 0, kWidth, kHeight});
    for (int y = 0; y < 2 * kHeight; ++y) {
        for (int x = 0; x < 2 * kWidth; ++x) {
            ASSERT_EQ(twice.At(x, y), picture.At(x / 2, y / 2)) << x << ", " << y;
        }
    }
}

// Every row of a horizontal line and every column of a vertical one is as wide as the block,
// wherever it lies: at 1.5 two device pixels, never one or three.
TEST(ScaledPicture, AFractionalRatioKeepsEveryLineOfOneWeight) {
    for (int at = 0; at < kHeight; ++at) {
        Pixels picture(kWidth, kHeight);
        RasterSurface surface(picture.values.data(), kWidth, kHeight, kWidth, PixelOrder::kXrgb);
        surface.MoveTo(0, at);
        surface.LineTo(kWidth - 1, at);
        surface.MoveTo(at, 0);
        surface.LineTo(at, kHeight - 1);
        const Pixels device = Shown(picture, 60, 45, {0, 0, kWidth, kHeight});
        int rows = 0;
        for (int y = 0; y < 45; ++y) {
            rows += device.At(50, y) == kBlack;  // a column the vertical line keeps off
        }
        const int away = at < kHeight / 2 ? 40 : 5;  // a row the horizontal line keeps off
        int columns = 0;
        for (int x = 0; x < 60; ++x) {
            columns += device.At(x, away) == kBlack;
        }
        EXPECT_EQ(rows, 2) << at;
        EXPECT_EQ(columns, 2) << at;
    }
}

// A part shown again after the picture changed within it: the same pixels as the whole shown
// anew, also where blocks of pixels outside the part overlap it.
TEST(ScaledPicture, APartShownAgainMatchesTheWhole) {
    const Pixels before = Picture();
    const Pixels after = Picture(3);
    const LitBox changed{0, 0, kWidth, kHeight};
    for (const LitBox part : {LitBox{3, 2, 17, 29}, LitBox{19, 0, 23, 30}, LitBox{0, 14, 40, 16}}) {
        // Only `part` of the picture changes.
        Pixels mixed = before;
        for (int y = part.top; y < part.bottom; ++y) {
            for (int x = part.left; x < part.right; ++x) {
                mixed.values[std::size_t(y) * kWidth + x] = after.At(x, y);
            }
        }
        for (const auto& [width, height] : kDevices) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << " part at " << part.left
                                            << ", " << part.top);
            Pixels device = Shown(before, width, height, changed);
            const ScaledPicture scale(kWidth, kHeight, width, height);
            const LitBox shown =
                scale.Show(mixed.values.data(), kWidth, device.values.data(), width, part, kWhite);
            EXPECT_EQ(device.values, Expected(mixed, width, height).values);
            EXPECT_EQ(shown.left, part.left * width / kWidth);
            EXPECT_LE(shown.right, width);
        }
    }
}

// A part of the device set from the picture known only in SourceBox(part), the pixels whose
// blocks reach into the part: Show of that box sets every pixel of the part as the whole
// picture shown does, whatever the picture's other pixels hold.
TEST(ScaledPicture, APartOfTheDeviceFromThePicturePixelsItsRuleReads) {
    constexpr std::uint32_t kUnknown = 0xff123456u;
    const Pixels picture = Picture();
    const LitBox parts[] = {{7, 5, 31, 22}, {0, 0, 9, 4}, {30, 20, 200, 200}, {12, 3, 13, 4}};
    for (const auto& [width, height] : kDevices) {
        const ScaledPicture scale(kWidth, kHeight, width, height);
        const Pixels whole = Expected(picture, width, height);
        for (const LitBox& asked : parts) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << " part at " << asked.left
                                            << ", " << asked.top);
            const LitBox part{asked.left, asked.top, std::min(asked.right, width),
                              std::min(asked.bottom, height)};
            const LitBox sources = scale.SourceBox(part);
            Pixels known(kWidth, kHeight, kUnknown);
            for (int y = sources.top; y < sources.bottom; ++y) {
                for (int x = sources.left; x < sources.right; ++x) {
                    known.values[std::size_t(y) * kWidth + x] = picture.At(x, y);
                }
            }
            Pixels device(width, height, kUnknown);
            scale.Show(known.values.data(), kWidth, device.values.data(), width, sources, kWhite);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const bool inPart =
                        x >= part.left && x < part.right && y >= part.top && y < part.bottom;
                    if (inPart) {
                        ASSERT_EQ(device.At(x, y), whole.At(x, y)) << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(ScaledPicture, AnEmptyOrOutsideBoxShowsNothing) {
    const Pixels picture = Picture();
    for (const LitBox box : {LitBox{5, 5, 5, 9}, LitBox{50, 0, 60, 30}, LitBox{-9, -9, -1, -1}}) {
        const Pixels device = Shown(picture, 60, 45, box, kBlack);
        EXPECT_EQ(device.values, Pixels(60, 45, kBlack).values);
    }
}

}  // namespace
