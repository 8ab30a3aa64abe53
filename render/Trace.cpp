#include "render/Trace.h"

#include <charconv>
#include <initializer_list>

#include "projection/ProjectionKinds.h"
#include "render/MessageLanguages.h"

namespace {

// The shortest text that reads back as the same double.
std::string Number(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A label of the trace in each language of the messages.
std::string Label(TextId id) {
    return InMessageLanguages(id, " / ");
}

struct Named {
    const char* name;
    double value;
};

std::string Coordinates(std::initializer_list<Named> values) {
    std::string line;
    for (const Named& v : values) {
        line += std::string(" ") + v.name + "=" + Number(v.value);
    }
    return line + "\n";
}

std::string Point(const Point4D& p) {
    return Coordinates({{"x", p.x}, {"y", p.y}, {"z", p.z}, {"q", p.q}, {"w", p.w}});
}

Point4D Centred(const Point4D& v, const Point4D& c) {
    return Point4D{v.x + -c.x, v.y + -c.y, v.z + -c.z, v.q + -c.q, v.w};
}

}  // namespace

std::string TraceVertex(const CFigure& figure, int k) {
    const Point4D model = figure.m_vertices[k];
    const Point4D center = figure.m_center;
    const Point4D& after3D = figure.m_proj3D[k];
    const Point4D& after2D = figure.m_proj2D[k];
    const std::string codes3D = std::to_string(figure.m_proj3DKind);
    const std::string codes2D = std::to_string(figure.m_proj2DKind);
    const PixelPoint at = VertexPixel(after2D, center);
    const std::string pixel = "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
    return Label(TextId::render_trace_vertex) + " " + std::to_string(k) + " / " +
           std::to_string(figure.m_vertexCount) + "\n" + Label(TextId::render_trace_model) + ":" +
           Point(model) + Label(TextId::render_trace_centre) + ":" + Point(center) +
           Label(TextId::render_trace_centred) + ":" + Point(Centred(model, center)) +
           Label(TextId::render_trace_after_3d) + ", " + codes3D + ":" +
           Coordinates({{"X", after3D.x},
                        {"Y", after3D.y},
                        {"Z", after3D.z},
                        {"Q", after3D.q},
                        {"W", after3D.w}}) +
           Label(TextId::render_trace_after_2d) + ", " + codes2D + ":" +
           Coordinates({{"X", after2D.x}, {"Y", after2D.y}, {"Z", after2D.z}, {"W", after2D.w}}) +
           Label(TextId::render_trace_pixel) + ": " + pixel + "\n";
}
