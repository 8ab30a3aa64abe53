#pragma once

// What one frame shows: the current figure projected as the window's paint projects it, the
// picture's lines and the four status texts.
#include "figure/Figure.h"
#include "model/KindChoice.h"
#include "model/StatusTexts.h"
#include "projection/LineRecorder.h"

struct FrameContents {
    LineRecorder drawing;  // the lines, in the order the figure draws them
    StatusTextRow texts;
};

// The frame the current figure would show under another pair of kinds, with the kinds as their
// menu items chose them and the two projected arrays its lines were drawn from.
struct PairFrame {
    ProjectionPair kinds;
    FrameContents contents;
    Projection projection;
};

// The lines that `figure` shows under `kinds` (the codes used as they are) and the projection
// they come from, made on copies: the slot keeps every bit. No lines and no projection for a
// figure without vertices or matrix; the texts are left empty.
PairFrame FigureUnder(const CFigure& figure, ProjectionPair kinds);
