// The eight projections. Each formula maps its source points to its target points, vertex by
// vertex; the slot's Project3D and Project2D run one about the centre: the model is centred, the
// target array is computed, and the model is shifted back. Terms are summed in the order written
// and each product is formed from the left.
#include "figure/Figure.h"
#include "figure/Trigonometry.h"
#include "projection/ProjectionKinds.h"

void Ortho3D(const ProjectionArrays& a, const double*) {
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        a.to[k] = Point4D{v.x, v.y, v.z, 0, v.w};
    }
}

// args: alpha, beta, gamma.
void Axono3D(const ProjectionArrays& a, const double* args) {
    const double sa = Sine(args[0]), ca = Cosine(args[0]);
    const double sb = Sine(args[1]), cb = Cosine(args[1]);
    const double sg = Sine(args[2]), cg = Cosine(args[2]);
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        Point4D& p = a.to[k];
        p.x = ((v.x * cg - v.y * sb * sg) + v.z * sa * cb * sg) - v.q * ca * cb * sg;
        p.y = (v.z * sa * sb + v.y * cb) - v.q * ca * sb;
        p.z = v.q * sa + v.z * ca;
        p.q = 0;
        p.w = v.w;
    }
}

// args: kx, ky, kz.
void Oblique3D(const ProjectionArrays& a, const double* args) {
    const double kx = args[0], ky = args[1], kz = args[2];
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        a.to[k] = Point4D{v.q * kx + v.x, v.q * ky + v.y, v.q * kz + v.z, 0, v.w};
    }
}

// args: px, py, pz, pq.
void Central3D(const ProjectionArrays& a, const double* args) {
    const double px = args[0], py = args[1], pz = args[2], pq = args[3];
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        Point4D& p = a.to[k];
        // No test of the denominator: 0 sends the vertex to infinity, a negative one mirrors it
        // through the centre.
        const double denominator = (((px * v.x + v.w) + py * v.y) + pz * v.z) + pq * v.q;
        p.w = denominator;
        p.x = v.x / denominator;
        p.y = v.y / denominator;
        p.z = v.z / denominator;
        p.q = v.q / denominator;
    }
}

// The 3D-to-2D formulas read the 3D projection, already relative to the centre, and leave q of
// their target as it was.
void Ortho2D(const ProjectionArrays& a, const double*) {
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        Point4D& p = a.to[k];
        p.x = v.x;
        p.y = v.y;
        p.z = 0;
        p.w = v.w;
    }
}

// args: alpha, beta.
void Axono2D(const ProjectionArrays& a, const double* args) {
    const double sa = Sine(args[0]), ca = Cosine(args[0]);
    const double sb = Sine(args[1]), cb = Cosine(args[1]);
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        Point4D& p = a.to[k];
        p.x = (v.y * sa * sb + v.x * cb) + v.z * sb * ca;
        p.y = v.y * ca - v.z * sa;
        p.z = 0;
        p.w = v.w;
    }
}

// args: kx, ky.
void Oblique2D(const ProjectionArrays& a, const double* args) {
    const double kx = args[0], ky = args[1];
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        Point4D& p = a.to[k];
        p.x = v.z * kx + v.x;
        p.y = v.z * ky + v.y;
        p.z = 0;
        p.w = v.w;
    }
}

// args: px, py, pz.
void Central2D(const ProjectionArrays& a, const double* args) {
    const double px = args[0], py = args[1], pz = args[2];
    for (int k = 0; k < a.count; ++k) {
        const Point4D& v = a.from[k];
        Point4D& p = a.to[k];
        // After a central 4D-to-3D step, v.w is that step's denominator, not 1.
        const double denominator = ((px * v.x + v.w) + py * v.y) + pz * v.z;
        p.w = denominator;
        p.x = v.x / denominator;
        p.y = v.y / denominator;
        p.z = v.z / denominator;
    }
}

void CFigure::Project3D(ProjectionFormula formula, const double* args) {
    AboutCenter([&] { formula({m_vertices, m_proj3D, m_vertexCount}, args); });
}

// The 3D-to-2D step keeps the bracket like every projection, though it reads no model vertex.
void CFigure::Project2D(ProjectionFormula formula, const double* args) {
    AboutCenter([&] { formula({m_proj3D, m_proj2D, m_vertexCount}, args); });
}
