#pragma once

// A scene as an animated GIF: each frame the viewer's canvas in the state it shows, the model's
// frame of that state painted as PaintPicture paints it, in two colours.
#include <cstdint>
#include <functional>

#include "render/OutputFile.h"
#include "render/RenderScene.h"

// Told the number of frames written so far after each frame.
using FrameDone = std::function<void(std::int64_t frames)>;

// Plays the steps of `player`, started and not yet stepped, with one frame every `every` steps
// onto a width x height canvas, into `output` (open, and committed by the caller). False when a
// write fails. The scene is left in its last state.
bool WriteGif(
    ScenePlayer& player, int width, int height, int every, OutputFile& output,
    const FrameDone& frameDone = [](std::int64_t) {});
