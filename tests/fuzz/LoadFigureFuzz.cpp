// Fuzz target of the figure loader. One input is a vertex file and a matrix file, split at the
// first 0xFF byte; an input without 0xFF has no matrix file at all. Both are written into a
// private temporary folder and loaded into a new slot, which is then drawn with every pair of
// projection kinds (and a code outside each table) into a counting surface and measured with
// GetScreenExtent. Any sanitizer report or broken invariant ends the run.
//
// A matrix file of the bytes read fills at most kMostJoinedVertices rows, but a vertex file of
// line ends alone gives up to kFigureReadLimit vertices, whose matrix scan (a million entries,
// column by column) costs a hundred times a whole figure's drawing. Such slots run every projection
// step and the extent, and skip the scan, which has no branch that depends on n.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "figure/Figure.h"
#include "figure/FigureForm.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"

namespace {

std::filesystem::path g_folder;
std::string g_vertexName;
std::string g_matrixName;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken invariant: %s\n", what);
        std::abort();
    }
}

void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    Require(file != nullptr, "the fuzz folder is writable");
    Require(std::fwrite(data, 1, size, file) == size, "the whole input is written");
    std::fclose(file);
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

// The kind codes to draw with: every row of the table and one code that selects no step.
std::vector<int> CodesOf(std::span<const ProjectionKind> kinds) {
    std::vector<int> codes{0};
    for (const ProjectionKind& kind : kinds) {
        codes.push_back(kind.code);
    }
    return codes;
}

constexpr int kLargestDrawnFigure = kMostJoinedVertices;

void ProjectWithEveryKind(CFigure& figure) {
    for (const ProjectionKind& kind : Proj3DKinds()) {
        figure.Project3D(kind.project, kind.args);
    }
    for (const ProjectionKind& kind : Proj2DKinds()) {
        figure.Project2D(kind.project, kind.args);
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    Require(figure.GetScreenExtent(minX, maxX, minY, maxY) == 1, "the extent returns 1");
}

void DrawWithEveryKindPair(CFigure& figure) {
    static const std::vector<int> codes3D = CodesOf(Proj3DKinds());
    static const std::vector<int> codes2D = CodesOf(Proj2DKinds());
    for (int code3D : codes3D) {
        for (int code2D : codes2D) {
            figure.m_proj3DKind = code3D;
            figure.m_proj2DKind = code2D;
            LineRecorder lines;
            Require(figure.DrawFigure(lines) == 0, "a loaded slot draws");
            Require(std::cmp_equal(lines.Lines().size(), figure.m_edgeCount),
                    "one line per 1 in the matrix");
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            Require(figure.GetScreenExtent(minX, maxX, minY, maxY) == 1, "the extent returns 1");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/quadrel-fuzz-XXXXXX";
    Require(mkdtemp(pattern) != nullptr, "a temporary folder can be made");
    g_folder = pattern;
    g_vertexName = (g_folder / "vertices.txt").string();
    g_matrixName = (g_folder / "matrix.txt").string();
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const void* split = std::memchr(data, 0xFF, size);
    const std::size_t vertexSize =
        split ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(split) - data) : size;
    WriteFile(g_vertexName, data, vertexSize);
    if (split) {
        WriteFile(g_matrixName, data + vertexSize + 1, size - vertexSize - 1);
    } else {
        std::remove(g_matrixName.c_str());
    }

    CFigure figure;
    const int result = figure.LoadFigure(g_vertexName.c_str(), g_matrixName.c_str());
    Require(result == (split ? 0 : 2), "0 with a matrix file, 2 without");
    Require(figure.m_vertexCount >= 0 && figure.m_vertexCount <= kFigureReadLimit,
            "n within the read");
    Require(figure.m_edgeCount >= 0 &&
                figure.m_edgeCount <= figure.m_vertexCount * figure.m_vertexCount,
            "no more edges than matrix entries");
    if (figure.m_vertexCount <= kLargestDrawnFigure) {
        DrawWithEveryKindPair(figure);
    } else {
        ProjectWithEveryKind(figure);
    }
    return 0;
}
