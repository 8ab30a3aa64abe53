#pragma once

#include <string>

// Removes what a failed write left at `path` when that is a regular file; a device, a pipe or a
// folder named as the output stays.
void RemoveUnfinishedOutput(const std::string& path);
