#include "model/FigureChoices.h"

#include "figure/FigureFile.h"
#include "figure/FigureFiles.h"
#include "model/StatusTexts.h"

namespace {

constexpr FigureChoice kFigureChoices[] = {
    {TextId::menu_file_hypercube, kFigureFiles[kHypercubeSlot].vertexFile,
     kFigureFiles[kHypercubeSlot].matrixFile, kHypercubeName},
    {TextId::figure_cell_5, "Figures/polytopes/5-cell.txt", "Figures/polytopes/5-cellm.txt",
     TextId::figure_cell_5},
    {TextId::figure_cell_8, "Figures/polytopes/8-cell.txt", "Figures/polytopes/8-cellm.txt",
     TextId::figure_cell_8},
    {TextId::figure_cell_16, "Figures/polytopes/16-cell.txt", "Figures/polytopes/16-cellm.txt",
     TextId::figure_cell_16},
    {TextId::figure_cell_24, "Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt",
     TextId::figure_cell_24},
};

}  // namespace

std::span<const FigureChoice> FigureChoices() {
    return kFigureChoices;
}

int ChoiceOf(const char* vertexFile, const char* matrixFile) {
    const std::span<const FigureChoice> choices = FigureChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (FigurePath(choices[i].vertexFile) == FigurePath(vertexFile) &&
            FigurePath(choices[i].matrixFile) == FigurePath(matrixFile)) {
            return static_cast<int>(i);
        }
    }
    return kOwnFiles;
}

TextId ShownNameOf(int choice) {
    const std::span<const FigureChoice> choices = FigureChoices();
    return choice >= 0 && choice < static_cast<int>(choices.size()) ? choices[choice].shownName
                                                                    : kOwnFilesName;
}
