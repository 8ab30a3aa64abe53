#pragma once

// Runs the built quadrel-render in a fresh folder of its own and keeps what it printed.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScratchFolder.h"

struct RenderRun {
    int exitStatus;
    std::string out;
    std::string err;
};

// How a run is set up beyond its arguments.
struct RunSetup {
    long fileSizeLimit = -1;        // RLIMIT_FSIZE in bytes, or -1 for none
    long memoryLimit = -1;          // RLIMIT_AS in bytes, or -1 for none
    bool stdoutClosedPipe = false;  // standard output a pipe whose reading end is closed
    bool stdoutClosed = false;      // no standard output at all
    bool stdoutPipe = false;        // standard output a pipe, read into `out`
    // Else, when set: standard output this file, opened with `stdoutFlags` and moved to
    // `stdoutOffset`, as a shell's redirection opens it.
    std::string stdoutFile;
    int stdoutFlags = 0;
    long stdoutOffset = 0;
    bool asNobody = false;  // run as the user nobody when started as root
    // Set in the program's environment (NAME=VALUE), or removed from it (NAME alone).
    std::vector<std::string> environment;
    bool stderrOnTerminal = false;  // standard error a pseudo-terminal, read into `err`
    // Polled while the program runs, given its process id: once it is true, `signal` is sent
    // (once).
    std::function<bool(int)> signalWhen;
    int signal = 0;
    int timeoutSeconds = 120;  // then the program is killed and the exit status is -1
};

// Runs quadrel-render with `args` and `workingFolder` as its working directory.
RenderRun RunRender(const std::vector<std::string>& args,
                    const std::filesystem::path& workingFolder);
RenderRun RunRender(const RunSetup& setup, const std::vector<std::string>& args,
                    const std::filesystem::path& workingFolder);
// Runs `program`, found on the PATH, in the same way.
RenderRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingFolder);
RenderRun RunProgramWith(const RunSetup& setup, const std::string& program,
                         const std::vector<std::string>& args,
                         const std::filesystem::path& workingFolder);

// The repository's figure files.
std::string SourceFile(const std::string& relative);

// The arguments that load the repository's tesseract, followed by `more`.
std::vector<std::string> TesseractArgs(std::vector<std::string> more);

std::string ReadText(const std::filesystem::path& path);
