#pragma once

#include <cstdint>
#include <vector>

#include "figure/FigureFile.h"

class DrawingSurface;

// A homogeneous 4D point; w is 1 for an ordinary point.
struct Point4D {
    double x;
    double y;
    double z;
    double q;
    double w;
};

// What one projection step reads and writes: `count` points from `from` into `to`.
struct ProjectionArrays {
    const Point4D* from;
    Point4D* to;
    int count;
};
// One projection's formula, with its constants in `args`.
using ProjectionFormula = void (*)(const ProjectionArrays& arrays, const double* args);

// The two projected arrays of a projection made on copies, the slot left as it is.
struct Projection {
    std::vector<Point4D> proj3D;
    std::vector<Point4D> proj2D;
};

// The kinds of a fresh slot: orthographic at both stages. Clear() gives the 3D-to-2D stage its
// fresh kind again and keeps the 4D-to-3D kind.
inline constexpr std::int32_t kFreshProj3DKind = 1;
inline constexpr std::int32_t kFreshProj2DKind = 1;

// What was last done to a figure, as kept in `CFigure::m_lastAction`.
enum ActionCode : std::int32_t {
    kActionLoadFailed = -2,
    kActionCleared = -1,
    kActionLoaded = 0,
    kActionRotateXY = 10,  // turns z and q
    kActionRotateXZ = 11,  // turns y and q
    kActionRotateXQ = 12,  // turns y and z
    kActionRotateYZ = 13,  // turns x and q
    kActionRotateYQ = 14,  // turns x and z
    kActionRotateZQ = 15,  // turns x and y
    kActionStretch = 20,
    kActionShrink = 21,
    kActionReflectYZQ = 30,  // x negated
    kActionReflectXZQ = 31,  // y negated
    kActionReflectXYQ = 32,  // z negated
    kActionReflectXYZ = 33,  // q negated
    kActionMoveX = 40,
    kActionMoveY = 41,
    kActionMoveZ = 42,
    kActionMoveQ = 43,
};

// One four-dimensional wireframe figure: model vertices in window coordinates, the adjacency
// matrix of its edges, the two projected working arrays, its centre, the last action and the
// two selected projection kinds. Its members are defined in the folder of their subsystem:
// figure/ (slot, loader), transform/ (affine transformations), projection/ (drawing).
class CFigure {
public:
    CFigure() = default;
    ~CFigure();
    CFigure(const CFigure&) = delete;
    CFigure& operator=(const CFigure&) = delete;

    // --- slot (figure/Figure.cpp) ---
    // Releases the arrays; the slot becomes empty, 2D kind 1, the 3D kind is kept.
    void Clear();
    // Adds the offsets to x, y, z and q of every model vertex; nothing else changes.
    void Translate(double dx, double dy, double dz, double dq);
    // Sets x, y, z, q of the centre to the mean of the model vertices (0 without vertices).
    void ComputeCenter();
    // Gives an empty slot its four arrays for `vertexCount` vertices, zero-filled, or none: on a
    // failed allocation the slot stays empty and the result is false.
    bool AllocateArrays(int vertexCount);

    // --- loader (figure/LoadFigure.cpp) ---
    // Fills an empty slot from a vertex file and a matrix file. 0 loaded; 1 a name absent or
    // the vertex file unreadable (slot untouched); 2 the matrix file unreadable (partly loaded).
    int LoadFigure(const char* vertexFileName, const char* matrixFileName);

    // --- transformations about the centre (transform/Transform.cpp), angles in radians ---
    void Rotate(double aboutXY, double aboutXZ, double aboutXQ, double aboutYZ, double aboutYQ,
                double aboutZQ);
    void Scale(double fx, double fy, double fz, double fq);
    void Reflect(int fx, int fy, int fz, int fq);
    void Move(double dx, double dy, double dz, double dq);

    // --- projections and drawing (projection/) ---
    // Projects with the selected kinds and draws one line per 1 in the matrix.
    // 1 when there are no model vertices or no matrix (nothing drawn), else 0.
    int DrawFigure(DrawingSurface& surface);
    // Pixel box of the figure as last projected, placed at the current centre. Always 1.
    int GetScreenExtent(int& minX, int& maxX, int& minY, int& maxY) const;
    // The same box for a 2D projection of m_vertexCount points other than the slot's own.
    int GetScreenExtent(const Point4D* proj2D, int& minX, int& maxX, int& minY, int& maxY) const;
    // The projection that DrawFigure would make of the present model with these kinds, computed
    // on copies of the two projected arrays (a kind outside its table leaves its stage's copy as
    // it is); the slot does not change, not even in a last bit.
    Projection Projected(int proj3DKind, int proj2DKind) const;
    // Makes a projection that Projected gave for the present kinds and model the slot's own, as
    // if DrawFigure had projected: each stage that runs shifts the model about the centre and
    // back, and both arrays take the projection's values. Nothing happens without vertices or
    // matrix, as in DrawFigure.
    void CommitProjection(const Projection& projection);
    // Draws one line per 1 in the matrix between the points of `proj2D` placed at the centre.
    void DrawEdges(DrawingSurface& surface, const Point4D* proj2D) const;

    // One projection step about the centre: a 4D-to-3D formula from the model into m_proj3D,
    // a 3D-to-2D formula from m_proj3D into m_proj2D.
    void Project3D(ProjectionFormula formula, const double* args);
    void Project2D(ProjectionFormula formula, const double* args);

    Point4D m_center{0, 0, 0, 0, 1};
    FigureFile m_file;
    std::int32_t m_vertexCount = 0;
    std::int32_t m_edgeCount = 0;
    Point4D* m_vertices = nullptr;
    std::int32_t** m_adjacency = nullptr;
    Point4D* m_proj2D = nullptr;
    Point4D* m_proj3D = nullptr;
    std::int32_t m_lastAction = kActionCleared;
    std::int32_t m_proj3DKind = kFreshProj3DKind;
    std::int32_t m_proj2DKind = kFreshProj2DKind;

private:
    void ReleaseArrays();
    // Shifts the vertices by minus the stored centre, runs `work`, shifts them back by the same
    // stored values; the centre itself is not recomputed.
    template <typename Work>
    void AboutCenter(Work work) {
        const Point4D center = m_center;
        Translate(-center.x, -center.y, -center.z, -center.q);
        work();
        Translate(center.x, center.y, center.z, center.q);
    }
};
