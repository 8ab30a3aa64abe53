#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FigureBuilder.h"
#include "ScratchFolder.h"
#include "figure/Figure.h"
#include "figure/FigureFiles.h"

using namespace std::string_literals;

namespace {

// Each test works in a fresh temporary folder with a `Figures` subfolder, as the working
// directory, and names its files with the backslash the figure table uses.
class LoadFigureTest : public testing::Test {
protected:
    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(std::filesystem::path("Figures") / name, std::ios::binary) << bytes;
    }
    // Writes both files and loads them.
    int Load(const std::string& vertexText, const std::string& matrixText) {
        Write("v.txt", vertexText);
        Write("m.txt", matrixText);
        return figure_.LoadFigure(kVertexName, kMatrixName);
    }
    std::vector<std::vector<int>> Matrix() const {
        std::vector<std::vector<int>> rows;
        for (int i = 0; i < figure_.m_vertexCount; ++i) {
            rows.emplace_back(figure_.m_adjacency[i],
                              figure_.m_adjacency[i] + figure_.m_vertexCount);
        }
        return rows;
    }

    static constexpr const char* kVertexName = "Figures\\v.txt";
    static constexpr const char* kMatrixName = "Figures\\m.txt";
    FiguresFolder folder_{FiguresFolder::Figures::kNone};
    CFigure figure_;
};

std::string Zeros(int n) {
    std::string text;
    for (int i = 0; i < n * n; ++i) {
        text += "0 ";
    }
    return text;
}

// The three-vertex example, written three ways.
struct ExampleCase {
    const char* name;
    std::string vertexText;
    std::string matrixText;
};

class LoadExampleTest : public LoadFigureTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(LoadExampleTest, LoadsTheTriangle) {
    ASSERT_EQ(Load(GetParam().vertexText, GetParam().matrixText), 0);
    const std::vector<Point4D> expected{{0, 0, 0, 0, 1}, {100, 0, 0, 0, 1}, {0, 100, 0, 50, 1}};
    ASSERT_EQ(figure_.m_vertexCount, 3);
    EXPECT_EQ(Vertices(figure_), expected);
    EXPECT_EQ(std::vector<Point4D>(figure_.m_proj2D, figure_.m_proj2D + 3), expected);
    EXPECT_EQ(std::vector<Point4D>(figure_.m_proj3D, figure_.m_proj3D + 3), expected);
    EXPECT_EQ(Matrix(), (std::vector<std::vector<int>>{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}));
    EXPECT_EQ(figure_.m_edgeCount, 6);
    EXPECT_DOUBLE_EQ(figure_.m_center.x, 100.0 / 3);
    EXPECT_DOUBLE_EQ(figure_.m_center.y, 100.0 / 3);
    EXPECT_EQ(figure_.m_center.z, 0);
    EXPECT_DOUBLE_EQ(figure_.m_center.q, 50.0 / 3);
    EXPECT_EQ(figure_.m_center.w, 1);
    EXPECT_EQ(figure_.m_lastAction, kActionLoaded);
    EXPECT_FALSE(figure_.m_file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    LineEndsAndSeparators, LoadExampleTest,
    testing::Values(ExampleCase{"LF", "0 0 0 0 1\n100 0 0 0 1\n0 100 0 50 1\nx",
                                "0 1 1\n1 0 1\n1 1 0\n"},
                    ExampleCase{"CRLF", "0 0 0 0 1\r\n100 0 0 0 1\r\n0 100 0 50 1\r\nx",
                                "0 1 1\r\n1 0 1\r\n1 1 0\r\n"},
                    ExampleCase{"Tabs", "0\t0\t0\t0\t1\n100\t0\t0\t0\t1\n0\t100\t0\t50\t1\nx",
                                "0\t1\t1\n1\t0\t1\n1\t1\t0\n"}),
    [](const auto& info) { return info.param.name; });

// How the vertex walk reads unusual input: fields go five at a time across line ends, every
// separator ends one field, atoi converts, and what has no vertex to go to is dropped.
struct VertexCase {
    const char* name;
    std::string text;
    std::vector<Point4D> vertices;
};

class VertexWalkTest : public LoadFigureTest, public testing::WithParamInterface<VertexCase> {};

TEST_P(VertexWalkTest, ReadsVertices) {
    const int n = static_cast<int>(GetParam().vertices.size());
    ASSERT_EQ(Load(GetParam().text, Zeros(n)), 0);
    ASSERT_EQ(figure_.m_vertexCount, n);
    EXPECT_EQ(Vertices(figure_), GetParam().vertices);
    EXPECT_EQ(std::vector<Point4D>(figure_.m_proj3D, figure_.m_proj3D + n), GetParam().vertices);
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, VertexWalkTest,
    testing::Values(
        // The short line's vertex takes the next line's first number as its w.
        VertexCase{"ShortLine", "1 2 3 4\n5 6 7 8 9\nx", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 0}}},
        // A blank line counts a vertex and makes one empty field.
        VertexCase{"BlankLine",
                   "1 2 3 4 5\n\n6 7 8 9 1\nx",
                   {{1, 2, 3, 4, 5}, {0, 6, 7, 8, 9}, {1, 0, 0, 0, 0}}},
        // Two spaces make an empty field; the shifted last field has no vertex.
        VertexCase{"DoubleSpace", "1  2 3 4 5\nx", {{1, 0, 2, 3, 4}}},
        VertexCase{
            "SpaceBeforeLineEnd", "1 2 3 4 5 \n6 7 8 9 1\nx", {{1, 2, 3, 4, 5}, {0, 6, 7, 8, 9}}},
        VertexCase{"SignsFractionsLetters", "+7 -3 2.9 -2.9 abc\nx", {{7, -3, 2, -2, 0}}},
        VertexCase{"BytesAfterTheMark", "1 2 3 4 5\nx\n6 7 8 9 1\n\n\n", {{1, 2, 3, 4, 5}}},
        // A zero byte is a line end like the LF.
        VertexCase{"ZeroByteLineEnd",
                   "1 2 3 4 5\0"
                   "6 7 8 9 1\0x"s,
                   {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 1}}},
        // A CR ends the conversion but is no separator: a CR alone reads as 0.
        VertexCase{"CarriageReturnInField", "1\r2 3 4 5 \r\nx", {{1, 3, 4, 5, 0}}},
        // A last line without its line end: its fields have no vertex.
        VertexCase{"LastLineWithoutLineEnd", "1 2 3 4 5\n6 7 8 9 1 x", {{1, 2, 3, 4, 5}}},
        // Beyond 9 characters a field's characters are dropped, sign included in the count.
        VertexCase{"LongFields",
                   "1234567890123 -12345678901 +000000000007 4 5\nx",
                   {{123456789, -12345678, 0, 4, 5}}},
        // Without an x the data ends with the bytes read, at most 1000 of them.
        VertexCase{"NoMarkShortFile", "1 2 3 4 5\n", {{1, 2, 3, 4, 5}}},
        VertexCase{"NoMarkInFirst1000Bytes", Repeat("1 2 3 4 5\n", 120) + "x",
                   std::vector<Point4D>(100, Point4D{1, 2, 3, 4, 5})},
        // The last field before the x has no separator after it and is lost.
        VertexCase{"LastFieldWithoutSeparator", "1 2 3 4 5\n6x", {{1, 2, 3, 4, 5}}}),
    [](const auto& info) { return info.param.name; });

// The matrix walk: only the digits 0 and 1 take a place, row by row, across the whole file.
struct MatrixCase {
    const char* name;
    std::string text;
    std::vector<std::vector<int>> matrix;
    int edgeCount;
};

class MatrixWalkTest : public LoadFigureTest, public testing::WithParamInterface<MatrixCase> {};

TEST_P(MatrixWalkTest, ReadsMatrix) {
    ASSERT_EQ(Load("1 2 3 4 1\n5 6 7 8 1\nx", GetParam().text), 0);
    EXPECT_EQ(Matrix(), GetParam().matrix);
    EXPECT_EQ(figure_.m_edgeCount, GetParam().edgeCount);
}

INSTANTIATE_TEST_SUITE_P(
    Digits, MatrixWalkTest,
    testing::Values(MatrixCase{"Plain", "0 1\n1 0\n", {{0, 1}, {1, 0}}, 2},
                    MatrixCase{"NoSeparators", "1101", {{1, 1}, {0, 1}}, 3},
                    MatrixCase{"OtherDigitsAndLetters", "2a1 x0\n9 1 b 1 0 1", {{1, 0}, {1, 1}}, 3},
                    MatrixCase{"DigitsAfterTheMatrixIgnored", "0 0 0 1 1 1 1", {{0, 0}, {0, 1}}, 1},
                    // Too few digits: the entries that no digit reaches are 0.
                    MatrixCase{"TooFewDigits", "1 0 1", {{1, 0}, {1, 0}}, 2},
                    MatrixCase{"NoDigits", "abc\n", {{0, 0}, {0, 0}}, 0},
                    // Only the first 1000 bytes are read.
                    MatrixCase{
                        "Past1000Bytes", std::string(998, ' ') + "1 1 1", {{1, 0}, {0, 0}}, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(LoadFigureTest, EdgeCountGoesUpFromItsValue) {
    figure_.m_edgeCount = 5;
    ASSERT_EQ(Load("0 0 0 0 1\n1 0 0 0 1\nx", "0 1 1 0"), 0);
    EXPECT_EQ(figure_.m_edgeCount, 7);
}

TEST_F(LoadFigureTest, VertexFileStartingWithTheMarkGivesAnEmptyFigure) {
    ASSERT_EQ(Load("x1 2 3 4 5\n", "1 1 1 1"), 0);
    EXPECT_EQ(figure_.m_vertexCount, 0);
    EXPECT_NE(figure_.m_vertices, nullptr);
    EXPECT_NE(figure_.m_adjacency, nullptr);
    EXPECT_NE(figure_.m_proj2D, nullptr);
    EXPECT_NE(figure_.m_proj3D, nullptr);
    EXPECT_EQ(figure_.m_edgeCount, 0);
    EXPECT_EQ(figure_.m_center, (Point4D{0, 0, 0, 0, 1}));
    EXPECT_EQ(figure_.m_lastAction, kActionLoaded);
}

TEST_F(LoadFigureTest, EmptyFigureStillNeedsItsMatrixFile) {
    Write("v.txt", "x");
    EXPECT_EQ(figure_.LoadFigure(kVertexName, "Figures\\none.txt"), 2);
}

// A folder, a FIFO and a device are no figure files: each is turned away at once, a FIFO without
// a writer included (opening it must not wait for one).
constexpr const char* kNotRegularFiles[] = {"Figures\\folder", "Figures\\fifo", "/dev/zero"};

void MakeNonRegularFiles() {
    std::filesystem::create_directory("Figures/folder");
    ASSERT_EQ(mkfifo("Figures/fifo", 0600), 0);
}

// Result 1 leaves every field of the slot as it was.
TEST_F(LoadFigureTest, VertexFileThatCannotBeReadLeavesTheSlotUntouched) {
    Write("m.txt", "0");
    MakeNonRegularFiles();
    struct Names {
        const char* vertexFile;
        const char* matrixFile;
    };
    std::vector<Names> cases{
        {"Figures\\none.txt", kMatrixName}, {nullptr, kMatrixName}, {kVertexName, nullptr}};
    for (const char* name : kNotRegularFiles) {
        cases.push_back({name, kMatrixName});
    }
    Write("v.txt", "1 2 3 4 5\nx");
    for (const Names& names : cases) {
        CFigure figure;
        figure.m_lastAction = 33;
        figure.m_proj3DKind = 5;
        figure.m_proj2DKind = 7;
        figure.m_edgeCount = 4;
        EXPECT_EQ(figure.LoadFigure(names.vertexFile, names.matrixFile), 1)
            << (names.vertexFile ? names.vertexFile : "null");
        ExpectNoArrays(figure);
        EXPECT_EQ(figure.m_edgeCount, 4);
        EXPECT_EQ(figure.m_lastAction, 33);
        EXPECT_EQ(figure.m_proj3DKind, 5);
        EXPECT_EQ(figure.m_proj2DKind, 7);
        EXPECT_FALSE(figure.m_file.IsOpen());
    }
}

// Result 2: vertices and both copies are there, the matrix rows are all 0, and the centre, the
// edge count and the last action are as before; Clear then empties the slot.
TEST_F(LoadFigureTest, MatrixFileThatCannotBeReadLeavesThePartlyLoadedSlot) {
    MakeNonRegularFiles();
    Write("v.txt", "1 2 3 4 1\n5 6 7 8 1\nx");
    std::vector<const char*> matrixNames{"Figures\\none.txt"};
    matrixNames.insert(matrixNames.end(), std::begin(kNotRegularFiles), std::end(kNotRegularFiles));
    for (const char* matrixName : matrixNames) {
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure(kVertexName, matrixName), 2) << matrixName;
        const std::vector<Point4D> expected{{1, 2, 3, 4, 1}, {5, 6, 7, 8, 1}};
        ASSERT_EQ(figure.m_vertexCount, 2);
        EXPECT_EQ(Vertices(figure), expected);
        EXPECT_EQ(std::vector<Point4D>(figure.m_proj2D, figure.m_proj2D + 2), expected);
        EXPECT_EQ(std::vector<Point4D>(figure.m_proj3D, figure.m_proj3D + 2), expected);
        for (int i = 0; i < 2; ++i) {
            ASSERT_NE(figure.m_adjacency[i], nullptr);
            EXPECT_EQ(figure.m_adjacency[i][0], 0);
            EXPECT_EQ(figure.m_adjacency[i][1], 0);
        }
        EXPECT_EQ(figure.m_edgeCount, 0);
        EXPECT_EQ(figure.m_center, (Point4D{0, 0, 0, 0, 1}));
        EXPECT_EQ(figure.m_lastAction, kActionCleared);
        EXPECT_FALSE(figure.m_file.IsOpen());

        figure.Clear();
        ExpectEmpty(figure);
    }
}

TEST_F(LoadFigureTest, ForwardSlashNamesWorkToo) {
    Write("v.txt", "1 2 3 4 1\nx");
    Write("m.txt", "1");
    EXPECT_EQ(figure_.LoadFigure("Figures/v.txt", "Figures/m.txt"), 0);
}

TEST(FigureFiles, NamesAreFixedZeroFilledFields) {
    EXPECT_STREQ(kFigureFiles[0].vertexFile, "Figures\\Figure1.txt");
    EXPECT_STREQ(kFigureFiles[0].matrixFile, "Figures\\Figure1m.txt");
    EXPECT_STREQ(kFigureFiles[1].vertexFile, "Figures\\Figure2.txt");
    EXPECT_STREQ(kFigureFiles[1].matrixFile, "Figures\\Figure2m.txt");
    static_assert(sizeof(kFigureFiles[1].vertexFile) == 30);
    EXPECT_EQ(kFigureFiles[1].matrixFile[29], '\0');
}

}  // namespace
