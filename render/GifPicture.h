#pragma once

// A scene as an animated GIF: each frame the viewer's canvas in the state it shows, painted as
// PaintPicture paints it, in two colours.
#include <string>

#include "render/RenderScene.h"

// Plays the steps of `player`, started and not yet stepped, with one frame every `every` steps
// onto a width x height canvas, into the file at `path`. False when the file cannot be opened or
// written; what a failed write left there is removed. The scene is left in its last state.
bool WriteGif(ScenePlayer& player, int width, int height, int every, const std::string& path);
