#pragma once

// The numbers of a figure as last drawn, vertex by vertex: its model coordinates, the W' of the
// central stage or stages of its projection and its pixel. Read from the slot's own arrays, so
// that the numbers are those of the picture shown; the figure does not change.
#include <optional>
#include <string>
#include <vector>

#include "figure/Figure.h"
#include "projection/ProjectionKinds.h"

struct VertexNumbers {
    double x = 0;
    double y = 0;
    double z = 0;
    double q = 0;
    std::optional<double> w;          // W' where a stage of the selected pair is central
    std::optional<PixelPoint> pixel;  // none where the drawing has no pixel for it
};

// Whether the selected pair has a central stage, whose W' the numbers show.
bool HasCentralStage(const CFigure& figure);

std::vector<VertexNumbers> VertexNumbersOf(const CFigure& figure);

// The rows as JSON: [{x, y, z, q, w, pixel: [X, Y]}], null for an absent w or pixel and for a
// coordinate that is no finite number; each number in a text that reads back as the same double.
std::string VertexNumbersJson(const std::vector<VertexNumbers>& rows);
