// The PNG files of the renderer's pictures, decoded by Qt's reader (libpng) and held against the
// pixels that were encoded: the line pictures and the contact sheet as the renderer paints them,
// and pictures of every palette size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FigurePicture.h"
#include "model/ViewerModel.h"
#include "qtpaint/PainterSurface.h"
#include "render/ContactSheet.h"
#include "render/PngEncoder.h"
#include "render/PngPicture.h"
#include "render/RenderScene.h"

namespace {

// The tesseract after `keys`, in the two kinds.
CFigure& Tesseract(CViewerModel& model, std::vector<int> keys, int proj3DKind, int proj2DKind) {
    const SceneDescription scene{QUADREL_SOURCE_DIR "/Figures/Figure2.txt",
                                 QUADREL_SOURCE_DIR "/Figures/Figure2m.txt",
                                 std::move(keys),
                                 7,
                                 proj3DKind,
                                 proj2DKind};
    EXPECT_EQ(BuildScene(scene, model), 0);
    return model.Current();
}

QImage LinePicture(int width, int height) {
    CViewerModel model;
    return FigurePicture(Tesseract(model, {'A', 'S', 'Q'}, 8, 3), width, height);
}

QImage Sheet() {
    CViewerModel model;
    Tesseract(model, {'A'}, 1, 1);
    return PaintContactSheet(BuildContactSheet(model, 280, 220));
}

// A picture of `colours` greys in turn, pixel after pixel.
QImage Greys(int width, int height, int colours) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int i = 0; i < width * height; ++i) {
        const int grey = 255 * (i % colours) / std::max(colours - 1, 1);
        picture.setPixel(i % width, i / width, qRgb(grey, grey, grey));
    }
    return picture;
}

QImage Noise(int width, int height) {
    std::mt19937 random(25);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
        }
    }
    return picture;
}

// IHDR's bit depth and colour type (3 indexed, 2 RGB).
struct Form {
    int bits;
    int colourType;
    bool operator==(const Form&) const = default;
};

Form FormOf(const QByteArray& file) {
    return {static_cast<unsigned char>(file[24]), static_cast<unsigned char>(file[25])};
}

struct PictureCase {
    const char* name;
    std::function<QImage()> picture;
    Form form;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class PngPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(PngPictures, DecodeToThePixelsEncodedInTheFewestBits) {
    const QImage picture = GetParam().picture();
    const QByteArray file = EncodePng(picture);
    ASSERT_GT(file.size(), 33);
    EXPECT_EQ(FormOf(file), GetParam().form);
    const QImage decoded = QImage::fromData(file, "PNG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), picture.size());
    EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == picture);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngPictures,
    testing::Values(
        // Two colours: black lines, some beyond the picture's edge, widths not a whole byte.
        PictureCase{"Lines", [] { return LinePicture(640, 480); }, {1, 3}},
        PictureCase{"LinesOddWidth", [] { return LinePicture(333, 201); }, {1, 3}},
        PictureCase{"OnePixel", [] { return LinePicture(1, 1); }, {1, 3}},
        // The captions' grey edges: a palette still.
        PictureCase{"ContactSheet", Sheet, {8, 3}},
        PictureCase{"ThreeColours", [] { return Greys(13, 5, 3); }, {2, 3}},
        PictureCase{"SixteenColours", [] { return Greys(9, 7, 16); }, {4, 3}},
        PictureCase{"SeventeenColours", [] { return Greys(9, 7, 17); }, {8, 3}},
        PictureCase{"EveryGrey", [] { return Greys(256, 3, 256); }, {8, 3}},
        // More than 256 colours, and a stream long enough for several IDAT chunks.
        PictureCase{"Noise", [] { return Noise(700, 700); }, {8, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the first `width` pixels of each row belong to the picture.
TEST(PngEncoding, RowsAreReadByTheirStride) {
    constexpr int kWidth = 5;
    constexpr int kHeight = 3;
    constexpr std::size_t kStride = 8;
    std::vector<std::uint32_t> pixels(kStride * kHeight, 0xffff0000u);
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t pixel = (x + y) % 2 == 0 ? 0xffffffffu : 0xff000000u;
            pixels[y * kStride + x] = pixel;
            expected.setPixel(x, y, pixel);
        }
    }
    const std::string file = EncodePngFile({pixels.data(), kWidth, kHeight, int{kStride}});
    const QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    EXPECT_EQ(FormOf(bytes), (Form{1, 3}));
    EXPECT_TRUE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32) == expected);
}

TEST(PngEncoding, AnEmptyPictureHasNoFile) {
    const std::uint32_t pixel = 0;
    EXPECT_TRUE(EncodePngFile({&pixel, 0, 1, 1}).empty());
    EXPECT_TRUE(EncodePngFile({&pixel, 1, 0, 1}).empty());
}

}  // namespace

int main(int argc, char** argv) {
    // The contact sheet's captions need the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
