#pragma once

// The figures a front end offers to choose from (the page's chooser): the hypercube and the
// regular polytopes, as paths relative to the working directory, and the name the figure pane
// gives each. Which of them is shown is the model's (CViewerModel::ShownFigure).
#include <span>

#include "model/Texts.h"

struct FigureChoice {
    TextId label;
    const char* vertexFile;
    const char* matrixFile;
    TextId shownName;
};

std::span<const FigureChoice> FigureChoices();

// The figure shown when it is none of the choices: a pair of the user's own files.
inline constexpr int kOwnFiles = -1;
// The name the figure pane gives a pair of the user's own files.
inline constexpr TextId kOwnFilesName = TextId::page_own_files;

// The choice whose files these are, or kOwnFiles.
int ChoiceOf(const char* vertexFile, const char* matrixFile);
// The name the figure pane gives choice `choice` (kOwnFilesName for any other).
TextId ShownNameOf(int choice);
