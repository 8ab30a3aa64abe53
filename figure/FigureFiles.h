#pragma once

#include <array>

// The two file names of a figure, each in a fixed zero-terminated field of 30 characters.
struct FigureFileNames {
    char vertexFile[30];
    char matrixFile[30];
};

// The slot that the "гиперкуб" command loads, and its entry in kFigureFiles.
inline constexpr int kHypercubeSlot = 1;

// The figure files by slot index, relative to the working directory. Entry 1 is the hypercube;
// entry 0 (the 4-simplex) is shipped but no command loads it.
inline constexpr std::array<FigureFileNames, 2> kFigureFiles{{
    {"Figures\\Figure1.txt", "Figures\\Figure1m.txt"},
    {"Figures\\Figure2.txt", "Figures\\Figure2m.txt"},
}};
