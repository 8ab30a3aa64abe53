#pragma once

// The lecturer's files of --worksheet and --moodle, each written atomically through OutputFile.
#include <string>

#include "render/RenderOptions.h"

struct LecturerOutcome {
    bool figureRead = true;  // false: the start figure's files could not be read
    bool written = true;     // false: `failedOutput` was not written, for errno value `cause`
    std::string failedOutput;
    int cause = 0;
};

// The worksheets' PDF at options.output and the gradebook beside it (GradebookName). Both are
// made and written into their temporary files before the PDF takes its place and then the
// gradebook takes its own. Needs a QGuiApplication for the fonts.
LecturerOutcome WriteWorksheets(const RenderOptions& options);
// The quiz's XML at options.output ("-": the standard output).
LecturerOutcome WriteMoodleQuiz(const RenderOptions& options);
