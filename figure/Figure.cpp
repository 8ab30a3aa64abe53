#include "figure/Figure.h"

#include <new>

CFigure::~CFigure() {
    ReleaseArrays();
}

void CFigure::ReleaseArrays() {
    delete[] m_vertices;
    if (m_adjacency != nullptr) {
        for (int row = 0; row < m_vertexCount; ++row) {
            delete[] m_adjacency[row];
        }
        delete[] m_adjacency;
    }
    delete[] m_proj2D;
    delete[] m_proj3D;
    m_vertices = nullptr;
    m_adjacency = nullptr;
    m_proj2D = nullptr;
    m_proj3D = nullptr;
}

bool CFigure::AllocateArrays(int vertexCount) {
    m_vertexCount = vertexCount;
    m_vertices = new (std::nothrow) Point4D[vertexCount]();
    m_adjacency = new (std::nothrow) std::int32_t*[vertexCount]();
    m_proj2D = new (std::nothrow) Point4D[vertexCount]();
    m_proj3D = new (std::nothrow) Point4D[vertexCount]();
    bool complete = m_vertices && m_adjacency && m_proj2D && m_proj3D;
    for (int row = 0; complete && row < vertexCount; ++row) {
        m_adjacency[row] = new (std::nothrow) std::int32_t[vertexCount]();
        complete = m_adjacency[row] != nullptr;
    }
    if (!complete) {
        ReleaseArrays();
        m_vertexCount = 0;
    }
    return complete;
}

void CFigure::Clear() {
    ReleaseArrays();
    m_vertexCount = 0;
    m_edgeCount = 0;
    m_center = Point4D{0, 0, 0, 0, 1};
    m_lastAction = kActionCleared;
    m_proj2DKind = kFreshProj2DKind;  // the 3D kind stays as selected
}

void CFigure::Translate(double dx, double dy, double dz, double dq) {
    for (int i = 0; i < m_vertexCount; ++i) {
        Point4D& v = m_vertices[i];
        v.x += dx;
        v.y += dy;
        v.z += dz;
        v.q += dq;
    }
}

void CFigure::ComputeCenter() {
    // Without vertices there is no mean: the centre is put at the origin rather than 0/0.
    if (m_vertexCount == 0) {
        m_center.x = m_center.y = m_center.z = m_center.q = 0;
        return;
    }
    double sx = 0, sy = 0, sz = 0, sq = 0;
    for (int i = 0; i < m_vertexCount; ++i) {
        sx += m_vertices[i].x;
        sy += m_vertices[i].y;
        sz += m_vertices[i].z;
        sq += m_vertices[i].q;
    }
    const double n = m_vertexCount;
    m_center.x = sx / n;
    m_center.y = sy / n;
    m_center.z = sz / n;
    m_center.q = sq / n;
}
