#pragma once

// Translation of Qt key events to the Windows virtual-key codes that the key table is keyed by.
//
// Letters (and the comma, period and other punctuation keys) are taken by the physical key, as
// Windows does, so that they work the same with a Russian layout active and with Shift or Caps
// Lock: where the platform reports xkb keycodes (X11, Wayland), the keycode names the key's place
// on a US keyboard; elsewhere (and for keys without a place in that table) the Qt key is used,
// a Cyrillic letter standing for the Latin key in its place on the ЙЦУКЕН layout. Keypad digits
// give 96 to 105 only when they arrive as digits, i.e. with Num Lock on; with Num Lock off they
// arrive as Home, arrows, Page Up and so on, and translate like those keys.
#include <Qt>

class QKeyEvent;

struct KeyEventFields {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 nativeScanCode;  // 0 when the event carries none
};

// 0 for a key without a virtual-key code here. `xkbKeycodes` says whether nativeScanCode is an
// xkb keycode (evdev code + 8).
int VirtualKeyOf(const KeyEventFields& key, bool xkbKeycodes);
// The same for an event of the running platform.
int VirtualKeyOf(const QKeyEvent& event);
