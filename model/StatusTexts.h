#pragma once

// The four status texts of a slot as UTF-8: the figure, the 3D-to-2D and the 4D-to-3D projection
// in use, and the last action. Front ends write them into status panes 1 to 4 in this order.
#include <array>
#include <string>

#include "model/KindChoice.h"
#include "model/Texts.h"

inline constexpr int kStatusTextCount = 4;
using StatusTextRow = std::array<std::string, kStatusTextCount>;
// The name the figure pane gives the hypercube's slot.
inline constexpr TextId kHypercubeName = TextId::status_hypercube;

// The texts of slot `current` holding `figure`; the figure name depends on the slot index only.
StatusTextRow StatusTextsOf(int current, const CFigure& figure);
// The same texts were the figure drawn with the kinds of `kinds`.
StatusTextRow StatusTextsOf(int current, const CFigure& figure, ProjectionPair kinds);

// The figure pane's text for a figure of this name (UTF-8, in the chosen language).
std::string FigurePaneText(const char* name);

// The names by code, in the chosen language, "" for a code without one.
const char* Proj2DName(int code);
const char* Proj3DName(int code);
const char* ActionText(int code);
