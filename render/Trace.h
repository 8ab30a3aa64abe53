#pragma once

#include <string>

#include "figure/Figure.h"

// Vertex `k` of the figure through one drawing with its selected kinds: the model, centred, after
// the 4D-to-3D step (with its W), after the 3D-to-2D step, and its pixel. The drawing's projection
// pass shifts the model to the centre and back, as every drawing does. `k` must be a vertex.
std::string TraceVertex(CFigure& figure, int k);
