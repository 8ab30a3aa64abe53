/*
 * Runs quadrel-render as a separate process and compares its PNG, pixel for pixel, with an image
 * painted in this process from the same scene. The program gets the figure files, keys and
 * projection kinds as arguments, while BuildScene puts the same state into a CViewerModel whose
 * figure ViewerCanvas paints. One test repeats this over a table of kinds and keys, the other cuts
 * a single cell out of a contact sheet. When the pictures differ, both are saved before the check
 * fails.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

#include "RunRender.h"
#include "figure/Figure.h"
#include "render/RenderScene.h"
#include "viewer/PainterSurface.h"

namespace {

// The viewer's canvas: an RGB32 image of the client size filled white, the figure drawn through
// PainterSurface by an aliased painter.
QImage ViewerCanvas(CFigure& figure, int width, int height) {
    // The format matters to the comparison: QImage's operator== treats images of different formats
    // as unequal, so the tests convert the decoded PNGs to RGB32 too.
    QImage canvas(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    PainterSurface surface(painter);
    figure.DrawFigure(surface);
    return canvas;
}

SceneDescription TesseractScene(const char* keys, int proj3D, int proj2D) {
    SceneDescription scene{SourceFile("Figures/Figure2.txt"),
                           SourceFile("Figures/Figure2m.txt"),
                           {},
                           0,
                           proj3D,
                           proj2D};
    // An upper-case letter's character code is also its virtual-key code, so "ASQ" becomes 65, 83,
    // 81.
    for (const char* key = keys; *key != '\0'; ++key) {
        scene.keys.push_back(*key);
    }
    return scene;
}

// Keeps both images beside the test's output, so that a difference can be looked at.
void KeepForInspection(const QImage& actual, const QImage& expected, const std::string& name) {
    std::filesystem::create_directories(QUADREL_TEST_OUTPUT);
    actual.save(
        QString::fromStdString(std::string(QUADREL_TEST_OUTPUT) + "/" + name + "-actual.png"));
    expected.save(
        QString::fromStdString(std::string(QUADREL_TEST_OUTPUT) + "/" + name + "-expected.png"));
}

struct PngCase {
    // Also the suffix of the test's name and of the saved pictures, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    const char* keys;  // letter keys, by virtual-key code
    int proj3D;
    int proj2D;
};

void PrintTo(const PngCase& c, std::ostream* out) {
    *out << c.name;
}

class PngAgainstViewerCanvas : public testing::TestWithParam<PngCase> {};

TEST_P(PngAgainstViewerCanvas, HasTheSamePixels) {
    const PngCase& c = GetParam();
    std::string keyNames;
    for (const char* key = c.keys; *key != '\0'; ++key) {
        // The program takes keys by lower-case name, separated by spaces: 'A' (65) plus 32 is 'a',
        // and "ASQ" becomes "a s q ". This holds for upper-case letters only.
        keyNames += std::string(1, static_cast<char>(*key + 'a' - 'A')) + " ";
    }
    ScratchFolder folder;
    const RenderRun run =
        RunRender({"--vertices", SourceFile("Figures/Figure2.txt"), "--matrix",
                   SourceFile("Figures/Figure2m.txt"), "--keys", keyNames, "--proj3d",
                   std::to_string(c.proj3D), "--proj2d", std::to_string(c.proj2D), "--size",
                   "600x420", "-o", "picture.png"},
                  folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const QImage actual = QImage(QString::fromStdString((folder / "picture.png").string()))
                              .convertToFormat(QImage::Format_RGB32);
    CViewerModel model;
    ASSERT_EQ(BuildScene(TesseractScene(c.keys, c.proj3D, c.proj2D), model), 0);
    CFigure& figure = model.Current();
    const QImage expected = ViewerCanvas(figure, 600, 420);
    // An unreadable PNG gives a null image of size 0 x 0, which stops the test here.
    ASSERT_EQ(actual.size(), expected.size());
    // The last pixel of the 600 x 420 canvas must be background, which shows that the expected
    // picture really was filled with white.
    EXPECT_GT(expected.pixelColor(599, 419).lightness(), 250);
    if (actual != expected) {
        KeepForInspection(actual, expected, c.name);
    }
    EXPECT_TRUE(actual == expected);
}

INSTANTIATE_TEST_SUITE_P(KindsAndKeys, PngAgainstViewerCanvas,
                         testing::Values(PngCase{"StartUp", "", 1, 1},
                                         PngCase{"Turned", "ASQ", 2, 3},
                                         PngCase{"AtInfinity", "", 8, 1},
                                         PngCase{"Mirrored", "AS", 10, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell of the sheet is the viewer's canvas moved so that the figure's centre is the cell's.
TEST(PngContactSheet, CellIsTheViewerCanvasAroundTheCentre) {
    ScratchFolder folder;
    const RenderRun run = RunRender({"--vertices", SourceFile("Figures/Figure2.txt"), "--matrix",
                                     SourceFile("Figures/Figure2m.txt"), "--keys", "a s", "--sheet",
                                     "--cell", "240x200", "-o", "sheet.png"},
                                    folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const QImage sheet = QImage(QString::fromStdString((folder / "sheet.png").string()))
                             .convertToFormat(QImage::Format_RGB32);
    // 9 columns by 11 rows, each row 48 pixels taller than its picture: 2160 x 2728.
    ASSERT_EQ(sheet.size(), QSize(9 * 240, 11 * (200 + 48)));
    // Row 3 is the 3D isometric kind (code 2), column 1 the 2D dimetric kind (code 3).
    CViewerModel model;
    ASSERT_EQ(BuildScene(TesseractScene("AS", 2, 3), model), 0);
    CFigure& figure = model.Current();
    const QImage canvas = ViewerCanvas(figure, 640, 480);
    // Half a cell to the left of the centre and half above it. The rectangle must lie within the
    // 640 x 480 canvas, since QImage::copy fills what lies outside with zero pixels, not white.
    const QRect around(static_cast<int>(figure.m_center.x) - 120,
                       static_cast<int>(figure.m_center.y) - 100, 240, 200);
    const QImage expected = canvas.copy(around);
    // Column 1 starts at x = 240 and row 3 at y = 744. Only the upper 200 of the row's 248 pixels
    // are compared.
    const QImage actual = sheet.copy(QRect(1 * 240, 3 * 248, 240, 200));
    if (actual != expected) {
        KeepForInspection(actual, expected, "SheetCell");
    }
    EXPECT_TRUE(actual == expected);
}

}  // namespace
