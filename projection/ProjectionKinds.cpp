/*
 * Pairs each projection code with a formula and its arguments in two constant tables, and finds
 * rows in them by a linear scan. The accessors return views of static arrays, so spans and row
 * pointers taken from them stay valid for the whole program. IsCentral builds on FindKind.
 */
#include "projection/ProjectionKinds.h"

namespace {

// Near values are distinct constants: 0.5235988 is not 0.52359878, 0.61547975 is not
// 0.61547971. The code after 10 is 20; 11 to 19 select nothing.
constexpr ProjectionKind kProj3DKinds[] = {
    {1, Ortho3D, {}},
    {2, Axono3D, {0.78539816, 0.61547975, 0.5235988}},
    {3, Axono3D, {0.52359878, 0.46364761, 0.5}},
    {4, Axono3D, {0.5, 0.1, 0.2}},
    {5, Oblique3D, {0.577350269189626, 0.577350269189626, 0.577350269189626}},
    {6, Oblique3D, {0.288675134594813, 0.288675134594813, 0.288675134594813}},
    {7, Central3D, {0, 0, 0, 0.01}},
    {8, Central3D, {0, 0, 0.01, 0.01}},
    {9, Central3D, {0, 0.01, 0.01, 0.01}},
    {10, Central3D, {0.01, 0.01, 0.01, 0.01}},
    {20, Axono3D, {0.52359878, 0.46364761, 0.4205343}},
};

// Codes overlap with the 3D table, so one means nothing without its table: 5 is Oblique3D there,
// Oblique2D here.
constexpr ProjectionKind kProj2DKinds[] = {
    {1, Ortho2D, {}},
    {2, Axono2D, {-0.78539816, -0.61547971}},
    {3, Axono2D, {0.52359878, 0.46364761}},
    {4, Axono2D, {0.5, 0.1}},
    {5, Oblique2D, {0.70710678, 0.70710678}},
    {6, Oblique2D, {-0.35355339, -0.35355339}},
    {7, Central2D, {0, 0, 0.01}},
    {8, Central2D, {0, 0.01, 0.01}},
    {9, Central2D, {0.01, 0.01, 0.01}},
};

}  // namespace

std::span<const ProjectionKind> Proj3DKinds() {
    return kProj3DKinds;
}
std::span<const ProjectionKind> Proj2DKinds() {
    return kProj2DKinds;
}

const ProjectionKind* FindKind(std::span<const ProjectionKind> kinds, int code) {
    for (const ProjectionKind& kind : kinds) {
        if (kind.code == code) {
            return &kind;
        }
    }
    return nullptr;
}

// Tests the formula, not a code range, so one check serves both tables; a code without a row, such
// as 15, gives false.
bool IsCentral(std::span<const ProjectionKind> kinds, int code) {
    const ProjectionKind* kind = FindKind(kinds, code);
    return kind != nullptr && (kind->project == Central3D || kind->project == Central2D);
}
