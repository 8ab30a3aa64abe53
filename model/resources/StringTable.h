#pragma once

// String table entries 1 to 5: the initial texts of the five status bar panes, whose widths are
// measured from them.
struct StringEntry {
    int id;
    const char* text;  // UTF-8
};

// The text of entry `id`, or an empty string for an id outside the table.
const char* LoadStringResource(int id);
