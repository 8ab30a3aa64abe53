#include "render/RenderScene.h"

#include <algorithm>
#include <limits>

#include "projection/DrawingSurface.h"

int BuildScene(const SceneDescription& scene, CViewerModel& model) {
    const int loaded = model.LoadCurrent(scene.vertexFile.c_str(), scene.matrixFile.c_str());
    if (loaded != 0) {
        return loaded;
    }
    model.Current().m_proj3DKind = scene.proj3DKind;
    model.Current().m_proj2DKind = scene.proj2DKind;
    NullSurface repaint;
    model.Paint(repaint);
    for (int key : scene.keys) {
        model.PressKey(key);
        model.Paint(repaint);
    }
    if (scene.scenarioTicks > 0) {
        model.ToggleScenario();
        for (int i = 0; i < scene.scenarioTicks; ++i) {
            model.Tick();
            model.Paint(repaint);
        }
        model.ToggleScenario();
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
