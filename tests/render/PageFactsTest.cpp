// The numbers that the project's page states about the singular planes, against the core.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "render/KindCaptions.h"
#include "render/RenderScene.h"

namespace {

std::string Page() {
    std::ifstream file(QUADREL_SOURCE_DIR "/docs/index.html", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int NumberWithId(const std::string& page, const std::string& id) {
    const std::regex number("id=\"" + id + "\">(\\d+)<");
    std::smatch match;
    return std::regex_search(page, match, number) ? std::stoi(match[1]) : -1;
}

struct Cell {
    std::string kind;  // front, on or behind
    std::string text;  // the smallest W', two decimals, or −∞
};

std::vector<Cell> SingularTableCells(const std::string& page) {
    const std::size_t begin = page.find("id=\"singular-table\"");
    const std::string table = page.substr(begin, page.find("</table>", begin) - begin);
    static const std::regex cell(R"re(<td class="(\w+)">([^<]*)</td>)re");
    std::vector<Cell> cells;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), cell);
         it != std::sregex_iterator(); ++it) {
        cells.push_back(Cell{(*it)[1], (*it)[2]});
    }
    return cells;
}

std::string TwoDecimals(double value) {
    if (std::isinf(value)) {
        return value < 0 ? "−∞" : "∞";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

double SmallestDenominatorOf(const std::string& vertexFile, int code3D, int code2D) {
    CViewerModel model;
    const SceneDescription scene{
        vertexFile, QUADREL_SOURCE_DIR "/Figures/Figure2m.txt", {}, 0, code3D, code2D};
    EXPECT_EQ(BuildScene(scene, model), 0);
    CFigure& figure = model.Current();
    return SmallestDenominator(figure);
}

// The shipped tesseract with every pair of the two menus, in menu order: the smallest W' of
// each drawing decides whether the page calls the pair in front of, on or behind the plane.
TEST(PageFacts, SingularPlaneTableAndCountsAreTheCores) {
    const std::string page = Page();
    const std::vector<Cell> cells = SingularTableCells(page);
    const std::vector<int> codes3D = MenuKindCodes(ProjectionStage::k3D);
    const std::vector<int> codes2D = MenuKindCodes(ProjectionStage::k2D);
    ASSERT_EQ(cells.size(), codes3D.size() * codes2D.size());
    int on = 0;
    int behind = 0;
    std::size_t i = 0;
    for (int code3D : codes3D) {
        for (int code2D : codes2D) {
            CViewerModel model;
            const SceneDescription scene{QUADREL_SOURCE_DIR "/Figures/Figure2.txt",
                                         QUADREL_SOURCE_DIR "/Figures/Figure2m.txt",
                                         {},
                                         0,
                                         code3D,
                                         code2D};
            ASSERT_EQ(BuildScene(scene, model), 0);
            CFigure& figure = model.Current();
            const double smallest = SmallestDenominator(figure);
            const std::string kind = smallest > 0 ? "front" : smallest == 0 ? "on" : "behind";
            on += kind == "on";
            behind += kind == "behind";
            EXPECT_EQ(cells[i].kind, kind) << code3D << " " << code2D;
            EXPECT_EQ(cells[i].text, TwoDecimals(smallest)) << code3D << " " << code2D;
            ++i;
        }
    }
    EXPECT_EQ(NumberWithId(page, "singular-count"), on + behind);
    EXPECT_EQ(NumberWithId(page, "singular-on-count"), on);
    EXPECT_EQ(NumberWithId(page, "singular-behind-count"), behind);
}

// The page's smaller tesseract, of edge 40, stays in front of the plane in all but a few pairs.
TEST(PageFacts, SmallTesseractCrossesInThePairsThePageCounts) {
    int reaching = 0;
    for (int code3D : MenuKindCodes(ProjectionStage::k3D)) {
        for (int code2D : MenuKindCodes(ProjectionStage::k2D)) {
            reaching +=
                SmallestDenominatorOf(QUADREL_SOURCE_DIR "/docs/figures/small-tesseract.txt",
                                      code3D, code2D) <= 0;
        }
    }
    EXPECT_EQ(NumberWithId(Page(), "small-singular-count"), reaching);
}

}  // namespace
