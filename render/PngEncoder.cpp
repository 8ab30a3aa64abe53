#include "render/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kMostPaletteColours = 256;
constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// PNG's colour types, and its filter None, the first byte of every row.
constexpr unsigned char kTrueColour = 2;
constexpr unsigned char kIndexedColour = 3;
constexpr unsigned char kFilterNone = 0;
constexpr std::size_t kIdatPiece = std::size_t{1} << 20;  // bytes of the stream in one chunk

const std::uint32_t* Row(const PixelBlock& picture, int y) {
    return picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.stride;
}

// The picture's colours in the order of their first pixel; empty when there are more than 256.
// A run of one colour, most of a line picture, costs one comparison a pixel.
std::vector<std::uint32_t> PaletteOf(const PixelBlock& picture) {
    std::vector<std::uint32_t> colours{picture.pixels[0]};
    std::uint32_t last = colours[0];
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = Row(picture, y);
        for (int x = 0; x < picture.width; ++x) {
            if (row[x] == last) {
                continue;
            }
            last = row[x];
            if (std::find(colours.begin(), colours.end(), last) == colours.end()) {
                if (colours.size() == kMostPaletteColours) {
                    return {};
                }
                colours.push_back(last);
            }
        }
    }
    return colours;
}

// The fewest of PNG's bits a pixel (1, 2, 4 or 8) that hold every index.
int BitsPerIndex(std::size_t colours) {
    for (const int bits : {1, 2, 4}) {
        if (colours <= (std::size_t{1} << bits)) {
            return bits;
        }
    }
    return 8;
}

// What PNG stores of each row before deflating: filter None, then the pixels, as palette
// indices packed from the highest bit of each byte or as the bytes R, G, B.
class RowWriter {
public:
    RowWriter(const PixelBlock& picture, std::vector<std::uint32_t> palette)
        : m_picture(picture),
          m_palette(std::move(palette)),
          m_bits(m_palette.empty() ? 8 : BitsPerIndex(m_palette.size())),
          m_row(1 + (m_palette.empty() ? std::size_t{3} * picture.width
                                       : (std::size_t{1} * picture.width * m_bits + 7) / 8)),
          m_lastColour(m_palette.empty() ? 0 : m_palette[0]) {}

    int Bits() const { return m_bits; }
    bool Indexed() const { return !m_palette.empty(); }
    // Empty for RGB.
    const std::vector<std::uint32_t>& Palette() const { return m_palette; }

    const std::vector<unsigned char>& Filtered(int y) {
        m_row[0] = kFilterNone;
        if (Indexed()) {
            PackIndices(Row(m_picture, y));
        } else {
            SplitColours(Row(m_picture, y));
        }
        return m_row;
    }

private:
    // Each byte from its pixels' indices, the first in the highest bits.
    void PackIndices(const std::uint32_t* pixels) {
        const int perByte = 8 / m_bits;
        unsigned char* out = m_row.data() + 1;
        for (int x = 0; x < m_picture.width; x += perByte) {
            const int count = std::min(perByte, m_picture.width - x);
            unsigned int byte = 0;
            for (int i = 0; i < count; ++i) {
                byte = byte << m_bits | IndexOf(pixels[x + i]);
            }
            *out++ = static_cast<unsigned char>(byte << (m_bits * (perByte - count)));
        }
    }

    // Looked up once a run of one colour.
    unsigned int IndexOf(std::uint32_t colour) {
        if (colour != m_lastColour) {
            m_lastColour = colour;
            m_lastIndex = static_cast<unsigned int>(
                std::find(m_palette.begin(), m_palette.end(), colour) - m_palette.begin());
        }
        return m_lastIndex;
    }

    void SplitColours(const std::uint32_t* pixels) {
        unsigned char* out = m_row.data() + 1;
        for (int x = 0; x < m_picture.width; ++x) {
            *out++ = static_cast<unsigned char>(pixels[x] >> 16);
            *out++ = static_cast<unsigned char>(pixels[x] >> 8);
            *out++ = static_cast<unsigned char>(pixels[x]);
        }
    }

    const PixelBlock& m_picture;
    std::vector<std::uint32_t> m_palette;
    int m_bits;
    std::vector<unsigned char> m_row;
    std::uint32_t m_lastColour = 0;
    unsigned int m_lastIndex = 0;
};

void PutUint32(std::vector<unsigned char>& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// One chunk: its length, type and data, and the CRC of the type and the data.
void PutChunk(std::string& file, const char (&type)[5], const std::vector<unsigned char>& data) {
    std::vector<unsigned char> chunk;
    PutUint32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    PutUint32(chunk, static_cast<std::uint32_t>(
                         crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4))));
    file.append(chunk.begin(), chunk.end());
}

std::vector<unsigned char> Header(const PixelBlock& picture, int bits, bool indexed) {
    std::vector<unsigned char> fields;
    PutUint32(fields, static_cast<std::uint32_t>(picture.width));
    PutUint32(fields, static_cast<std::uint32_t>(picture.height));
    // Bit depth and colour type, then deflate, the adaptive filters and no interlace.
    fields.insert(fields.end(), {static_cast<unsigned char>(bits),
                                 indexed ? kIndexedColour : kTrueColour, 0, 0, 0});
    return fields;
}

std::vector<unsigned char> PaletteEntries(const std::vector<std::uint32_t>& colours) {
    std::vector<unsigned char> entries;
    for (const std::uint32_t colour : colours) {
        entries.insert(entries.end(), {static_cast<unsigned char>(colour >> 16),
                                       static_cast<unsigned char>(colour >> 8),
                                       static_cast<unsigned char>(colour)});
    }
    return entries;
}

// The filtered rows as one zlib stream, given a piece at a time. `strategy`: zlib's; Z_RLE,
// repeats of the last byte only, costs a line picture's rows a third of the default's time for
// about the same size.
class Deflater {
public:
    explicit Deflater(int strategy)
        : m_ready(deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowBits,
                               kMemoryLevel, strategy) == Z_OK) {}
    ~Deflater() { deflateEnd(&m_stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void Add(const std::vector<unsigned char>& bytes) {
        m_stream.next_in = const_cast<unsigned char*>(bytes.data());
        m_stream.avail_in = static_cast<uInt>(bytes.size());
        m_ready = m_ready && Deflate(Z_NO_FLUSH);
    }
    // The whole stream; empty when zlib failed.
    std::vector<unsigned char> Finish() {
        m_ready = m_ready && Deflate(Z_FINISH);
        m_out.resize(m_out.size() - m_stream.avail_out);
        return m_ready ? std::move(m_out) : std::vector<unsigned char>{};
    }

private:
    // zlib's defaults.
    static constexpr int kWindowBits = 15;
    static constexpr int kMemoryLevel = 8;

    // Until zlib has taken all the input (and with Z_FINISH ended the stream), growing the
    // output as it asks.
    bool Deflate(int flush) {
        constexpr std::size_t kFirstSize = 4096;
        int result = Z_OK;
        do {
            const std::size_t used = m_out.size() - m_stream.avail_out;
            if (m_stream.avail_out == 0) {
                m_out.resize(std::max(kFirstSize, 2 * m_out.size()));
                m_stream.avail_out = static_cast<uInt>(m_out.size() - used);
            }
            m_stream.next_out = m_out.data() + used;
            result = deflate(&m_stream, flush);
            if (result == Z_STREAM_ERROR) {
                return false;
            }
        } while (m_stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        return true;
    }

    z_stream m_stream{};
    bool m_ready;
    std::vector<unsigned char> m_out;
};

// Whether the eight pixels from `pixels` are all `colour`, without a branch for each.
bool AllOf(const std::uint32_t* pixels, std::uint32_t colour) {
    std::uint32_t differs = 0;
    for (int i = 0; i < 8; ++i) {
        differs |= pixels[i] ^ colour;
    }
    return differs == 0;
}

// The rows of a picture of at most two colours, the line picture, in one pass: 1-bit indices,
// 0 the first pixel's colour, into `colours` and `rows`. False at the first pixel of a third
// colour.
bool PackTwoColours(const PixelBlock& picture, std::vector<std::uint32_t>& colours,
                    std::vector<unsigned char>& rows) {
    const std::uint32_t first = picture.pixels[0];
    std::uint32_t second = first;  // until another colour is met
    rows.assign(((picture.width + std::size_t{7}) / 8 + 1) * picture.height, 0);
    unsigned char* out = rows.data();
    for (int y = 0; y < picture.height; ++y) {
        *out++ = kFilterNone;
        const std::uint32_t* row = Row(picture, y);
        for (int x = 0; x < picture.width; x += 8, ++out) {
            const int count = std::min(8, picture.width - x);
            if (count == 8 && AllOf(row + x, first)) {
                continue;  // most bytes of a line picture
            }
            for (int i = 0; i < count; ++i) {
                const std::uint32_t pixel = row[x + i];
                if (pixel == first) {
                    continue;
                }
                if (pixel != second) {
                    if (second != first) {
                        return false;
                    }
                    second = pixel;
                }
                *out |= static_cast<unsigned char>(0x80u >> i);
            }
        }
    }
    colours = second == first ? std::vector<std::uint32_t>{first}
                              : std::vector<std::uint32_t>{first, second};
    return true;
}

// The deflated rows and the palette (none for RGB) of any picture, one row at a time.
std::vector<unsigned char> DeflateAnyColours(const PixelBlock& picture,
                                             std::vector<std::uint32_t>& colours, int& bits) {
    RowWriter rows(picture, PaletteOf(picture));
    Deflater deflater(Z_DEFAULT_STRATEGY);
    for (int y = 0; y < picture.height; ++y) {
        deflater.Add(rows.Filtered(y));
    }
    colours = rows.Palette();
    bits = rows.Bits();
    return deflater.Finish();
}

}  // namespace

std::string EncodePngFile(const PixelBlock& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    std::vector<std::uint32_t> colours;
    std::vector<unsigned char> data;
    int bits = 1;
    if (std::vector<unsigned char> rows; PackTwoColours(picture, colours, rows)) {
        Deflater deflater(Z_RLE);
        deflater.Add(rows);
        data = deflater.Finish();
    } else {
        data = DeflateAnyColours(picture, colours, bits);
    }
    if (data.empty()) {
        return {};
    }
    std::string file(std::begin(kSignature), std::end(kSignature));
    PutChunk(file, "IHDR", Header(picture, bits, !colours.empty()));
    if (!colours.empty()) {
        PutChunk(file, "PLTE", PaletteEntries(colours));
    }
    // In pieces, as a decoder holds a chunk whole before it inflates it.
    for (std::size_t at = 0; at < data.size(); at += kIdatPiece) {
        const auto piece = data.begin() + static_cast<std::ptrdiff_t>(at);
        const auto length = static_cast<std::ptrdiff_t>(std::min(kIdatPiece, data.size() - at));
        PutChunk(file, "IDAT", {piece, piece + length});
    }
    PutChunk(file, "IEND", {});
    return file;
}
