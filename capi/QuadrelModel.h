#pragma once

// For C++ alone: the model behind a viewer of the C API, read-only, for the drivers and tests
// that print or compare what the C API does not hand out (the figure's arrays).
#include "capi/Quadrel.h"
#include "model/ViewerModel.h"

const CViewerModel& QuadrelModelOf(const QuadrelViewer* viewer);
