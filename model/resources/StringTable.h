#pragma once

// String table entries 1 to 5: the initial texts of the five status bar panes, whose widths are
// measured from them.
#include "model/Texts.h"

struct StringEntry {
    int id;
    TextId text;
};

// The status bar's panes: one for each entry, ids 1 to this.
inline constexpr int kStatusPaneCount = 5;

// The text of entry `id` in the chosen language, or an empty string for an id outside the table.
const char* LoadStringResource(int id);
