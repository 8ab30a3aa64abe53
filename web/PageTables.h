#pragma once

// The web page's own tables, beside the model's: read by the binding (QuadrelWeb.cpp) and written
// for the page's script by the contract generator (PageContract.cpp), so that the script holds no
// copy of them.
#include <span>
#include <string>
#include <string_view>

#include "model/FigureChoices.h"
#include "model/FrontEnd.h"
#include "model/Texts.h"
#include "model/ViewerModel.h"

// The live page's picture, in CSS pixels and picture coordinates alike.
inline constexpr int kPagePictureWidth = kPictureWidth;
inline constexpr int kPagePictureHeight = kPictureHeight;

// The code by which qd_command tells the page a command's effect (capi/Quadrel.h's), and the
// effect's name in the page's script.
struct EffectCode {
    CommandEffect effect;
    int code;
    const char* name;
};

std::span<const EffectCode> EffectCodes();

// The catalogue's ids of the texts that the page's script shows itself; the contract carries them.
inline constexpr std::string_view kPageTextPrefix = "page.";

// What the on-screen key of a key-table name says it does ("XY +", "масштаб ×1,02",
// "отражение X"), the numbers those of the model's steps; "" for a name without a key.
std::string KeyLabel(const char* keyName);
// The key itself as the keyboard shows it ("A", "num7", "←"), in small print on the button.
std::string KeyCap(const char* keyName);
