#pragma once

// A picture's pixels as the bytes of a PNG file in the smallest of PNG's colour forms that keeps
// every pixel: an indexed picture of 1, 2, 4 or 8 bits a pixel with a palette of the colours that
// occur (two for the black lines on white) while there are at most 256 of them, else 8-bit RGB.
// The file decodes to exactly the pixels given.
#include <cstdint>
#include <string>

// Pixels as 0xffRRGGBB (Qt's RGB32), row after row, `stride` pixels from one row to the next.
struct PixelBlock {
    const std::uint32_t* pixels;
    int width;
    int height;
    int stride;
};

// The PNG file's bytes; empty when the picture is empty or zlib fails.
std::string EncodePngFile(const PixelBlock& picture);
