#pragma once

// String table entries 1 to 5: the initial texts of the five status bar panes, whose widths are
// measured from them.
#include <span>

struct StringEntry {
    int id;
    const char* text;  // UTF-8
};

std::span<const StringEntry> StringTable();
// The text of entry `id`, or an empty string for an id outside the table.
const char* LoadStringResource(int id);
