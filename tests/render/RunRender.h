#pragma once

// Runs the built quadrel-render in a fresh folder of its own and keeps what it printed.
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"

struct RenderRun {
    int exitStatus;
    std::string out;
    std::string err;
};

// Runs quadrel-render with `args` and `workingFolder` as its working directory.
RenderRun RunRender(const std::vector<std::string>& args,
                    const std::filesystem::path& workingFolder);
// Runs `program`, found on the PATH, in the same way.
RenderRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingFolder);

// The repository's figure files.
std::string SourceFile(const std::string& relative);

// The arguments that load the repository's tesseract, followed by `more`.
std::vector<std::string> TesseractArgs(std::vector<std::string> more);

std::string ReadText(const std::filesystem::path& path);
