#pragma once

// The picture that the tests hold the programs' pictures against: a figure's present state
// projected afresh on copies (the figure does not change), its lines painted as the window paints
// a frame at device pixel ratio 1.
#include <QImage>

#include "figure/Figure.h"
#include "projection/LineRecorder.h"
#include "qtpaint/PainterSurface.h"

inline QImage FigurePicture(const CFigure& figure, int width, int height) {
    LineRecorder drawing;
    const Projection drawn = figure.Projected(figure.m_proj3DKind, figure.m_proj2DKind);
    figure.DrawEdges(drawing, drawn.proj2D.data());
    return PaintPicture(drawing, width, height);
}
