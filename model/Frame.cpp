#include "model/Frame.h"

#include <cstring>

namespace {

// The figure's inputs to a projection: its vertices, its centre and its projected arrays (a
// stage whose kind is outside its table keeps what its array holds).
void Snapshot(const CFigure& figure, std::vector<Point4D>& into) {
    const int n = figure.m_vertexCount;
    into.clear();
    if (figure.m_vertices == nullptr) {
        return;
    }
    into.insert(into.end(), figure.m_vertices, figure.m_vertices + n);
    into.push_back(figure.m_center);
    into.insert(into.end(), figure.m_proj3D, figure.m_proj3D + n);
    into.insert(into.end(), figure.m_proj2D, figure.m_proj2D + n);
}

// Whether `count` points at `from` have the bits of `kept`'s points from `first` on.
bool SameBits(const std::vector<Point4D>& kept, std::size_t first, const Point4D* from, int count) {
    return count == 0 || std::memcmp(kept.data() + first, from, count * sizeof(Point4D)) == 0;
}

}  // namespace

void KeptProjection::Keep(const CFigure& figure) {
    m_figure = &figure;
    m_vertexArray = figure.m_vertices;
    Snapshot(figure, m_model);
    m_proj3DKind = figure.m_proj3DKind;
    m_proj2DKind = figure.m_proj2DKind;
    m_projection = figure.Projected(m_proj3DKind, m_proj2DKind);
}

const Projection* KeptProjection::For(const CFigure& figure) const {
    if (m_figure != &figure || m_vertexArray != figure.m_vertices ||
        m_proj3DKind != figure.m_proj3DKind || m_proj2DKind != figure.m_proj2DKind) {
        return nullptr;
    }
    const int n = figure.m_vertexCount;
    const std::size_t size = n;
    if (figure.m_vertices == nullptr || m_model.size() != 3 * size + 1) {
        return nullptr;
    }
    const bool same = SameBits(m_model, 0, figure.m_vertices, n) &&
                      SameBits(m_model, size, &figure.m_center, 1) &&
                      SameBits(m_model, size + 1, figure.m_proj3D, n) &&
                      SameBits(m_model, 2 * size + 1, figure.m_proj2D, n);
    return same ? &m_projection : nullptr;
}
