#pragma once

// The command line of quadrel-render, read into options or into one error.
#include <span>
#include <string>

#include "render/RenderScene.h"

enum class OutputFormat { kByName, kSvg, kPng, kGif, kPdf };

// A key name may carry a repeat count, "a*72", from 1 to this.
inline constexpr int kMostKeyRepeats = 10000;
// --every takes 1 to this many steps a frame.
inline constexpr int kMostStepsPerFrame = 100000;

struct RenderOptions {
    SceneDescription scene;  // empty file names: the viewer's own figure files
    std::string output;
    OutputFormat format = OutputFormat::kByName;
    int width = 640;  // canvas, pixels
    int height = 480;
    bool contactSheet = false;
    int cellWidth = 280;  // one picture of the contact sheet, caption not included
    int cellHeight = 220;
    int every = 0;         // an animation's steps a frame; 0: not given, which is 1
    int traceVertex = -1;  // -1: no trace
    bool help = false;
};

enum class RenderError {
    kNone,
    kUnknownOption,
    kMissingValue,
    kBadNumber,
    kBadSize,
    kUnknownKey,
    kBadRepeat,
    kUnknown3DKind,
    kUnknown2DKind,
    kNoOutput,
    kUnknownFormat,
    kEveryNeedsAnimation,
    kSheetIsStill,
    kVertexFile,
    kMatrixFile,
    kTraceVertex,
    kOutputIsFolder,
    kWriteFailed,
};

// The Russian and English texts of an error and the exit status it ends the program with.
struct ErrorText {
    RenderError error;
    int exitStatus;
    const char* russian;
    const char* english;
};
const ErrorText& DescribeError(RenderError error);

struct ParsedCommandLine {
    RenderOptions options;
    RenderError error = RenderError::kNone;
    std::string detail;  // the argument at fault
};

// Reads the arguments after the program's name. Only the arguments decide: nothing is opened here.
ParsedCommandLine ParseCommandLine(std::span<const char* const> args);

// The format that the output will be written in: the option, else the name's ending (.svg,
// .png, .gif, .pdf, either case); kByName when neither decides.
OutputFormat ResolveFormat(const RenderOptions& options);

// The help text, in Russian and then in English, with the key names and the kind codes of the
// viewer's tables.
std::string HelpText();
