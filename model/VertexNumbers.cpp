#include "model/VertexNumbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.17g", value);
    out.append(text, static_cast<std::size_t>(length));
}

}  // namespace

bool HasCentralStage(const CFigure& figure) {
    return IsCentral(Proj3DKinds(), figure.m_proj3DKind) ||
           IsCentral(Proj2DKinds(), figure.m_proj2DKind);
}

std::vector<VertexNumbers> VertexNumbersOf(const CFigure& figure) {
    std::vector<VertexNumbers> rows;
    if (figure.m_vertices == nullptr || figure.m_proj2D == nullptr) {
        return rows;
    }
    const bool central = HasCentralStage(figure);
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const Point4D& v = figure.m_vertices[k];
        // The 2D array's w is the last central stage's denominator (a central 3D-to-2D stage
        // adds its terms to the W' of a central 4D-to-3D one).
        const Point4D& drawn = figure.m_proj2D[k];
        VertexNumbers row{v.x, v.y, v.z, v.q, std::nullopt, std::nullopt};
        if (central) {
            row.w = drawn.w;
        }
        const PixelPoint pixel = VertexPixel(drawn, figure.m_center);
        constexpr int kNoPixel = std::numeric_limits<std::int32_t>::min();
        if (pixel.x != kNoPixel && pixel.y != kNoPixel) {
            row.pixel = pixel;
        }
        rows.push_back(row);
    }
    return rows;
}

std::string VertexNumbersJson(const std::vector<VertexNumbers>& rows) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const VertexNumbers& row = rows[i];
        out += i ? ",{\"x\":" : "{\"x\":";
        AppendNumber(out, row.x);
        out += ",\"y\":";
        AppendNumber(out, row.y);
        out += ",\"z\":";
        AppendNumber(out, row.z);
        out += ",\"q\":";
        AppendNumber(out, row.q);
        out += ",\"w\":";
        if (row.w) {
            AppendNumber(out, *row.w);
        } else {
            out += "null";
        }
        out += ",\"pixel\":";
        out += row.pixel
                   ? "[" + std::to_string(row.pixel->x) + "," + std::to_string(row.pixel->y) + "]"
                   : "null";
        out += "}";
    }
    return out + "]";
}
