#pragma once

#include <string>

#include "figure/Figure.h"

// Vertex `k` of the figure as last drawn, read from the slot's own arrays that the model's last
// frame projected: the model, centred, after the 4D-to-3D step (with its W), after the 3D-to-2D
// step, and its pixel, the numbers of the picture written. `k` must be a vertex.
std::string TraceVertex(const CFigure& figure, int k);
