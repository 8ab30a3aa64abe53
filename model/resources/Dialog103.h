#pragma once

// Dialog 103, the key reference, as data: its caption, font, size and 26 controls in the order
// of creation. Positions and sizes are dialog units from the top left of the client area.
#include <span>

#include "model/Texts.h"

enum class ControlKind { kDefaultPushButton, kStaticText };

struct DialogControl {
    ControlKind kind;
    int id;  // 1 is the OK command; -1 a label no code refers to
    TextId text;
    int x;
    int y;
    int width;
    int height;
};

struct DialogResource {
    TextId caption;
    const char* fontName;
    int fontPointSize;
    int width;
    int height;
    std::span<const DialogControl> controls;
};

inline constexpr int kIdOk = 1;

// Dialog units in the dialog's font: a horizontal unit is a quarter of the mean advance of these
// letters (as dialogs measure the average character), a vertical unit an eighth of the line
// height, so that 8 units hold one line of text.
inline constexpr const char* kDialogUnitLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr int kDialogUnitsPerCharacter = 4;
inline constexpr int kDialogUnitsPerLine = 8;

const DialogResource& Dialog103();
