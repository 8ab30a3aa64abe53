#pragma once

// What the tests read of the viewer model beyond what a front end uses: a slot by its index, the
// current slot's index and the number of frames made so far.
#include "model/ViewerModel.h"

struct ViewerModelProbe {
    // -1 until the start-up scene, then the hypercube's slot.
    static int CurrentIndex(const CViewerModel& model) { return model.m_current; }
    static CFigure& Slot(CViewerModel& model, int index) { return model.m_figures[index]; }
    static int FrameCount(const CViewerModel& model) { return model.m_frameCount; }
};
