#pragma once

// The web page's own tables, beside the model's: read by the binding (QuadrelWeb.cpp) and written
// for the page's script by the contract generator (PageContract.cpp), so that the script holds no
// copy of them.
#include <span>

#include "model/ViewerModel.h"

// The live page's picture, in CSS pixels and picture coordinates alike.
inline constexpr int kPagePictureWidth = 800;
inline constexpr int kPagePictureHeight = 600;

// The code by which qd_command tells the page a command's effect, and the effect's name in the
// page's script.
struct EffectCode {
    CommandEffect effect;
    int code;
    const char* name;
};

std::span<const EffectCode> EffectCodes();
// The code of an effect; 0 (nothing) for one without a row.
int CodeOf(CommandEffect effect);

// The figures the page's chooser offers, as paths inside the script's file system.
struct FigureChoice {
    const char* label;
    const char* vertexFile;
    const char* matrixFile;
};

std::span<const FigureChoice> FigureChoices();
