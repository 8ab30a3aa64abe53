#pragma once

// What a pair of figure files says when read as the loader reads them: each vertex line's
// numbers, the matrix as the loader fills it (with the place where its bytes ran out), whether a
// front end that refuses a pair without a figure would take this one, and the warnings a student
// needs, each with its file and line. The loader itself is not involved: the reading works on the
// same bytes, by the same rules (figure/FigureForm.h), and never changes a figure.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFigure;

// The first bytes of one figure file, as many as the loader reads, and whether there were more.
struct FigureBytes {
    enum class State { kRead, kNotOpened, kReadFailed };
    State state = State::kNotOpened;
    std::string bytes;    // at most kFigureReadLimit
    bool longer = false;  // the file goes on past them
};

// The file's first bytes through the figure slot's own file access (figure/FigureFile.h).
FigureBytes ReadFigureBytes(const char* path);

enum class ReadingFile { kVertices, kMatrix };

enum class WarningKind {
    kBom,         // a byte-order mark at the start: its bytes join the first field
    kLetter,      // a letter inside a number (O for 0, l for 1): the loader stops or skips there
    kAsymmetric,  // an entry [i][j] without its [j][i]: a one-way edge
    kCut,         // fewer digits 0 and 1 than vertices squared within the bytes the loader reads
    kTooMany,     // more vertices than the matrix's 1000 bytes can hold
    kSwapped,     // the vertex file reads as a matrix file and the matrix file as a vertex file
    kUnreadable,  // the file could not be opened or read
    kMalformed,  // the vertex file breaks its layout (the pair's refusal), or a field is no integer
};

struct ReadingWarning {
    ReadingFile file;
    std::optional<int> line;  // 1-based; none for a warning about the whole file
    WarningKind kind;
    bool operator==(const ReadingWarning&) const = default;
};

// Why a pair gives no figure that a front end can show; kNone for a pair that it takes.
enum class Refusal {
    kNone,
    kVertexFileUnread,  // no vertex file, or one that cannot be opened
    kVertexFileFailed,  // a vertex file that was picked but could not be read
    kMatrixFileUnread,
    kMatrixFileFailed,
    kNoDataEnd,      // no x within the bytes read
    kNoVertex,       // no line end before the x
    kNotFiveFields,  // a line of other than five fields
    kLastLineOpen,   // the last numbers run into the x with no line end
    kNoEdge,         // no 1 between two different vertices
};

// One field of a vertex line: its bytes and the integer the loader makes of them.
struct ReadField {
    std::string text;
    int value = 0;
};

struct ReadLine {
    int line = 0;  // 1-based
    std::vector<ReadField> fields;
};

struct FigureReading {
    Refusal refusal = Refusal::kNone;
    std::optional<int> refusalLine;  // the vertex file's line at fault, where there is one
    int vertices = 0;
    int edges = 0;  // pairs of different vertices with a 1 between them either way
    std::vector<ReadLine> lines;
    // Row i of the matrix as the loader fills it: '0' or '1' for each entry a digit reached, '-'
    // for each entry left 0 because the digits ran out.
    std::vector<std::string> matrix;
    // Where the matrix's digits ran out: the matrix file's line at the loader's byte limit (none
    // when the file was shorter than the limit); set only when some entry is '-'.
    std::optional<int> cutLine;
    std::vector<ReadingWarning> warnings;  // vertex file first, each file's in line order

    bool Read() const { return refusal == Refusal::kNone; }
};

FigureReading ReadFigureFiles(const FigureBytes& vertices, const FigureBytes& matrix);

// The edges of a loaded figure: pairs of different vertices with a 1 between them either way.
int EdgeCount(const CFigure& figure);
// "прочитано: 16 вершин, 32 ребра" (UTF-8).
std::string CountsNote(int vertices, int edges);
// The kind's name in the reading's JSON ("bom", "too-many", ...).
const char* WarningKindName(WarningKind kind);
// The reading in Russian, as a note beside the files (UTF-8): "прочитано: 16 вершин, 32 ребра"
// or "не загружено: " and why, then each warning with its file and line.
std::string ReadingNote(const FigureReading& reading);
// The reading as JSON: {verdict, vertices, edges, warnings: [{file, line, kind}], lines:
// [{line, fields: [{text, value}]}], matrix: [row], cut: line | null}; bytes outside printable
// ASCII in a field's text are written as \u00XX.
std::string ReadingJson(const FigureReading& reading);
