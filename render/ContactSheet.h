#pragma once

// The contact sheet: the figure drawn with every pair of kinds of the two projection menus, the
// 4D-to-3D kinds down and the 3D-to-2D kinds across, in menu order, each picture captioned.
#include <string>
#include <vector>

#include "model/Texts.h"
#include "model/ViewerModel.h"
#include "projection/LineRecorder.h"

inline constexpr int kCaptionHeight = 48;  // pixels below each picture
inline constexpr int kCaptionLineStep = 14;
inline constexpr int kCaptionFontPixels = 11;

// The note under a picture whose smallest denominator W' is exactly 0 (some vertex on the singular
// plane, drawn at infinity) or negative (some vertex behind it, mirrored through the centre).
inline constexpr TextId kOnSingularPlaneNote = TextId::render_sheet_on_plane;
inline constexpr TextId kBehindSingularPlaneNote = TextId::render_sheet_behind_plane;

// The note for a drawing's smallest denominator; null when every vertex is in front of the plane.
const char* SingularPlaneNote(double smallestDenominator);

struct SheetCell {
    int proj3DKind;
    int proj2DKind;
    int left;  // of the picture on the sheet
    int top;
    // Added to the viewer's pixels so that the figure's centre lands on the picture's centre.
    int shiftX;
    int shiftY;
    std::vector<std::string> caption;  // the menus' names, then the singular-plane note if any
    LineRecorder drawing;              // in the viewer's pixels, before the shift
};

struct ContactSheet {
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;
    int width;
    int height;
    std::vector<SheetCell> cells;  // row by row
};

// Draws every pair as the model's frame of its current figure would show it were that pair chosen
// through the menus (CViewerModel::FrameWith); the model does not change.
ContactSheet BuildContactSheet(const CViewerModel& model, int cellWidth, int cellHeight);
