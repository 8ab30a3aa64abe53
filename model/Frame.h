#pragma once

// What one frame shows: the current figure projected as the window's paint projects it, the
// picture's lines and the four status texts.
#include "model/StatusTexts.h"
#include "projection/LineRecorder.h"

struct FrameContents {
    LineRecorder drawing;  // the lines, in the order the figure draws them
    StatusTextRow texts;
};
