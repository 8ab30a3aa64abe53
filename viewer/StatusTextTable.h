#pragma once

// The four status texts, free of the toolkit: the figure, the 2D projection, the 3D projection
// and the last action, as UTF-8, exactly as the status bar's panes show them.
#include <array>
#include <string>

class CFigure;

std::array<std::string, 4> StatusTextsOf(const CFigure& figure, int currentSlot);
