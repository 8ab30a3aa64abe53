// The page's C functions over the model, built natively: what they report, and that they draw and
// show what the model does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "capi/Quadrel.h"
#include "model/Controls.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "web/PageTables.h"
#include "web/QuadrelWeb.h"

namespace {

// A line with its two ends in a fixed order: pictures compare as sets of lines, whatever the
// drawing order and direction.
using Line = std::array<int, 4>;
using Picture = std::multiset<Line>;

Line Undirected(int x1, int y1, int x2, int y2) {
    return std::min(Line{x1, y1, x2, y2}, Line{x2, y2, x1, y1});
}

// What the page's next paint draws.
Picture Painted() {
    const int count = qd_paint();
    const int* s = qd_segments();
    Picture picture;
    for (int i = 0; i < count; ++i, s += 4) {
        picture.insert(Undirected(s[0], s[1], s[2], s[3]));
    }
    return picture;
}

Picture Shifted(const Picture& picture, int dx, int dy) {
    Picture shifted;
    for (const Line& l : picture) {
        shifted.insert(Undirected(l[0] + dx, l[1] + dy, l[2] + dx, l[3] + dy));
    }
    return shifted;
}

// The picture mirrored left to right about its middle.
Picture Mirrored(const Picture& picture) {
    int minX = INT_MAX;
    int maxX = INT_MIN;
    for (const Line& l : picture) {
        minX = std::min({minX, l[0], l[2]});
        maxX = std::max({maxX, l[0], l[2]});
    }
    Picture mirrored;
    for (const Line& l : picture) {
        mirrored.insert(Undirected(minX + maxX - l[0], l[1], minX + maxX - l[2], l[3]));
    }
    return mirrored;
}

std::string FileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The tesseract after the start-up move in the orthographic kinds, from its two files alone: each
// 1 of the matrix joins the x and y of its row's vertex and its column's, moved by the start-up
// move.
Picture StartUpTesseract() {
    std::string vertexText = FileText("Figures/Figure2.txt");
    vertexText.resize(vertexText.find('x'));
    std::istringstream vertices(vertexText);
    std::vector<std::array<int, 2>> points;
    int x = 0, y = 0, z = 0, q = 0, w = 0;
    while (vertices >> x >> y >> z >> q >> w) {
        points.push_back(
            {x + static_cast<int>(kStartUpMove[0]), y + static_cast<int>(kStartUpMove[1])});
    }
    std::vector<bool> ones;
    for (char c : FileText("Figures/Figure2m.txt")) {
        if (c == '0' || c == '1') {
            ones.push_back(c == '1');
        }
    }
    const std::size_t n = points.size();
    Picture picture;
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            if (ones.at(row * n + column)) {
                picture.insert(Undirected(points[row][0], points[row][1], points[column][0],
                                          points[column][1]));
            }
        }
    }
    return picture;
}

// Whether the rectangle (left, top, right, bottom; right and bottom one past) holds every end of
// the picture's lines that lies on a canvas of that size.
bool HoldsTheEnds(const int* rect, const Picture& picture, int width, int height) {
    const auto holds = [&](int x, int y) {
        const bool onCanvas = x >= 0 && x < width && y >= 0 && y < height;
        return !onCanvas || (x >= rect[0] && x < rect[2] && y >= rect[1] && y < rect[3]);
    };
    return std::all_of(picture.begin(), picture.end(),
                       [&](const Line& l) { return holds(l[0], l[1]) && holds(l[2], l[3]); });
}

TEST(WebBinding, CommandsReportWhatThePageMustDo) {
    ASSERT_EQ(qd_start(), 0);
    struct Case {
        int commandId;
        int effect;
    };
    const Case cases[] = {
        {kCmdHypercube, 1}, {40025, 1},           {40071, 1},    {kCmdWebPage, 3}, {kCmdKeys, 2},
        {kCmdExit, 4},      {kCmdTetrahedron, 0}, {kCmdMore, 0}, {12345, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qd_command(c.commandId), c.effect) << c.commandId;
    }
    EXPECT_EQ(qd_proj3d(), 20);
    EXPECT_EQ(qd_command(kCmdScenario), 5);
    EXPECT_EQ(qd_running(), 1);
    EXPECT_EQ(qd_click(), 0);
    EXPECT_EQ(qd_tick(), 0);
}

// Every on-screen key says what it does, with the numbers of the model's steps.
TEST(WebBinding, EveryKeySaysWhatItDoes) {
    std::vector<std::string> labels;
    for (const KeyAction& key : KeyTable()) {
        EXPECT_NE(KeyLabel(key.name), "") << key.name;
        EXPECT_NE(KeyCap(key.name), "") << key.name;
        labels.push_back(KeyLabel(key.name));
    }
    EXPECT_EQ(labels.front(), "XY +");
    EXPECT_EQ(labels[1], "XY −");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "масштаб ×1,02"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "масштаб ×0,98"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "отражение X"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "OQ +10"), labels.end());
    EXPECT_EQ(KeyLabel("no-such-key"), "");
}

// The page draws the figure of the files: after the start-up in the orthographic kinds, the
// tesseract worked out from its files; a move key shifts every line by the move step, X mirrors
// it, a turn keeps its 64 lines. The repaint rectangle of a step holds the lines before and after
// it, and the status texts are those of the last paint.
TEST(WebBinding, PaintDrawsTheFilesFigureAndItsSteps) {
    ASSERT_EQ(qd_start(), 0);
    qd_command(40050);  // 3D: orthographic
    qd_command(40025);  // 2D: orthographic
    Picture before = Painted();
    ASSERT_EQ(before.size(), 64u);
    EXPECT_EQ(before, StartUpTesseract());
    EXPECT_STREQ(qd_status(0), "фигура: тессеракт");
    EXPECT_STREQ(qd_status(1), "на 2D: ортографическая");
    EXPECT_STREQ(qd_status(2), "на 3D: ортографическая");
    EXPECT_STREQ(qd_status(3), "перемещение по OY");

    const int step = static_cast<int>(kMoveStep);
    struct Move {
        int key;
        int dx;
        int dy;
        const char* text;
    };
    for (const Move& move : {Move{kVkRight, step, 0, "перемещение по OX"},
                             Move{kVkUp, 0, -step, "перемещение по OY"}}) {
        ASSERT_EQ(qd_key(move.key), 1);
        int rect[4];
        quadrel_repaint_rect(QdViewer(), 800, 600, rect);
        const Picture after = Painted();
        EXPECT_EQ(after, Shifted(before, move.dx, move.dy)) << move.text;
        EXPECT_TRUE(HoldsTheEnds(rect, before, 800, 600) && HoldsTheEnds(rect, after, 800, 600));
        EXPECT_STREQ(qd_status(3), move.text);
        before = after;
    }

    // X reflects about the centre, which for the tesseract is the middle of its picture.
    ASSERT_EQ(qd_key('X'), 1);
    EXPECT_EQ(Painted(), Mirrored(before));
    EXPECT_STREQ(qd_status(3), "отражение от YZQ");
    before = Painted();

    ASSERT_EQ(qd_key('S'), 1);
    int rect[4];
    quadrel_repaint_rect(QdViewer(), 800, 600, rect);
    const Picture turned = Painted();
    EXPECT_EQ(turned.size(), 64u);
    EXPECT_NE(turned, before);
    EXPECT_TRUE(HoldsTheEnds(rect, before, 800, 600) && HoldsTheEnds(rect, turned, 800, 600));
    EXPECT_STREQ(qd_status(3), "вращение вокруг XZ");

    qd_command(40027);  // no paint yet: the panes still show the orthographic stage
    EXPECT_STREQ(qd_status(1), "на 2D: ортографическая");
    qd_paint();
    EXPECT_STREQ(qd_status(1), "на 2D: изометрическая");
}

// The bounding box (left, top, right, bottom) of the pixels of an RGBA picture that are not the
// paper's; right <= left when there are none.
std::array<int, 4> LitPixelsBox(const unsigned char* rgba, int width, int height) {
    std::array<int, 4> box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + 4 * (std::size_t(y) * width + x);
            if (p[0] != 255 || p[1] != 255 || p[2] != 255) {
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                       std::max(box[3], y + 1)};
            }
        }
    }
    return box;
}

bool IsEmptyBox(const int* box) {
    return box[0] >= box[2] || box[1] >= box[3];
}

// What a page leaves out of the marked area (everything outside the union of the last frame's lit
// box and this one's) must be paper in both: the lit box is exactly the box of the frame's lit
// pixels, and on a canvas of other device pixels it holds every lit device pixel.
TEST(WebBinding, FrameTellsTheBoxOfItsLitPixels) {
    ASSERT_EQ(qd_start(), 0);
    qd_paint();
    // Turns, then moves right until the figure has left the picture.
    std::vector<int> keys{'S', 'A', 'S'};
    keys.insert(keys.end(), 90, kVkRight);
    for (std::size_t i = 0; i <= keys.size(); ++i) {
        const std::array<int, 4> lit = LitPixelsBox(qd_pixels(), 800, 600);
        const int* box = qd_frame_rect() + 4;
        if (lit[0] >= lit[2]) {
            EXPECT_TRUE(IsEmptyBox(box)) << "after key " << i;
        } else {
            EXPECT_EQ((std::array<int, 4>{box[0], box[1], box[2], box[3]}), lit)
                << "after key " << i;
        }
        if (i % 30 == 0) {
            for (const auto& [width, height] : {std::pair{1234, 917}, std::pair{2400, 1800}}) {
                const int* scaled = qd_scaled_frame(width, height) + 4;
                const std::array<int, 4> shown = LitPixelsBox(qd_scaled_pixels(), width, height);
                EXPECT_TRUE(shown[0] >= shown[2] ||
                            (scaled[0] <= shown[0] && scaled[1] <= shown[1] &&
                             scaled[2] >= shown[2] && scaled[3] >= shown[3]))
                    << width << "x" << height << " after key " << i;
            }
        }
        if (i < keys.size()) {
            qd_key(keys[i]);
            qd_paint();
        }
    }
    EXPECT_TRUE(IsEmptyBox(qd_frame_rect() + 4)) << "the figure is still in the picture";
}

TEST(WebBinding, EveryFigureOfTheChooserLoads) {
    ASSERT_EQ(quadrel_figure_count(), 5);
    EXPECT_STREQ(quadrel_figure_label(0), "гиперкуб");
    for (int i = 0; i < quadrel_figure_count(); ++i) {
        EXPECT_EQ(qd_load(quadrel_figure_vertex_file(i), quadrel_figure_matrix_file(i)), 0)
            << quadrel_figure_label(i);
        EXPECT_GT(qd_paint(), 0) << quadrel_figure_label(i);
        EXPECT_STREQ(qd_status(3), "перемещение по OY");
    }
}

// A student's own pair of files: what the page says after it, and a pair from which the loader
// reads no figure is refused with the figure shown before kept.
TEST(WebBinding, OwnFilesTellWhatWasRead) {
    const ScratchFolder folder;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        folder.Write(name, bytes);
        return (folder / name).string();
    };
    const std::string cubeVertices = FiguresFolder::Shipped("Figure2.txt");
    const std::string cubeMatrix = FiguresFolder::Shipped("Figure2m.txt");
    std::string randomBytes(1000, '\0');
    unsigned state = 7;
    for (char& c : randomBytes) {
        state = state * 1103515245U + 12345U;
        c = static_cast<char>(state >> 16);
    }
    struct Case {
        const char* what;
        std::string vertices;
        std::string matrix;
        const char* note;
    };
    const Case cases[] = {
        {"a triangle", "0 0 0 0 1\n100 0 0 0 1\n0 100 0 50 1\nx", "0 1 1\n1 0 1\n1 1 0\n",
         "прочитано: 3 вершины, 3 ребра"},
        {"garbage", "hello world\nthis is not a figure\n", "nothing here\n",
         "не загружено: в первых 1000 байтах файла вершин нет буквы x, которой кончаются данные"},
        {"random bytes", randomBytes, randomBytes,
         "не загружено: в файле вершин нет ни одной строки до буквы x"},
        {"empty", "", "",
         "не загружено: в первых 1000 байтах файла вершин нет буквы x, "
         "которой кончаются данные"},
        {"swapped", cubeMatrix, cubeVertices,
         "не загружено: в первых 1000 байтах файла вершин нет буквы x, которой кончаются данные; "
         "файл вершин: похоже, файлы вершин и матрицы перепутаны местами"},
        {"no line before the x", "x", "1",
         "не загружено: в файле вершин нет ни одной строки до буквы x"},
        {"no edge", "0 0 0 0 1\n5 5 0 0 1\nx", "1 0\n0 1\n",
         "не загружено: в матрице нет ни одного ребра: ни одной 1 между двумя разными вершинами"},
        {"a line of four numbers", "0 0 0 1\n5 5 0 0 1\nx", "0 1\n1 0\n",
         "не загружено: в файле вершин не по пять целых чисел в строке (строка 1)"},
    };
    ASSERT_EQ(qd_start(), 0);
    const int cube = qd_paint();
    EXPECT_STREQ(qd_load_note(), "прочитано: 16 вершин, 32 ребра");
    for (const Case& c : cases) {
        qd_command(kCmdHypercube);
        qd_paint();
        const std::string vertices = write("v.txt", c.vertices);
        const std::string matrix = write("m.txt", c.matrix);
        const bool good = std::string(c.note).starts_with("прочитано");
        EXPECT_EQ(qd_load(vertices.c_str(), matrix.c_str()), good ? 0 : kLoadRefused) << c.what;
        EXPECT_STREQ(qd_load_note(), c.note) << c.what;
        const int drawn = qd_paint();
        EXPECT_STREQ(qd_status(0), good ? "фигура: свои файлы" : "фигура: тессеракт") << c.what;
        EXPECT_STREQ(qd_status(3), good ? "перемещение по OY" : "не получилось загрузить")
            << c.what;
        EXPECT_EQ(drawn, good ? 6 : cube) << c.what;
        EXPECT_EQ(qd_figure_shown(), good ? -1 : 0) << c.what;
        if (good) {
            EXPECT_STREQ(qd_figure_name(), "свои файлы");
            EXPECT_EQ(qd_figure_vertex_count(), 3);
            EXPECT_EQ(qd_figure_edge_count(), 3);
        }
    }
    EXPECT_EQ(qd_load("Figures/no-such-file.txt", "Figures/Figure2m.txt"), kLoadRefused);
    EXPECT_STREQ(qd_load_note(), "не загружено: файл вершин не выбран или не читается");
    EXPECT_EQ(qd_load("Figures/Figure2.txt", "Figures/no-such-file.txt"), kLoadRefused);
    EXPECT_STREQ(qd_load_note(), "не загружено: файл матрицы не выбран или не читается");
    EXPECT_EQ(qd_paint(), cube);
}

// A picked file reaches the module as the bytes the loader reads; the page says whether there
// was more, or that the browser could not read it, and the reading and its note follow.
TEST(WebBinding, PickedFilesAreReadAsThePageHandsThemOn) {
    const ScratchFolder folder;
    std::string ring;  // 32 vertices: the matrix needs more than the bytes the loader reads
    std::string vertices;
    for (int i = 0; i < 32; ++i) {
        vertices += std::to_string(i * 10) + " 0 0 0 1\n";
        for (int j = 0; j < 32; ++j) {
            ring += (j == (i + 1) % 32 || i == (j + 1) % 32) ? '1' : '0';
        }
        ring += '\n';
    }
    folder.Write("v.txt", vertices + "x");
    folder.Write("m.txt", ring.substr(0, 1000));
    const std::string v = (folder / "v.txt").string();
    const std::string m = (folder / "m.txt").string();
    ASSERT_EQ(qd_start(), 0);
    qd_paint();
    EXPECT_NE(std::string(qd_reading()).find("\"verdict\":\"read\",\"vertices\":16,\"edges\":32"),
              std::string::npos);
    EXPECT_EQ(qd_load_own(v.c_str(), m.c_str(), QUADREL_PICKED_READ, QUADREL_PICKED_LONGER), 0);
    EXPECT_EQ(qd_figure_edge_count(), 31);
    const std::string reading = qd_reading();
    EXPECT_NE(reading.find("{\"file\":\"matrix\",\"line\":31,\"kind\":\"cut\"}"), std::string::npos)
        << reading;
    EXPECT_NE(reading.find("{\"file\":\"vertices\",\"line\":32,\"kind\":\"too-many\"}"),
              std::string::npos);
    EXPECT_TRUE(std::string(qd_load_note()).starts_with("прочитано: 32 вершины, 31 ребро; "));
    EXPECT_EQ(qd_load_own(v.c_str(), m.c_str(), QUADREL_PICKED_FAILED, QUADREL_PICKED_READ),
              kLoadRefused);
    EXPECT_STREQ(qd_load_note(),
                 "не загружено: файл вершин выбран, но браузер не смог его прочитать");
    EXPECT_EQ(qd_load_own(v.c_str(), m.c_str(), QUADREL_PICKED_READ, QUADREL_PICKED_NONE),
              kLoadRefused);
    EXPECT_STREQ(qd_load_note(), "не загружено: файл матрицы не выбран или не читается");
    EXPECT_NE(std::string(qd_reading()).find("\"verdict\":\"refused\""), std::string::npos);
    qd_paint();
    EXPECT_STREQ(qd_status(3), "не получилось загрузить");
}

// The numbers of the figure shown follow its steps.
TEST(WebBinding, VerticesAreTheModelAndThePictureLastDrawn) {
    ASSERT_EQ(qd_start(), 0);
    qd_paint();
    const char* const start =
        "[{\"x\":250,\"y\":150,\"z\":-50,\"q\":-50,\"w\":null,\"pixel\":[250,150]}";
    EXPECT_TRUE(std::string(qd_vertices()).starts_with(start)) << qd_vertices();
    qd_key_at("ArrowUp", 0);
    qd_paint();
    EXPECT_TRUE(std::string(qd_vertices())
                    .starts_with("[{\"x\":250,\"y\":140,\"z\":-50,\"q\":-50,"
                                 "\"w\":null,\"pixel\":[250,140]}"))
        << qd_vertices();
    qd_command(kCmdHypercube);
    qd_paint();
}

// The figure pane names the figure shown; the menu's "гиперкуб" brings the chooser back to it.
TEST(WebBinding, FigurePaneNamesTheFigureShown) {
    ASSERT_EQ(qd_start(), 0);
    qd_paint();
    EXPECT_STREQ(qd_status(0), "фигура: тессеракт");
    struct Expected {
        const char* name;
        int vertices;
        int edges;
        const char* note;
    };
    const Expected figures[] = {
        {"тессеракт", 16, 32, "прочитано: 16 вершин, 32 ребра"},
        {"5-cell", 5, 10, "прочитано: 5 вершин, 10 рёбер"},
        {"8-cell", 16, 32, "прочитано: 16 вершин, 32 ребра"},
        {"16-cell", 8, 24, "прочитано: 8 вершин, 24 ребра"},
        {"24-cell", 24, 96, "прочитано: 24 вершины, 96 рёбер"},
    };
    ASSERT_EQ(quadrel_figure_count(), static_cast<int>(std::size(figures)));
    for (int i = 0; i < quadrel_figure_count(); ++i) {
        EXPECT_EQ(qd_load(quadrel_figure_vertex_file(i), quadrel_figure_matrix_file(i)), 0);
        qd_paint();
        EXPECT_EQ(qd_status(0), std::string("фигура: ") + figures[i].name);
        EXPECT_STREQ(qd_figure_name(), figures[i].name);
        EXPECT_EQ(qd_figure_shown(), i);
        EXPECT_EQ(qd_figure_vertex_count(), figures[i].vertices);
        EXPECT_EQ(qd_figure_edge_count(), figures[i].edges);
        EXPECT_STREQ(qd_load_note(), figures[i].note);
    }
    qd_command(kCmdHypercube);
    qd_paint();
    EXPECT_EQ(qd_figure_shown(), 0);
    EXPECT_STREQ(qd_status(0), "фигура: тессеракт");
}

}  // namespace
