#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "figure/Figure.h"

// One row of a kind table: the code kept in the slot, the formula of its projection and the
// exact constants it passes (unused trailing arguments are 0).
struct ProjectionKind {
    int code;
    ProjectionFormula project;
    double args[4];
};

// The formulas of the kind tables; the slot's Project3D and Project2D run them about the centre.
void Ortho3D(const ProjectionArrays& arrays, const double* args);
void Axono3D(const ProjectionArrays& arrays, const double* args);
void Oblique3D(const ProjectionArrays& arrays, const double* args);
void Central3D(const ProjectionArrays& arrays, const double* args);
void Ortho2D(const ProjectionArrays& arrays, const double* args);
void Axono2D(const ProjectionArrays& arrays, const double* args);
void Oblique2D(const ProjectionArrays& arrays, const double* args);
void Central2D(const ProjectionArrays& arrays, const double* args);

// The 4D-to-3D kinds (codes 1 to 10 and 20) and the 3D-to-2D kinds (codes 1 to 9), in code
// order. A code missing from its table selects no step of that stage.
std::span<const ProjectionKind> Proj3DKinds();
std::span<const ProjectionKind> Proj2DKinds();

// The row of `code`, or null when the code selects no step.
const ProjectionKind* FindKind(std::span<const ProjectionKind> kinds, int code);
// Whether `code` selects a central step (one- to four-point), which divides by a denominator W′.
bool IsCentral(std::span<const ProjectionKind> kinds, int code);

// Double -> pixel: truncation toward zero; non-finite or outside int32 gives INT32_MIN.
inline int ToPixel(double value) {
    // The open interval of doubles whose truncation fits in an int32.
    constexpr double kAbove = 2147483648.0;
    constexpr double kBelow = -2147483649.0;
    if (!(value > kBelow && value < kAbove)) {  // also catches NaN and infinities
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<int>(value);
}

struct PixelPoint {
    int x;
    int y;
};

// Where a projected vertex is drawn: its coordinates relative to the centre, the centre's x and
// y added back, each converted by ToPixel.
inline PixelPoint VertexPixel(const Point4D& projected, const Point4D& center) {
    return {ToPixel(center.x + projected.x), ToPixel(projected.y + center.y)};
}
