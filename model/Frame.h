#pragma once

// The life of a frame: a step keeps the projection that it computed for its repaint rectangle,
// and the next frame commits it to the figure once, as the window's paint would have projected
// it, then hands the front end the picture's lines and the four status texts.
#include <vector>

#include "figure/Figure.h"
#include "model/StatusTexts.h"
#include "projection/LineRecorder.h"

// What one frame shows.
struct FrameContents {
    LineRecorder drawing;  // the lines, in the order the figure draws them
    StatusTextRow texts;
};

// A projection of a figure together with everything it was computed from, so that it is used
// only while the figure is exactly as it was then (any change in a bit, by the model, a front
// end or a test, makes the figure be projected anew).
class KeptProjection {
public:
    // Projects `figure` with its present kinds on copies, and keeps that.
    void Keep(const CFigure& figure);
    void Drop() { m_figure = nullptr; }
    // The kept projection when `figure` is the one it was made of, unchanged; else null.
    const Projection* For(const CFigure& figure) const;

private:
    const CFigure* m_figure = nullptr;
    const Point4D* m_vertexArray = nullptr;
    std::vector<Point4D> m_model;  // the vertices, the centre, then the two projected arrays
    int m_proj3DKind = 0;
    int m_proj2DKind = 0;
    Projection m_projection;
};
