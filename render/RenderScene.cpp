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

double SmallestDenominator(const Projection& projection) {
    double smallest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < projection.proj2D.size(); ++k) {
        smallest = std::min({smallest, projection.proj3D[k].w, projection.proj2D[k].w});
    }
    return smallest;
}

double SmallestDenominator(const CFigure& figure) {
    const int n = figure.m_vertexCount;
    return SmallestDenominator(
        Projection{{figure.m_proj3D, figure.m_proj3D + n}, {figure.m_proj2D, figure.m_proj2D + n}});
}
