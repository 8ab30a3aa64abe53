#pragma once

// The usual cure for the vanishing plane of a central projection, which the program itself does
// not apply: each edge is clipped at W' = epsilon before the division, so that no end reaches
// infinity or the far side of the eye. The page draws a picture with it beside the program's.
#include <vector>

#include "projection/LineRecorder.h"

class CFigure;

// The epsilon of the page's picture: W' = 0.05, twenty times the figure's own size at the plane.
inline constexpr double kPageClipEpsilon = 0.05;

// The lines of a drawing clipped at the vanishing plane, and what the clipping did to them.
struct ClippedDrawing {
    std::vector<PixelLine> lines;  // in the drawing's order; a dropped edge leaves no line
    int kept = 0;                  // both ends in front (W' >= epsilon): the program's own line
    int cut = 0;                   // one end behind: drawn up to the point where W' = epsilon
    int dropped = 0;               // both ends behind
};

// The figure as DrawFigure draws it with the kinds proj3DKind and proj2DKind, each edge clipped
// at W' = epsilon of the first step (a central kind; the second step must not be one); the
// figure does not change. No lines for a kind outside its table or a figure without a matrix.
ClippedDrawing ClipAtVanishingPlane(const CFigure& figure, int proj3DKind, int proj2DKind,
                                    double epsilon);
