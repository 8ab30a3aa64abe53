#pragma once

// A figure in the state the viewer would show it: loaded, moved into view, driven by keys and
// scenario ticks, with two projection kinds selected.
#include <string>
#include <vector>

#include "figure/Figure.h"
#include "model/ViewerModel.h"

struct SceneDescription {
    std::string vertexFile;
    std::string matrixFile;
    std::vector<int> keys;  // virtual-key codes, applied in order after the start-up move
    int scenarioTicks = 0;  // scenario ticks after the keys, the counter starting at 0
    int proj3DKind = 1;
    int proj2DKind = 1;
};

// Drives the viewer's model as the window would: the files loaded and moved into view, then each
// key and each scenario tick, with one projection pass after the move and after every step, as
// the window's repaint makes one. Returns LoadFigure's result; on a non-zero result no step is
// applied. The figure is the model's current slot.
int BuildScene(const SceneDescription& scene, CViewerModel& model);

// The model vertices and the centre of a figure, to restore it after a drawing: each projection
// pass shifts the model to the centre and back, which may change its last bits.
class ModelSnapshot {
public:
    explicit ModelSnapshot(const CFigure& figure);
    void Restore(CFigure& figure) const;

private:
    std::vector<Point4D> m_vertices;
    Point4D m_center;
};

// The smallest denominator W' over the vertices after a drawing, read from the w of both
// projected arrays. Only a central kind stores a W' other than the model's w, so a value <= 0 means
// that some vertex lies on or behind that kind's singular plane (drawn at infinity or mirrored).
double SmallestDenominator(const CFigure& figure);
