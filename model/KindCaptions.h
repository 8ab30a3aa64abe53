#pragma once

// The names under which the projection menus offer each kind code.
#include <string>
#include <vector>

#include "model/resources/Menu102.h"

// The kind codes of one stage in the order of its menu.
std::vector<int> MenuKindCodes(ProjectionStage stage);

// The path of the menu item that selects `code`, below the stage's own menu, its parts joined by
// " › ": "аксонометрические › изометрия". Empty when no item selects the code.
std::string KindMenuCaption(ProjectionStage stage, int code);
