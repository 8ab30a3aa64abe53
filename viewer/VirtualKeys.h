#pragma once

// Translation of Qt key events to the Windows virtual-key codes that the key table is keyed by,
// through the key's place on the keyboard, named as the browser names it (KeyboardEvent.code:
// "KeyA", "Numpad7", "Comma", ...); the model's table of physical keys gives the code of each
// place whose key is in the key table, 0 for any other.
//
// Keys are taken by their place, as Windows does, so that they work the same with a Russian
// layout active and with Shift or Caps Lock: where the platform reports xkb keycodes (X11,
// Wayland), the keycode names the place; elsewhere (and for keycodes without a place in that
// table) the Qt key does, a Cyrillic letter standing for the Latin key in its place on the
// ЙЦУКЕН layout. Keypad digits give 96 to 105 only when they arrive as digits, i.e. with Num
// Lock on; with Num Lock off they give Home, arrows, Page Up and so on, as those keys do.
#include <Qt>
#include <string>

class QKeyEvent;

struct KeyEventFields {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 nativeScanCode;  // 0 when the event carries none
};

// The key's place, empty for a key without one. `xkbKeycodes` as for VirtualKeyOf.
std::string PlaceOf(const KeyEventFields& key, bool xkbKeycodes);
// 0 for a key without a virtual-key code here. `xkbKeycodes` says whether nativeScanCode is an
// xkb keycode (evdev code + 8).
int VirtualKeyOf(const KeyEventFields& key, bool xkbKeycodes);
// The same for an event of the running platform.
int VirtualKeyOf(const QKeyEvent& event);
