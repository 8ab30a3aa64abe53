// The reading of a pair of figure files: what the loader reads of them, line by line, whether the
// pair gives a figure, and the warnings with their file and line.
#include "model/FigureReading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FigureText.h"
#include "ScratchFolder.h"
#include "figure/Figure.h"
#include "figure/FigureForm.h"

// A warning as a failure message shows it.
void PrintTo(const ReadingWarning& w, std::ostream* out) {
    *out << (w.file == ReadingFile::kVertices ? "vertices" : "matrix") << ":"
         << (w.line ? std::to_string(*w.line) : "-") << ":" << WarningKindName(w.kind);
}

namespace {

using Kind = WarningKind;
constexpr ReadingFile V = ReadingFile::kVertices;
constexpr ReadingFile M = ReadingFile::kMatrix;

FigureBytes Bytes(const std::string& text) {
    FigureBytes bytes{FigureBytes::State::kRead, text.substr(0, kFigureReadLimit),
                      text.size() > static_cast<std::size_t>(kFigureReadLimit)};
    return bytes;
}

std::string Square() {
    return VertexFileText(
        {{0, 0, 0, 0, 1}, {100, 0, 0, 0, 1}, {100, 100, 0, 0, 1}, {0, 100, 0, 0, 1}});
}

// A vertex file of n points on a circle's box, one line each.
std::string ManyVertices(int n) {
    std::vector<std::vector<int>> vertices;
    for (int i = 0; i < n; ++i) {
        vertices.push_back({i * 10, (i % 5) * 20, 0, 0, 1});
    }
    return VertexFileText(vertices);
}

// A ring: vertex i joined to i + 1 and i - 1, both ways.
std::vector<std::vector<int>> Ring(int n) {
    std::vector<std::vector<int>> rows = RingMatrix(n);
    for (int i = 0; i < n; ++i) {
        rows[(i + 1) % n][i] = 1;
    }
    return rows;
}

// A ring's matrix with its digits side by side, a line a row.
std::string PlainRing(int n) {
    std::string text;
    for (const std::vector<int>& row : Ring(n)) {
        for (const int entry : row) {
            text += static_cast<char>('0' + entry);
        }
        text += '\n';
    }
    return text;
}

struct Case {
    const char* what;
    std::string vertices;
    std::string matrix;
    Refusal refusal;
    int vertexCount;
    int edges;
    std::vector<ReadingWarning> warnings;
};

std::vector<Case> Cases() {
    const std::string ring4 = MatrixFileText(Ring(4));
    std::string oneWay = ring4;
    oneWay[4] = '1';  // [0][2]: an edge from 0 to 2 that 2 does not give back
    return {
        {"a square", Square(), ring4, Refusal::kNone, 4, 4, {}},
        {"CR LF line ends",
         "0 0 0 0 1\r\n100 0 0 0 1\r\n0 100 0 0 1\r\nx",
         "0 1 1\r\n1 0 1\r\n1 1 0\r\n",
         Refusal::kNone,
         3,
         3,
         {}},
        {"a byte-order mark",
         "\xEF\xBB\xBF" + Square(),
         ring4,
         Refusal::kNone,
         4,
         4,
         {{V, 1, Kind::kBom}}},
        {"a byte-order mark on the matrix",
         Square(),
         "\xEF\xBB\xBF" + ring4,
         Refusal::kNone,
         4,
         4,
         {{M, 1, Kind::kBom}}},
        {"O for 0",
         "0 0 0 0 1\n1OO 0 0 0 1\n100 100 0 0 1\n0 100 0 0 1\nx",
         ring4,
         Refusal::kNone,
         4,
         4,
         {{V, 2, Kind::kLetter}}},
        {"a fraction",
         "0 0 0 0 1\n100 0 0 0 1\n100 2.5 0 0 1\n0 100 0 0 1\nx",
         ring4,
         Refusal::kNone,
         4,
         4,
         {{V, 3, Kind::kMalformed}}},
        {"l for 1 in the matrix",
         Square(),
         "0 1 0 1\n1 0 1 0\n0 l 0 1\n1 0 1 0\n",
         Refusal::kNone,
         4,
         5,
         {{M, std::nullopt, Kind::kCut},
          {M, 1, Kind::kAsymmetric},
          {M, 2, Kind::kAsymmetric},
          {M, 3, Kind::kLetter},
          {M, 4, Kind::kAsymmetric}}},
        {"a one-way edge", Square(), oneWay, Refusal::kNone, 4, 5, {{M, 1, Kind::kAsymmetric}}},
        {"a 32-vertex ring cut at the limit",
         ManyVertices(32),
         PlainRing(32),
         Refusal::kNone,
         32,
         31,
         {{V, 32, Kind::kTooMany},
          {M, 1, Kind::kAsymmetric},
          {M, 30, Kind::kAsymmetric},
          {M, 31, Kind::kCut}}},
        {"31 vertices fit", ManyVertices(31), PlainRing(31), Refusal::kNone, 31, 31, {}},
        {"23 vertices with spaced digits",
         ManyVertices(23),
         MatrixFileText(Ring(23)),
         Refusal::kNone,
         23,
         22,
         {{V, 23, Kind::kTooMany},
          {M, 1, Kind::kAsymmetric},
          {M, 21, Kind::kAsymmetric},
          {M, 22, Kind::kCut}}},
        {"too few digits in a short file",
         Square(),
         "0 1 0 1\n1 0 1 0\n",
         Refusal::kNone,
         4,
         3,
         {{M, std::nullopt, Kind::kCut}, {M, 1, Kind::kAsymmetric}, {M, 2, Kind::kAsymmetric}}},
        {"the two files swapped",
         ring4,
         Square(),
         Refusal::kNoDataEnd,
         4,
         0,
         {{V, std::nullopt, Kind::kMalformed}, {V, std::nullopt, Kind::kSwapped}}},
        {"a line of four numbers",
         "0 0 0 0 1\n100 0 0 1\n100 100 0 0 1\nx",
         ring4,
         Refusal::kNotFiveFields,
         3,
         0,
         {{V, 2, Kind::kMalformed}}},
        {"no line end before the x",
         "0 0 0 0 1\n100 0 0 0 1\n100 100 0 0 1x",
         ring4,
         Refusal::kLastLineOpen,
         2,
         0,
         {{V, 3, Kind::kMalformed}}},
        {"no line", "x", "1", Refusal::kNoVertex, 0, 0, {{V, std::nullopt, Kind::kMalformed}}},
        {"no edge",
         "0 0 0 0 1\n5 5 0 0 1\nx",
         "1 0\n0 1\n",
         Refusal::kNoEdge,
         2,
         0,
         {{M, std::nullopt, Kind::kMalformed}}},
    };
}

TEST(FigureReading, VerdictAndWarningsWithTheirLines) {
    for (const Case& c : Cases()) {
        const FigureReading reading = ReadFigureFiles(Bytes(c.vertices), Bytes(c.matrix));
        EXPECT_EQ(reading.refusal, c.refusal) << c.what;
        EXPECT_EQ(reading.vertices, c.vertexCount) << c.what;
        EXPECT_EQ(reading.edges, c.edges) << c.what;
        EXPECT_EQ(reading.warnings, c.warnings) << c.what;
    }
}

// What the reading shows is what the loader reads: the same vertex count, each full line's
// numbers in the vertices' coordinates, and the matrix entries it filled.
TEST(FigureReading, ShowsWhatTheLoaderRead) {
    for (const Case& c : Cases()) {
        if (c.refusal != Refusal::kNone) {
            continue;
        }
        const ScratchFolder folder;
        folder.Write("v.txt", c.vertices);
        folder.Write("m.txt", c.matrix);
        CFigure figure;
        ASSERT_EQ(figure.LoadFigure((folder / "v.txt").c_str(), (folder / "m.txt").c_str()), 0);
        const FigureReading reading = ReadFigureFiles(Bytes(c.vertices), Bytes(c.matrix));
        ASSERT_EQ(reading.vertices, figure.m_vertexCount) << c.what;
        ASSERT_EQ(reading.matrix.size(), static_cast<std::size_t>(figure.m_vertexCount)) << c.what;
        for (int k = 0; k < figure.m_vertexCount; ++k) {
            const std::vector<ReadField>& fields = reading.lines[k].fields;
            ASSERT_EQ(fields.size(), 5U) << c.what;
            const Point4D& v = figure.m_vertices[k];
            EXPECT_EQ((std::vector<double>{v.x, v.y, v.z, v.q, v.w}),
                      (std::vector<double>{double(fields[0].value), double(fields[1].value),
                                           double(fields[2].value), double(fields[3].value),
                                           double(fields[4].value)}))
                << c.what << " line " << k + 1;
            for (int j = 0; j < figure.m_vertexCount; ++j) {
                const char entry = reading.matrix[k][j];
                EXPECT_EQ(entry == '1' ? 1 : 0, figure.m_adjacency[k][j]) << c.what;
            }
        }
    }
}

TEST(FigureReading, FilesThatCannotBeRead) {
    const FigureBytes failed{FigureBytes::State::kReadFailed, {}, false};
    const FigureBytes none{};
    struct Row {
        FigureBytes vertices;
        FigureBytes matrix;
        Refusal refusal;
        ReadingWarning warning;
    };
    const Row rows[] = {
        {none,
         Bytes("0 1\n1 0\n"),
         Refusal::kVertexFileUnread,
         {V, std::nullopt, Kind::kUnreadable}},
        {failed,
         Bytes("0 1\n1 0\n"),
         Refusal::kVertexFileFailed,
         {V, std::nullopt, Kind::kUnreadable}},
        {Bytes(Square()), none, Refusal::kMatrixFileUnread, {M, std::nullopt, Kind::kUnreadable}},
        {Bytes(Square()), failed, Refusal::kMatrixFileFailed, {M, std::nullopt, Kind::kUnreadable}},
    };
    for (const Row& row : rows) {
        const FigureReading reading = ReadFigureFiles(row.vertices, row.matrix);
        EXPECT_EQ(reading.refusal, row.refusal);
        EXPECT_EQ(reading.warnings, std::vector<ReadingWarning>{row.warning});
    }
    const ScratchFolder folder;
    folder.Write("long.txt", std::string(kFigureReadLimit + 1, '0'));
    const FigureBytes read = ReadFigureBytes((folder / "long.txt").c_str());
    EXPECT_EQ(read.state, FigureBytes::State::kRead);
    EXPECT_EQ(read.bytes.size(), static_cast<std::size_t>(kFigureReadLimit));
    EXPECT_TRUE(read.longer);
    EXPECT_EQ(ReadFigureBytes((folder / "none.txt").c_str()).state, FigureBytes::State::kNotOpened);
    EXPECT_EQ(ReadFigureBytes(folder.Path().c_str()).state, FigureBytes::State::kNotOpened);
}

TEST(FigureReading, NoteSaysTheVerdictThenTheWarnings) {
    const std::string ring4 = MatrixFileText(Ring(4));
    struct Row {
        std::string vertices;
        std::string matrix;
        const char* note;
    };
    const Row rows[] = {
        {Square(), ring4, "прочитано: 4 вершины, 4 ребра"},
        {"\xEF\xBB\xBF" + Square(), ring4,
         "прочитано: 4 вершины, 4 ребра; файл вершин, строка 1: в начале файла метка порядка "
         "байтов (BOM), её байты входят в первое число"},
        {"0 0 0 0 1\n100 0 0 1\n100 100 0 0 1\nx", ring4,
         "не загружено: в файле вершин не по пять целых чисел в строке (строка 2)"},
        {ring4, Square(),
         "не загружено: в первых 1000 байтах файла вершин нет буквы x, которой кончаются данные; "
         "файл вершин: похоже, файлы вершин и матрицы перепутаны местами"},
        {"a 0 0 0 1\nb 0 0 0 1\nc 0 0 0 1\nd 0 0 0 1\ne 0 0 0 1\nf 0 0 0 1\nx", PlainRing(6),
         "прочитано: 6 вершин, 6 рёбер; файл вершин, строка 1: буква внутри числа (О вместо 0? l "
         "вместо 1?); файл вершин, строка 2: буква внутри числа (О вместо 0? l вместо 1?); файл "
         "вершин, строка 3: буква внутри числа (О вместо 0? l вместо 1?); файл вершин, строка 4: "
         "буква внутри числа (О вместо 0? l вместо 1?); и ещё 2 предупреждения"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReadingNote(ReadFigureFiles(Bytes(row.vertices), Bytes(row.matrix))), row.note);
    }
}

TEST(FigureReading, JsonEscapesEveryByteOutsidePrintableAscii) {
    const FigureReading reading =
        ReadFigureFiles(Bytes("\xEF\xBB\xBF\"1\\ 0 0 0 1\n0 0 0 0 1\nx"), Bytes("01\n10"));
    EXPECT_EQ(ReadingJson(reading),
              "{\"verdict\":\"read\",\"vertices\":2,\"edges\":1,\"warnings\":["
              "{\"file\":\"vertices\",\"line\":1,\"kind\":\"bom\"},"
              "{\"file\":\"vertices\",\"line\":1,\"kind\":\"malformed\"}],\"lines\":["
              "{\"line\":1,\"fields\":[{\"text\":\"\\u00ef\\u00bb\\u00bf\\u00221\\u005c\","
              "\"value\":0},{\"text\":\"0\",\"value\":0},{\"text\":\"0\",\"value\":0},"
              "{\"text\":\"0\",\"value\":0},{\"text\":\"1\",\"value\":1}]},"
              "{\"line\":2,\"fields\":[{\"text\":\"0\",\"value\":0},{\"text\":\"0\",\"value\":0},"
              "{\"text\":\"0\",\"value\":0},{\"text\":\"0\",\"value\":0},{\"text\":\"1\","
              "\"value\":1}]}],\"matrix\":[\"01\",\"10\"],\"cut\":null}");
}

}  // namespace
