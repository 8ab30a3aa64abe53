// The eight projection operations. Each works about the centre: the model is centred, the
// target array is computed vertex by vertex, and the model is shifted back. Terms are summed in
// the order written and each product is formed from the left.

#include "figure/Figure.h"
#include "figure/Trigonometry.h"

void CFigure::ProjectOrtho3D() {
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_vertices[k];
            m_proj3D[k] = Point4D{v.x, v.y, v.z, 0, v.w};
        }
    });
}

void CFigure::ProjectAxono3D(double alpha, double beta, double gamma) {
    const double sa = Sine(alpha), ca = Cosine(alpha);
    const double sb = Sine(beta), cb = Cosine(beta);
    const double sg = Sine(gamma), cg = Cosine(gamma);
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_vertices[k];
            Point4D& p = m_proj3D[k];
            p.x = ((v.x * cg - v.y * sb * sg) + v.z * sa * cb * sg) - v.q * ca * cb * sg;
            p.y = (v.z * sa * sb + v.y * cb) - v.q * ca * sb;
            p.z = v.q * sa + v.z * ca;
            p.q = 0;
            p.w = v.w;
        }
    });
}

void CFigure::ProjectOblique3D(double kx, double ky, double kz) {
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_vertices[k];
            m_proj3D[k] = Point4D{v.q * kx + v.x, v.q * ky + v.y, v.q * kz + v.z, 0, v.w};
        }
    });
}

void CFigure::ProjectCentral3D(double px, double py, double pz, double pq) {
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_vertices[k];
            Point4D& p = m_proj3D[k];
            // No test of the denominator: 0 sends the vertex to infinity, a negative one
            // mirrors it through the centre.
            const double denominator = (((px * v.x + v.w) + py * v.y) + pz * v.z) + pq * v.q;
            p.w = denominator;
            p.x = v.x / denominator;
            p.y = v.y / denominator;
            p.z = v.z / denominator;
            p.q = v.q / denominator;
        }
    });
}

// The 3D-to-2D operations read m_proj3D, already relative to the centre; they keep the bracket
// like every projection, and leave q of m_proj2D as it was.
void CFigure::ProjectOrtho2D() {
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_proj3D[k];
            Point4D& p = m_proj2D[k];
            p.x = v.x;
            p.y = v.y;
            p.z = 0;
            p.w = v.w;
        }
    });
}

void CFigure::ProjectAxono2D(double alpha, double beta) {
    const double sa = Sine(alpha), ca = Cosine(alpha);
    const double sb = Sine(beta), cb = Cosine(beta);
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_proj3D[k];
            Point4D& p = m_proj2D[k];
            p.x = (v.y * sa * sb + v.x * cb) + v.z * sb * ca;
            p.y = v.y * ca - v.z * sa;
            p.z = 0;
            p.w = v.w;
        }
    });
}

void CFigure::ProjectOblique2D(double kx, double ky) {
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_proj3D[k];
            Point4D& p = m_proj2D[k];
            p.x = v.z * kx + v.x;
            p.y = v.z * ky + v.y;
            p.z = 0;
            p.w = v.w;
        }
    });
}

void CFigure::ProjectCentral2D(double px, double py, double pz) {
    AboutCenter([&] {
        for (int k = 0; k < m_vertexCount; ++k) {
            const Point4D& v = m_proj3D[k];
            Point4D& p = m_proj2D[k];
            // After a central 4D-to-3D step, v.w is that step's denominator, not 1.
            const double denominator = ((px * v.x + v.w) + py * v.y) + pz * v.z;
            p.w = denominator;
            p.x = v.x / denominator;
            p.y = v.y / denominator;
            p.z = v.z / denominator;
        }
    });
}
