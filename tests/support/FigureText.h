#pragma once

// The text of figure files, for tests and benchmarks that lay out figures of their own.
#include <string>
#include <vector>

// A vertex file: each vertex's values (x y z q w) on a line, separated by one space, and the
// closing x.
std::string VertexFileText(const std::vector<std::vector<int>>& vertices);
// A matrix file: each row's entries followed by one space, a line a row.
std::string MatrixFileText(const std::vector<std::vector<int>>& rows);
// The matrix of a ring: vertex i joined to vertex i + 1, the last to the first.
std::vector<std::vector<int>> RingMatrix(int vertexCount);
