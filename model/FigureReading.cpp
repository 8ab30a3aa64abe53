#include "model/FigureReading.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "figure/Figure.h"
#include "figure/FigureFile.h"
#include "figure/FigureForm.h"
#include "model/Texts.h"

namespace {

// The most vertices a matrix file holds: digits with a line end after each row, or digits with
// a separator after each.
constexpr int kPlainCapacity = kMostJoinedVertices;
constexpr int kSpacedCapacity = kMostSpacedJoinedVertices;

constexpr char kNoDigit = '-';

// A count with its noun in the form Russian gives it: 1 вершина, 2 вершины, 5 вершин.
struct NounForms {
    TextId one;
    TextId few;
    TextId many;
};
constexpr NounForms kVertexNoun{TextId::page_vertices_one, TextId::page_vertices_few,
                                TextId::page_vertices_many};
constexpr NounForms kEdgeNoun{TextId::page_edges_one, TextId::page_edges_few,
                              TextId::page_edges_many};
constexpr NounForms kWarningNoun{TextId::page_warnings_one, TextId::page_warnings_few,
                                 TextId::page_warnings_many};

std::string CountedNoun(int count, const NounForms& noun) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const TextId form = !teen && last == 1                ? noun.one
                        : !teen && last >= 2 && last <= 4 ? noun.few
                                                          : noun.many;
    return std::to_string(count) + " " + Text(form);
}

bool StartsWithByteOrderMark(const std::string& bytes) {
    static constexpr const char* kMarks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    return std::any_of(std::begin(kMarks), std::end(kMarks),
                       [&](const char* mark) { return bytes.starts_with(mark); });
}

std::size_t ByteOrderMarkLength(const std::string& bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") ? 3 : StartsWithByteOrderMark(bytes) ? 2 : 0;
}

// A letter of any alphabet: an ASCII letter or a byte of a multi-byte character.
bool IsLetterByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalpha(byte) != 0;
}

// The integer the loader makes of a field: atoi of its first kFieldCharacterLimit bytes.
int FieldValue(const std::string& text) {
    return std::atoi(text.substr(0, kFieldCharacterLimit).c_str());
}

// A field that is a plain integer once white space (a CR among it) is trimmed.
bool IsPlainInteger(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\v\f");
    if (first == std::string::npos) {
        return true;  // an empty field: the line's field count tells of it
    }
    const std::size_t last = text.find_last_not_of(" \t\r\v\f");
    std::size_t i = first + (text[first] == '+' || text[first] == '-' ? 1 : 0);
    if (i > last) {
        return false;
    }
    for (; i <= last; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return false;
        }
    }
    return true;
}

struct VertexWalk {
    std::vector<ReadLine> lines;  // the lines ended by a line end
    int openLine = 0;             // a last line with a separator but no line end, or 0
    bool openText = false;        // bytes after the last separator, lost at the x
    int fields = 0;
};

// The vertex bytes up to the x, field by field, as the loader walks them.
VertexWalk WalkVertices(const std::string& bytes, int length) {
    VertexWalk walk;
    ReadLine line{1, {}};
    std::string field;
    for (int i = 0; i < length; ++i) {
        const char c = bytes[static_cast<std::size_t>(i)];
        if (!IsSeparator(c)) {
            field += c;
            continue;
        }
        line.fields.push_back({field, FieldValue(field)});
        field.clear();
        ++walk.fields;
        if (IsLineEnd(c)) {
            walk.lines.push_back(std::move(line));
            line = ReadLine{static_cast<int>(walk.lines.size()) + 1, {}};
        }
    }
    walk.openLine = line.fields.empty() ? 0 : line.line;
    walk.openText = !field.empty();
    if (!line.fields.empty() || !field.empty()) {
        walk.lines.push_back(std::move(line));
    }
    return walk;
}

struct MatrixWalk {
    std::vector<std::string> rows;
    std::vector<std::vector<int>> lineOf;  // the file's line of each entry's digit
    std::optional<int> cutLine;
    bool cut = false;
    bool spaced = false;       // digits stand apart on their lines
    int lastByte = 0;          // one past the byte of the last digit taken
    std::vector<int> letters;  // lines with a letter before the last digit taken
};

int LineAt(const std::string& bytes, int end) {
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + end, '\n'));
}

// The matrix bytes as the loader walks them: one read position, only 0 and 1 take a place.
MatrixWalk WalkMatrix(const FigureBytes& file, int n) {
    const std::string& bytes = file.bytes;
    const int length = static_cast<int>(bytes.size());
    MatrixWalk walk;
    walk.rows.assign(static_cast<std::size_t>(n),
                     std::string(static_cast<std::size_t>(n), kNoDigit));
    walk.lineOf.assign(static_cast<std::size_t>(n),
                       std::vector<int>(static_cast<std::size_t>(n), 0));
    int position = 0;
    int line = 1;
    const auto isDigit = [&](int at) { return bytes[at] == '0' || bytes[at] == '1'; };
    for (int entry = 0; entry < n * n; ++entry) {
        while (position < length && !isDigit(position)) {
            line += bytes[position] == '\n' ? 1 : 0;
            ++position;
        }
        if (position >= length) {
            walk.cut = true;
            break;
        }
        walk.rows[entry / n][entry % n] = bytes[position];
        walk.lineOf[entry / n][entry % n] = line;
        const bool apart = position >= 2 &&
                           (bytes[position - 1] == ' ' || bytes[position - 1] == '\t') &&
                           isDigit(position - 2);
        walk.spaced = walk.spaced || apart;
        ++position;
    }
    walk.lastByte = position;
    if (walk.cut && file.longer) {
        walk.cutLine = LineAt(bytes, length);
    }
    const std::size_t skip = ByteOrderMarkLength(bytes);
    line = 1;
    for (int i = 0; i < walk.lastByte; ++i) {
        const char c = bytes[static_cast<std::size_t>(i)];
        line += c == '\n' ? 1 : 0;
        if (static_cast<std::size_t>(i) >= skip && IsLetterByte(c) && c != 'x' &&
            (walk.letters.empty() || walk.letters.back() != line)) {
            walk.letters.push_back(line);
        }
    }
    return walk;
}

int CountEdges(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    int edges = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            edges += rows[i][j] == '1' || rows[j][i] == '1' ? 1 : 0;
        }
    }
    return edges;
}

class Warnings {
public:
    void Add(ReadingFile file, std::optional<int> line, WarningKind kind) {
        const ReadingWarning warning{file, line, kind};
        if (std::find(m_list.begin(), m_list.end(), warning) == m_list.end()) {
            m_list.push_back(warning);
        }
    }
    // Vertex file first, then by line, a whole file's warning first.
    std::vector<ReadingWarning> Sorted() {
        std::stable_sort(m_list.begin(), m_list.end(), [](const auto& a, const auto& b) {
            return std::pair(a.file, a.line.value_or(0)) < std::pair(b.file, b.line.value_or(0));
        });
        return m_list;
    }

private:
    std::vector<ReadingWarning> m_list;
};

void WarnOfFields(const VertexWalk& walk, bool bom, Warnings& warnings) {
    for (const ReadLine& line : walk.lines) {
        for (std::size_t f = 0; f < line.fields.size(); ++f) {
            std::string text = line.fields[f].text;
            if (bom && line.line == 1 && f == 0) {
                text.erase(0, ByteOrderMarkLength(text));
            }
            if (std::any_of(text.begin(), text.end(), IsLetterByte)) {
                warnings.Add(ReadingFile::kVertices, line.line, WarningKind::kLetter);
            } else if (!IsPlainInteger(text)) {
                warnings.Add(ReadingFile::kVertices, line.line, WarningKind::kMalformed);
            }
        }
        if (line.fields.size() != kFieldsPerVertex) {
            warnings.Add(ReadingFile::kVertices, line.line, WarningKind::kMalformed);
        }
    }
    if (walk.openText) {  // a number lost at the x
        warnings.Add(ReadingFile::kVertices, walk.lines.back().line, WarningKind::kMalformed);
    }
}

// Why the vertex file's layout gives no figure, and the line at fault.
Refusal VertexRefusal(const VertexWalk& walk, bool hasEnd, int n, std::optional<int>& line) {
    if (!hasEnd) {
        return Refusal::kNoDataEnd;
    }
    if (n == 0) {
        return Refusal::kNoVertex;
    }
    if (walk.fields == kFieldsPerVertex * n) {
        return Refusal::kNone;
    }
    for (const ReadLine& l : walk.lines) {
        if (l.line != walk.openLine && l.fields.size() != kFieldsPerVertex) {
            line = l.line;
            return Refusal::kNotFiveFields;
        }
    }
    line = walk.openLine;
    return Refusal::kLastLineOpen;
}

bool LooksLikeVertexFile(const FigureBytes& file) {
    const VertexForm form = VertexFormOf(file.bytes.data(), static_cast<int>(file.bytes.size()));
    return file.state == FigureBytes::State::kRead && form.lines > 0 && form.IsWellFormed();
}

Refusal Unread(const FigureBytes& file, Refusal notOpened, Refusal failed) {
    switch (file.state) {
        case FigureBytes::State::kRead:
            return Refusal::kNone;
        case FigureBytes::State::kNotOpened:
            return notOpened;
        case FigureBytes::State::kReadFailed:
            return failed;
    }
    return notOpened;
}

void ReadMatrixPart(const FigureBytes& matrix, FigureReading& reading, Warnings& warnings) {
    const int n = reading.vertices;
    MatrixWalk walk = WalkMatrix(matrix, n);
    if (StartsWithByteOrderMark(matrix.bytes)) {
        warnings.Add(ReadingFile::kMatrix, 1, WarningKind::kBom);
    }
    for (const int line : walk.letters) {
        warnings.Add(ReadingFile::kMatrix, line, WarningKind::kLetter);
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (walk.rows[i][j] == '1' && walk.rows[j][i] != '1') {
                warnings.Add(ReadingFile::kMatrix, walk.lineOf[i][j], WarningKind::kAsymmetric);
            }
        }
    }
    if (walk.cut) {
        warnings.Add(ReadingFile::kMatrix, walk.cutLine, WarningKind::kCut);
    }
    const int capacity = walk.spaced ? kSpacedCapacity : kPlainCapacity;
    if (n > capacity) {
        warnings.Add(ReadingFile::kVertices, capacity + 1, WarningKind::kTooMany);
    }
    reading.edges = CountEdges(walk.rows);
    reading.cutLine = walk.cutLine;
    reading.matrix = std::move(walk.rows);
}

}  // namespace

FigureBytes ReadFigureBytes(const char* path) {
    FigureBytes read;
    FigureFile file;
    if (path == nullptr || !file.Open(path)) {
        return read;
    }
    read.bytes.resize(kFigureReadLimit);
    const int count = file.Read(read.bytes.data(), kFigureReadLimit);
    char more = 0;
    read.longer = count == kFigureReadLimit && file.Read(&more, 1) == 1;
    file.Close();
    read.state = count < 0 ? FigureBytes::State::kReadFailed : FigureBytes::State::kRead;
    read.bytes.resize(static_cast<std::size_t>(std::max(count, 0)));
    return read;
}

FigureReading ReadFigureFiles(const FigureBytes& vertices, const FigureBytes& matrix) {
    FigureReading reading;
    Warnings warnings;
    reading.refusal = Unread(vertices, Refusal::kVertexFileUnread, Refusal::kVertexFileFailed);
    if (reading.refusal != Refusal::kNone) {
        warnings.Add(ReadingFile::kVertices, std::nullopt, WarningKind::kUnreadable);
        reading.warnings = warnings.Sorted();
        return reading;
    }
    const int size = static_cast<int>(vertices.bytes.size());
    const int length = DataLength(vertices.bytes.data(), size);
    const VertexWalk walk = WalkVertices(vertices.bytes, length);
    reading.vertices = static_cast<int>(
        std::count_if(vertices.bytes.begin(), vertices.bytes.begin() + length, IsLineEnd));
    const bool bom = StartsWithByteOrderMark(vertices.bytes);
    if (bom) {
        warnings.Add(ReadingFile::kVertices, 1, WarningKind::kBom);
    }
    reading.lines = walk.lines;
    std::optional<int> layoutLine;
    const Refusal layout = VertexRefusal(walk, length < size, reading.vertices, layoutLine);
    if (layout == Refusal::kNone) {  // a file of no figure's layout: its refusal says enough
        WarnOfFields(walk, bom, warnings);
    }

    reading.refusal = Unread(matrix, Refusal::kMatrixFileUnread, Refusal::kMatrixFileFailed);
    if (reading.refusal != Refusal::kNone) {
        warnings.Add(ReadingFile::kMatrix, std::nullopt, WarningKind::kUnreadable);
    } else {
        reading.refusal = layout;
        reading.refusalLine = layoutLine;
        if (reading.refusal != Refusal::kNone) {
            warnings.Add(ReadingFile::kVertices, reading.refusalLine, WarningKind::kMalformed);
            if (LooksLikeVertexFile(matrix)) {
                warnings.Add(ReadingFile::kVertices, std::nullopt, WarningKind::kSwapped);
            }
        }
        if (reading.refusal == Refusal::kNone) {
            ReadMatrixPart(matrix, reading, warnings);
        }
        if (reading.refusal == Refusal::kNone && reading.edges == 0) {
            reading.refusal = Refusal::kNoEdge;
            warnings.Add(ReadingFile::kMatrix, std::nullopt, WarningKind::kMalformed);
        }
    }
    reading.warnings = warnings.Sorted();
    return reading;
}

namespace {

struct WarningName {
    WarningKind kind;
    const char* name;  // in the JSON
    TextId text;       // in the note
};

constexpr WarningName kWarningNames[] = {
    {WarningKind::kBom, "bom", TextId::page_warning_bom},
    {WarningKind::kLetter, "letter", TextId::page_warning_letter},
    {WarningKind::kAsymmetric, "asymmetric", TextId::page_warning_asymmetric},
    {WarningKind::kCut, "cut", TextId::page_warning_cut},
    {WarningKind::kTooMany, "too-many", TextId::page_warning_too_many},
    {WarningKind::kSwapped, "swapped", TextId::page_warning_swapped},
    {WarningKind::kUnreadable, "unreadable", TextId::page_warning_unreadable},
    {WarningKind::kMalformed, "malformed", TextId::page_warning_malformed},
};

const WarningName& NameOf(WarningKind kind) {
    for (const WarningName& row : kWarningNames) {
        if (row.kind == kind) {
            return row;
        }
    }
    return kWarningNames[0];
}

struct RefusalText {
    Refusal refusal;
    TextId text;
};

constexpr RefusalText kRefusalTexts[] = {
    {Refusal::kVertexFileUnread, TextId::page_refusal_vertex_file},
    {Refusal::kVertexFileFailed, TextId::page_refusal_vertex_failed},
    {Refusal::kMatrixFileUnread, TextId::page_refusal_matrix_file},
    {Refusal::kMatrixFileFailed, TextId::page_refusal_matrix_failed},
    {Refusal::kNoDataEnd, TextId::page_refusal_no_end},
    {Refusal::kNotFiveFields, TextId::page_refusal_not_five},
    {Refusal::kLastLineOpen, TextId::page_refusal_last_line_open},
    {Refusal::kNoVertex, TextId::page_refusal_no_vertex},
    {Refusal::kNoEdge, TextId::page_refusal_no_edge},
};

const char* RefusalTextOf(Refusal refusal) {
    for (const RefusalText& row : kRefusalTexts) {
        if (row.refusal == refusal) {
            return Text(row.text);
        }
    }
    return "";
}

constexpr TextId kFileNames[] = {TextId::page_warning_vertices,
                                 TextId::page_warning_matrix};  // by ReadingFile
constexpr const char* kFileKeys[] = {"vertices", "matrix"};
constexpr std::size_t kNoteWarnings = 4;  // the note names this many; the reading holds them all

std::string WarningText(const ReadingWarning& w) {
    std::string where = Text(kFileNames[static_cast<int>(w.file)]);
    if (w.line) {
        where += Text(TextId::page_warning_line) + std::to_string(*w.line);
    }
    return where + ": " + Text(NameOf(w.kind).text);
}

// Whether the note's first words already say this warning.
bool RestatesRefusal(const FigureReading& reading, const ReadingWarning& w) {
    return !reading.Read() &&
           (w.kind == WarningKind::kUnreadable ||
            (w.kind == WarningKind::kMalformed && w.line == reading.refusalLine));
}

void AppendJsonString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    out += '"';
}

std::string JsonLine(const std::optional<int>& line) {
    return line ? std::to_string(*line) : "null";
}

}  // namespace

const char* WarningKindName(WarningKind kind) {
    return NameOf(kind).name;
}

int EdgeCount(const CFigure& figure) {
    if (figure.m_adjacency == nullptr) {
        return 0;
    }
    int edges = 0;
    for (int i = 0; i < figure.m_vertexCount; ++i) {
        for (int j = i + 1; j < figure.m_vertexCount; ++j) {
            edges += figure.m_adjacency[i][j] != 0 || figure.m_adjacency[j][i] != 0 ? 1 : 0;
        }
    }
    return edges;
}

std::string CountsNote(int vertices, int edges) {
    return Text(TextId::page_read) + CountedNoun(vertices, kVertexNoun) + ", " +
           CountedNoun(edges, kEdgeNoun);
}

std::string ReadingNote(const FigureReading& reading) {
    std::string note = reading.Read() ? CountsNote(reading.vertices, reading.edges)
                                      : Text(TextId::page_not_loaded) +
                                            std::string(RefusalTextOf(reading.refusal));
    if (!reading.Read() && reading.refusalLine) {
        note += Text(TextId::page_refusal_line) + std::to_string(*reading.refusalLine) +
                Text(TextId::page_refusal_line_end);
    }
    std::size_t named = 0;
    std::size_t left = 0;
    for (const ReadingWarning& w : reading.warnings) {
        if (RestatesRefusal(reading, w)) {
            continue;
        }
        if (named == kNoteWarnings) {
            ++left;
            continue;
        }
        note += "; " + WarningText(w);
        ++named;
    }
    if (left > 0) {
        note += "; " + (Text(TextId::page_warning_more) +
                        CountedNoun(static_cast<int>(left), kWarningNoun));
    }
    return note;
}

std::string ReadingJson(const FigureReading& reading) {
    std::string out = std::string("{\"verdict\":\"") + (reading.Read() ? "read" : "refused") +
                      "\",\"vertices\":" + std::to_string(reading.vertices) +
                      ",\"edges\":" + std::to_string(reading.edges) + ",\"warnings\":[";
    for (std::size_t i = 0; i < reading.warnings.size(); ++i) {
        const ReadingWarning& w = reading.warnings[i];
        out += std::string(i ? "," : "") + "{\"file\":\"" + kFileKeys[static_cast<int>(w.file)] +
               "\",\"line\":" + JsonLine(w.line) + ",\"kind\":\"" + WarningKindName(w.kind) + "\"}";
    }
    out += "],\"lines\":[";
    for (std::size_t i = 0; i < reading.lines.size(); ++i) {
        const ReadLine& line = reading.lines[i];
        out +=
            std::string(i ? "," : "") + "{\"line\":" + std::to_string(line.line) + ",\"fields\":[";
        for (std::size_t f = 0; f < line.fields.size(); ++f) {
            out += f ? ",{\"text\":" : "{\"text\":";
            AppendJsonString(out, line.fields[f].text);
            out += ",\"value\":" + std::to_string(line.fields[f].value) + "}";
        }
        out += "]}";
    }
    out += "],\"matrix\":[";
    for (std::size_t i = 0; i < reading.matrix.size(); ++i) {
        out += i ? "," : "";
        AppendJsonString(out, reading.matrix[i]);
    }
    return out + "],\"cut\":" + JsonLine(reading.cutLine) + "}";
}
