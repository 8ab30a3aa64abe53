/*
 * Drives a viewer model through a scene by the same commands, key presses and ticks as the window,
 * and measures how near a projection comes to its singular plane. Start must succeed before Step,
 * which advances one shared counter through the keys and then the ticks. Finish repeats Step until
 * that counter reaches the total.
 */
#include "render/RenderScene.h"

#include <algorithm>
#include <limits>

#include "model/resources/Menu102.h"

namespace {

// Chooses the kind of a stage as the window's user does, through its menu item. A kind that no
// item selects (none the options take) cannot be chosen: the stage keeps its kind.
void ChooseKind(CViewerModel& model, ProjectionStage stage, int kindCode) {
    if (const MenuRow* item = FindProjectionRow(stage, kindCode)) {
        model.RunCommand(item->commandId);
    }
}

}  // namespace

ScenePlayer::ScenePlayer(const SceneDescription& scene, CViewerModel& model)
    : m_scene(scene), m_model(model) {}

int ScenePlayer::Start() {
    const int loaded = m_model.LoadCurrent(m_scene.vertexFile.c_str(), m_scene.matrixFile.c_str());
    if (loaded != 0) {
        // The frame pointer is still null here, so Shown must not be called after a failed load.
        return loaded;
    }
    ChooseKind(m_model, ProjectionStage::k3D, m_scene.proj3DKind);
    ChooseKind(m_model, ProjectionStage::k2D, m_scene.proj2DKind);
    m_shown = &m_model.Frame();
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
    // With 3 keys and 2 ticks, counts 0 to 2 press keys and 3 and 4 tick.
    if (m_taken < KeyCount()) {
        m_model.PressKey(m_scene.keys[m_taken]);
    } else {
        // Toggling a running scenario would stop it, hence the test before each tick.
        if (!m_model.ScenarioRunning()) {
            m_model.ToggleScenario();  // the first tick starts the schedule from counter 0
        }
        m_model.Tick();
    }
    m_shown = &m_model.Frame();
    ++m_taken;
}

void ScenePlayer::Finish() {
    while (m_taken < StepCount()) {
        Step();
    }
}

int BuildScene(const SceneDescription& scene, CViewerModel& model) {
    ScenePlayer player(scene, model);
    const int loaded = player.Start();
    if (loaded == 0) {
        player.Finish();
    }
    return loaded;
}

double SmallestDenominator(const Projection& projection) {
    double smallest = std::numeric_limits<double>::infinity();
    // proj3D must be at least as long as proj2D; with no vertices the result stays infinity.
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
