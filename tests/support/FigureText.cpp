/*
 * Turns tables of integers into the text of figure files; RingMatrix makes a square table that
 * MatrixFileText can print.
 */
#include "FigureText.h"

std::string VertexFileText(const std::vector<std::vector<int>>& vertices) {
    std::string text;
    for (const std::vector<int>& vertex : vertices) {
        for (std::size_t i = 0; i < vertex.size(); ++i) {
            text += (i == 0 ? "" : " ") + std::to_string(vertex[i]);
        }
        text += '\n';
    }
    return text + 'x';
}

std::string MatrixFileText(const std::vector<std::vector<int>>& rows) {
    std::string text;
    for (const std::vector<int>& row : rows) {
        for (int value : row) {
            text += std::to_string(value) + ' ';
        }
        text += '\n';
    }
    return text;
}

std::vector<std::vector<int>> RingMatrix(int vertexCount) {
    std::vector<std::vector<int>> rows(vertexCount, std::vector<int>(vertexCount, 0));
    for (int i = 0; i < vertexCount; ++i) {
        // The remainder closes the ring: with 4 vertices, row 3 gets its 1 in column 0. Each row
        // holds a single 1.
        rows[i][(i + 1) % vertexCount] = 1;
    }
    return rows;
}
