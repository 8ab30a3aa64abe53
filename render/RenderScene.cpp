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

ScenePlayer::ScenePlayer(const SceneDescription& scene, CFigure& figure)
    : m_scene(scene), m_figure(figure) {}

int ScenePlayer::Start() {
    const int loaded = m_figure.LoadFigure(m_scene.vertexFile.c_str(), m_scene.matrixFile.c_str());
    if (loaded != 0) {
        return loaded;
    }
    m_figure.m_proj3DKind = m_scene.proj3DKind;
    m_figure.m_proj2DKind = m_scene.proj2DKind;
    m_figure.Move(kStartUpOffset[0], kStartUpOffset[1], kStartUpOffset[2], kStartUpOffset[3]);
    ProjectOnce(m_figure);
    return 0;
}

int ScenePlayer::StepCount() const {
    return KeyCount() + m_scene.scenarioTicks;
}

int ScenePlayer::KeyCount() const {
    return static_cast<int>(m_scene.keys.size());
}

void ScenePlayer::Step() {
    if (m_taken == StepCount()) {
        return;
    }
    if (m_taken < KeyCount()) {
        ApplyKey(m_figure, m_scene.keys[m_taken]);
    } else {
        ScenarioStep(m_figure, m_scenarioTick);
    }
    ProjectOnce(m_figure);
    ++m_taken;
}

int BuildScene(const SceneDescription& scene, CFigure& figure) {
    ScenePlayer player(scene, figure);
    const int loaded = player.Start();
    if (loaded != 0) {
        return loaded;
    }
    while (player.StepsTaken() < player.StepCount()) {
        player.Step();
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
