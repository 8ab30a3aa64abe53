#pragma once

#include <string>

#include "figure/Figure.h"

// Vertex `k` of the figure through the next drawing with its selected kinds: the model, centred,
// after the 4D-to-3D step (with its W), after the 3D-to-2D step, and its pixel. The figure does
// not change. `k` must be a vertex.
std::string TraceVertex(const CFigure& figure, int k);
