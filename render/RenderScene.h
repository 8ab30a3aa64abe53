#pragma once

// A figure in the state the viewer would show it: loaded, moved into view, driven by keys and
// scenario ticks, with two projection kinds selected.
#include <string>
#include <vector>

#include "figure/Figure.h"
#include "model/KindChoice.h"
#include "model/ViewerModel.h"

struct SceneDescription {
    std::string vertexFile;
    std::string matrixFile;
    std::vector<int> keys;  // virtual-key codes, applied in order after the start-up move
    int scenarioTicks = 0;  // scenario ticks after the keys, the counter starting at 0
    int proj3DKind = kStartUpKinds.proj3DKind;  // chosen through the menus after the load
    int proj2DKind = kStartUpKinds.proj2DKind;
};

// A scene played one step at a time through the viewer's model, as the window would show it over
// time: the files loaded and moved into view, then one state after each key and after each
// scenario tick, each followed by one frame of the model, as the window's repaint makes one: the
// one projection of that state, whose lines every picture of it draws.
class ScenePlayer {
public:
    // Plays `scene` on `model`; both must outlive the player.
    ScenePlayer(const SceneDescription& scene, CViewerModel& model);
    // Loads the files into the model's current slot and selects the two kinds. Returns
    // LoadFigure's result; on a non-zero result the scene must not be stepped.
    int Start();
    int StepCount() const;  // the keys and then the scenario ticks
    int KeyCount() const;
    int StepsTaken() const { return m_taken; }
    // The next key or scenario tick; nothing once every step is taken.
    void Step();
    // Every step not yet taken.
    void Finish();
    // The figure in its present state.
    CFigure& Figure() { return m_model.Current(); }
    // The model the scene is played on.
    const CViewerModel& Model() const { return m_model; }
    // The model's frame of the present state, made by the last step or by a Start that loaded.
    const FrameContents& Shown() const { return *m_shown; }

private:
    const SceneDescription& m_scene;
    CViewerModel& m_model;
    int m_taken = 0;
    const FrameContents* m_shown = nullptr;
};

// Plays the whole scene: the model's current slot is left in its last state. Returns
// LoadFigure's result; on a non-zero result no step is applied.
int BuildScene(const SceneDescription& scene, CViewerModel& model);

// The smallest denominator W' over the vertices of a projection, read from the w of both of its
// arrays. Only a central kind stores a W' other than the model's w, so a value <= 0 means that
// some vertex lies on or behind that kind's singular plane (drawn at infinity or mirrored).
double SmallestDenominator(const Projection& projection);
// The same for the figure as last drawn.
double SmallestDenominator(const CFigure& figure);
