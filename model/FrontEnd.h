#pragma once

// What every front end needs beside the model's calls, decided once here so that none retypes
// it: the picture's size where the front end chooses none, the project's page, the scenario's
// tick as delivered, the greying of the menu and the dialog units in pixels.
#include <algorithm>

#include "model/ViewerModel.h"
#include "model/resources/Dialog103.h"
#include "model/resources/Menu102.h"

// The picture of a front end whose size is not the user's window's (the page, the C API's).
inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;

// The project's page, which "в инет" opens: it ships with the program, relative to the working
// directory (the repository's root when started from there, share/quadrel/ when installed).
inline constexpr const char* kWebPageAddress = "docs/index.html";

// The scenario timer's interval as the window's timers deliver it: the period, raised to the
// floor. One Tick() per delivered tick.
inline constexpr int kScenarioTickMs = std::max(kScenarioPeriodMs, kTimerFloorMs);

// The area a front end has marked for its next frame: the union of its steps' repaint
// rectangles (RepaintRect), as a toolkit merges a window's update requests, or the whole picture
// after a command that repaints it, a load or the start. This decides a frame: one is due while
// the area is not empty, and none otherwise (a step whose rectangle lies outside the picture
// asks for none, as in the window).
class RepaintMarks {
public:
    void Mark(const PixelRect& rect);
    void MarkWhole(int width, int height) { Mark({0, 0, width, height}); }
    bool FrameDue() const { return !m_marked.IsEmpty(); }
    // The marked area, for the frame that shows it; nothing is marked after it.
    PixelRect Take();

private:
    PixelRect m_marked{0, 0, 0, 0};
};

// Whether a front end shows a menu row greyed: a command that no handler serves, and, in a front
// end that cannot end the program (the page), the end too. A submenu entry never is.
bool MenuRowGreyed(const MenuRow& row, bool canEndProgram);

// A dialog control's box in pixels, from dialog units of `unitX` x `unitY` pixels: each edge is
// rounded to the nearest pixel on its own (rounding down, or rounding the size, puts a label a
// pixel off its row, and "k,l" beside the wrong key).
struct PixelBox {
    int left;
    int top;
    int width;
    int height;
};
PixelBox DialogBoxInPixels(double unitX, double unitY, int x, int y, int width, int height);

// Whether a label's text must stay on its one line (its box is less than two lines tall); a
// taller label wraps at its words.
bool DialogLabelIsOneLine(const DialogControl& control);
// The horizontal dialog unit, widened where needed so that a label's unbroken piece fits its box
// with a pixel to spare: `unbrokenWidth` is that piece measured in pixels of the front end's font
// (the whole text of a one-line label, the longest word of a taller one). A font whose Cyrillic
// letters run wider than its mean Latin advance would otherwise wrap a label onto the one below.
// The unit as it was for a button or a label of no width.
double DialogUnitFitting(double unitX, const DialogControl& control, double unbrokenWidth);
