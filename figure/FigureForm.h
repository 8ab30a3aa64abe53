#pragma once

// The vertex file's form as the loader reads it: what separates fields, what ends a line, where
// the data ends. LoadFigure reads by these rules; VertexFormOf tells whether a file keeps to
// the well-formed layout (one line of five fields per vertex, then the letter x).
#include <cstring>

// Bytes of a figure file that the loader reads; the rest is never looked at.
inline constexpr int kFigureReadLimit = 1000;

// The largest vertex count whose n x n matrix fits the bytes the loader reads, each entry taking
// bytesPerDigit bytes and each row bytesPerRow more.
constexpr int MatrixCapacity(int bytesPerDigit, int bytesPerRow) {
    int n = 0;
    while ((n + 1) * (n + 1) * bytesPerDigit + (n + 1) * bytesPerRow <= kFigureReadLimit) {
        ++n;
    }
    return n;
}
// The largest figure a matrix file can join: one digit per entry and a line end after each row.
inline constexpr int kMostJoinedVertices = MatrixCapacity(1, 1);
// The largest figure a matrix file joins when a separator follows each digit.
inline constexpr int kMostSpacedJoinedVertices = MatrixCapacity(2, 0);
inline constexpr int kFieldsPerVertex = 5;
// Characters of a vertex field that count; the rest are dropped.
inline constexpr int kFieldCharacterLimit = 9;
// The byte that ends a vertex file's data.
inline constexpr char kVertexDataEnd = 'x';

inline bool IsLineEnd(char c) {
    return c == '\n' || c == '\0';
}
inline bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || IsLineEnd(c);
}

// The vertex data: the bytes read, up to the first x (or to the end of what was read).
inline int DataLength(const char* buffer, int bytesRead) {
    const void* mark = std::memchr(buffer, kVertexDataEnd, static_cast<std::size_t>(bytesRead));
    return mark ? static_cast<int>(static_cast<const char*>(mark) - buffer) : bytesRead;
}

// What the loader finds in the first bytes of a vertex file.
struct VertexForm {
    bool hasEnd = false;  // the x that ends the data lies within the bytes read
    int lines = 0;        // line ends before it: the vertex count
    int fields = 0;       // separators before it: each ends one field
    bool IsWellFormed() const { return hasEnd && fields == kFieldsPerVertex * lines; }
};

inline VertexForm VertexFormOf(const char* bytes, int bytesRead) {
    VertexForm form;
    const int length = DataLength(bytes, bytesRead);
    form.hasEnd = length < bytesRead;
    for (int i = 0; i < length; ++i) {
        form.lines += IsLineEnd(bytes[i]) ? 1 : 0;
        form.fields += IsSeparator(bytes[i]) ? 1 : 0;
    }
    return form;
}
