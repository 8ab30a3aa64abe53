#include "render/RenderScene.h"

#include <algorithm>
#include <limits>

#include "render/LineRecorder.h"
#include "viewer/Controls.h"

namespace {

void ProjectOnce(CFigure& figure) {
    NullSurface surface;
    figure.DrawFigure(surface);
}

}  // namespace

int BuildScene(const SceneDescription& scene, CFigure& figure) {
    const int loaded = figure.LoadFigure(scene.vertexFile.c_str(), scene.matrixFile.c_str());
    if (loaded != 0) {
        return loaded;
    }
    figure.m_proj3DKind = scene.proj3DKind;
    figure.m_proj2DKind = scene.proj2DKind;
    figure.Move(kStartUpOffset[0], kStartUpOffset[1], kStartUpOffset[2], kStartUpOffset[3]);
    ProjectOnce(figure);
    for (int key : scene.keys) {
        ApplyKey(figure, key);
        ProjectOnce(figure);
    }
    int tick = 0;
    for (int i = 0; i < scene.scenarioTicks; ++i) {
        ScenarioStep(figure, tick);
        ProjectOnce(figure);
    }
    return 0;
}

ModelSnapshot::ModelSnapshot(const CFigure& figure)
    : m_vertices(figure.m_vertices, figure.m_vertices + figure.m_vertexCount),
      m_center(figure.m_center) {}

void ModelSnapshot::Restore(CFigure& figure) const {
    std::copy(m_vertices.begin(), m_vertices.end(), figure.m_vertices);
    figure.m_center = m_center;
}

double SmallestDenominator(const CFigure& figure) {
    double smallest = std::numeric_limits<double>::infinity();
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        smallest = std::min({smallest, figure.m_proj3D[k].w, figure.m_proj2D[k].w});
    }
    return smallest;
}
