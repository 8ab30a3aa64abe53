#include <cstdlib>
#include <cstring>

#include "figure/Figure.h"
#include "figure/FigureForm.h"

namespace {

constexpr int kReadBufferSize = kFigureReadLimit;

int CountLineEnds(const char* data, int length) {
    int count = 0;
    for (int i = 0; i < length; ++i) {
        count += IsLineEnd(data[i]) ? 1 : 0;
    }
    return count;
}

double& Coordinate(Point4D& point, int field) {
    double* const fields[kFieldsPerVertex] = {&point.x, &point.y, &point.z, &point.q, &point.w};
    return *fields[field];
}

// Reads up to kReadBufferSize bytes of a file into `buffer`; -1 when it cannot be read.
int ReadFile(FigureFile& file, const char* name, char* buffer) {
    if (!file.Open(name)) {
        return -1;
    }
    const int bytesRead = file.Read(buffer, kReadBufferSize);
    file.Close();
    return bytesRead;
}

// The vertex walk: fields are taken five at a time across line ends; a line end only counts a
// vertex. Fields beyond 5 x n have no vertex to go to.
void ReadVertices(const char* data, int length, Point4D* vertices, int n) {
    char number[kFieldCharacterLimit + 1] = {};
    int numberLength = 0;
    int field = 0;
    int vertex = 0;
    for (int i = 0; i < length; ++i) {
        const char c = data[i];
        if (!IsSeparator(c)) {
            if (numberLength < kFieldCharacterLimit) {
                number[numberLength++] = c;
            }
            continue;
        }
        if (vertex < n) {
            Coordinate(vertices[vertex], field) = std::atoi(number);
        }
        if (field == kFieldsPerVertex - 1) {
            ++vertex;
            field = 0;
        } else {
            ++field;
        }
        std::memset(number, 0, sizeof number);
        numberLength = 0;
    }
}

// The matrix walk: one read position for the whole matrix; only the digits 0 and 1 take a
// place. Entries that no digit reaches stay 0. Returns the number of 1 entries.
int ReadMatrix(const char* data, int length, std::int32_t* const* adjacency, int n) {
    int ones = 0;
    int position = 0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            while (position < length && data[position] != '0' && data[position] != '1') {
                ++position;
            }
            if (position >= length) {
                break;
            }
            const int digit = data[position] - '0';
            adjacency[row][column] = digit;
            ones += digit;
            ++position;
        }
    }
    return ones;
}

}  // namespace

int CFigure::LoadFigure(const char* vertexFileName, const char* matrixFileName) {
    if (vertexFileName == nullptr || matrixFileName == nullptr) {
        return 1;
    }
    char buffer[kReadBufferSize] = {};
    const int vertexBytes = ReadFile(m_file, vertexFileName, buffer);
    if (vertexBytes < 0) {
        return 1;
    }
    const int dataLength = DataLength(buffer, vertexBytes);
    const int n = CountLineEnds(buffer, dataLength);
    if (!AllocateArrays(n)) {
        return 1;
    }
    ReadVertices(buffer, dataLength, m_vertices, n);
    std::memcpy(m_proj2D, m_vertices, sizeof(Point4D) * static_cast<std::size_t>(n));
    std::memcpy(m_proj3D, m_vertices, sizeof(Point4D) * static_cast<std::size_t>(n));

    std::memset(buffer, 0, sizeof buffer);
    const int matrixBytes = ReadFile(m_file, matrixFileName, buffer);
    if (matrixBytes < 0) {
        return 2;
    }
    m_edgeCount += ReadMatrix(buffer, matrixBytes, m_adjacency, n);

    ComputeCenter();
    m_lastAction = kActionLoaded;
    return 0;
}
