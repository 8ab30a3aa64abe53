#pragma once

// The lab's task of a variant code for the lecturer: its text with the teacher's key, and its
// picture in the renderer's formats.
#include <QByteArray>
#include <string>

#include "lab/Lab.h"
#include "render/OutputFile.h"
#include "render/RenderOptions.h"

// The task, its choices, fields and answer with the tolerances, and the solution, in Russian.
std::string TaskKeyText(const Task& task);
// The task's picture (white, when it has none) as PNG bytes, empty when the encoder fails.
QByteArray TaskPicturePng(const Task& task);
// The task's picture (white, when it has none) as SVG, PNG or PDF into `output`.
bool WriteTaskPicture(const Task& task, OutputFormat format, OutputFile& output);
