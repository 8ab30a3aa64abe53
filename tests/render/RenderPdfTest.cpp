// quadrel-render's PDF read back with Debian's poppler-utils: the lines rasterised where the
// SVG puts them, the handout's captions as text in embedded fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ClipSegment.h"
#include "RunRender.h"
#include "figure/Figure.h"
#include "model/KindCaptions.h"
#include "projection/ProjectionKinds.h"
#include "render/ContactSheet.h"
#include "render/RenderScene.h"

namespace {

namespace fs = std::filesystem;

// The SVG's lines, in its own coordinates: integer ends moved by half a pixel.
std::vector<Segment> SvgLines(const std::string& svg) {
    const std::regex line(R"re(<line x1="(-?\d+)" y1="(-?\d+)" x2="(-?\d+)" y2="(-?\d+)"/>)re");
    std::vector<Segment> lines;
    for (std::sregex_iterator it(svg.begin(), svg.end(), line), end; it != end; ++it) {
        lines.push_back(Segment{std::stod((*it)[1]) + 0.5, std::stod((*it)[2]) + 0.5,
                                std::stod((*it)[3]) + 0.5, std::stod((*it)[4]) + 0.5});
    }
    return lines;
}

struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    bool Dark(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && pixels[y * width + x] < 128;
    }
};

// A binary PGM (P5) as pdftoppm writes it.
GreyImage ReadPgm(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    GreyImage image;
    file >> magic >> image.width >> image.height >> maxValue;
    file.get();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    file.read(reinterpret_cast<char*>(image.pixels.data()),
              static_cast<std::streamsize>(image.pixels.size()));
    return magic == "P5" && file ? image : GreyImage{};
}

double Distance(double px, double py, const Segment& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / length2, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

bool DarkPixelNear(const GreyImage& image, double x, double y) {
    for (int py = static_cast<int>(y) - 1; py <= static_cast<int>(y) + 1; ++py) {
        for (int px = static_cast<int>(x) - 1; px <= static_cast<int>(x) + 1; ++px) {
            if (image.Dark(px, py) && std::hypot(px + 0.5 - x, py + 0.5 - y) <= 1.0) {
                return true;
            }
        }
    }
    return false;
}

struct PdfCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const PdfCase& c, std::ostream* out) {
    *out << c.name;
}

class PdfPicture : public testing::TestWithParam<PdfCase> {};

// At 72 dpi a point of the page is a pixel of the canvas. A pixel is lit when the smoothed
// rasterisation covers more than half of it: every lit pixel's centre lies within 1 px of one of
// the SVG's lines, and along every line there is a lit pixel within 1 px.
TEST_P(PdfPicture, LightsTheSvgsLinesAndNothingElse) {
    ScratchFolder folder;
    for (const char* output : {"a.svg", "a.pdf"}) {
        std::vector<std::string> args = TesseractArgs(GetParam().args);
        args.insert(args.end(), {"--size", "500x360", "-o", output});
        const RenderRun run = RunRender(args, folder.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
    }
    const RenderRun info = RunProgram("pdfinfo", {"a.pdf"}, folder.Path());
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Page size:       500 x 360 pts"), std::string::npos) << info.out;
    const RenderRun raster =
        RunProgram("pdftoppm", {"-r", "72", "-gray", "-singlefile", "a.pdf", "a"}, folder.Path());
    ASSERT_EQ(raster.exitStatus, 0) << raster.err;
    const GreyImage image = ReadPgm(folder / "a.pgm");
    ASSERT_EQ(image.width, 500);
    ASSERT_EQ(image.height, 360);
    const std::vector<Segment> lines = SvgLines(ReadText(folder / "a.svg"));
    ASSERT_FALSE(lines.empty());
    int stray = 0;
    int lit = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!image.Dark(x, y)) {
                continue;
            }
            ++lit;
            const bool onALine = std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
                return Distance(x + 0.5, y + 0.5, s) <= 1.0;
            });
            stray += onALine ? 0 : 1;
        }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(stray, 0) << "lit pixels away from every line";
    int gaps = 0;
    for (Segment s : lines) {
        if ((s.x1 == s.x2 && s.y1 == s.y2) || !ClipSegment(s, image.width, image.height)) {
            continue;
        }
        const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        for (double d = 0; d <= length; d += 0.25) {
            const double t = length == 0 ? 0 : d / length;
            gaps +=
                DarkPixelNear(image, s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1)) ? 0 : 1;
        }
    }
    EXPECT_EQ(gaps, 0) << "points of the lines with no lit pixel near";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PdfPicture,
    testing::Values(PdfCase{"Turned", {"--keys", "a s q", "--proj3d", "2", "--proj2d", "3"}},
                    PdfCase{"AtInfinity", {"--proj3d", "8", "--proj2d", "1"}},
                    PdfCase{"Mirrored", {"--keys", "a s", "--proj3d", "10", "--proj2d", "9"}}),
    [](const auto& info) { return std::string(info.param.name); });

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Each font that pdffonts lists is embedded ("emb" yes).
bool AllFontsEmbedded(const std::string& listing, int& fonts) {
    std::istringstream lines(listing);
    std::string header;
    std::string rule;
    std::getline(lines, header);
    std::getline(lines, rule);
    const std::size_t column = header.find("emb");
    fonts = 0;
    for (std::string line; std::getline(lines, line);) {
        ++fonts;
        if (column == std::string::npos || line.compare(column, 3, "yes") != 0) {
            return false;
        }
    }
    return fonts > 0;
}

// The handout: one A4 landscape page for each 4D-to-3D kind, titled with its menu's name, every
// caption of the sheet as text that pdftotext finds on the page of its row.
TEST(PdfHandout, IsA4LandscapeWithTheCaptionsAsTextInEmbeddedFonts) {
    ScratchFolder folder;
    const RenderRun run =
        RunRender(TesseractArgs({"--keys", "a s", "--sheet", "-o", "handout.pdf"}), folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const RenderRun info = RunProgram("pdfinfo", {"handout.pdf"}, folder.Path());
    const std::vector<int> codes3D = MenuKindCodes(ProjectionStage::k3D);
    EXPECT_NE(info.out.find("Pages:           " + std::to_string(codes3D.size()) + "\n"),
              std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info.out;
    const RenderRun fonts = RunProgram("pdffonts", {"handout.pdf"}, folder.Path());
    int fontCount = 0;
    EXPECT_TRUE(AllFontsEmbedded(fonts.out, fontCount)) << fonts.out;

    CViewerModel model;
    SceneDescription scene;
    scene.vertexFile = SourceFile("Figures/Figure2.txt");
    scene.matrixFile = SourceFile("Figures/Figure2m.txt");
    scene.keys = {'A', 'S'};
    ASSERT_EQ(BuildScene(scene, model), 0);
    const ContactSheet sheet = BuildContactSheet(model, 280, 220);
    int notes = 0;
    for (int row = 0; row < sheet.rows; ++row) {
        const std::string page = std::to_string(row + 1);
        const RenderRun text =
            RunProgram("pdftotext", {"-enc", "UTF-8", "-f", page, "-l", page, "handout.pdf", "-"},
                       folder.Path());
        ASSERT_EQ(text.exitStatus, 0) << text.err;
        const SheetCell& first = sheet.cells[static_cast<std::size_t>(row) * sheet.columns];
        std::map<std::string, int> wanted{
            {"проекция на 3D: " + KindMenuCaption(ProjectionStage::k3D, first.proj3DKind), 1}};
        for (int column = 0; column < sheet.columns; ++column) {
            const SheetCell& cell = sheet.cells[row * sheet.columns + column];
            for (const std::string& line : cell.caption) {
                ++wanted[line];
            }
            notes += cell.caption.size() > 2 ? 1 : 0;
        }
        for (const auto& [line, count] : wanted) {
            EXPECT_GE(Occurrences(text.out, line), count) << "page " << page << ": " << line;
        }
    }
    EXPECT_GT(notes, 0) << "no picture was marked as reaching the singular plane";
}

}  // namespace
