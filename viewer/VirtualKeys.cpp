#include "viewer/VirtualKeys.h"

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>
#include <string>

#include "model/Controls.h"

namespace {

template <typename From>
struct Place {
    From from;
    const char* code;  // the key's place, as KeyboardEvent.code names it
};

// xkb keycodes (the evdev codes + 8, the same on every Linux keyboard) of the keys of a US
// keyboard by their place. A place that the model gives no code is still named, so that the
// character a layout puts on that key is never taken for the key of another place.
constexpr Place<int> kXkbKeycodes[] = {
    {9, "Escape"},        {10, "Digit1"},      {11, "Digit2"},        {12, "Digit3"},
    {13, "Digit4"},       {14, "Digit5"},      {15, "Digit6"},        {16, "Digit7"},
    {17, "Digit8"},       {18, "Digit9"},      {19, "Digit0"},        {20, "Minus"},
    {21, "Equal"},        {22, "Backspace"},   {23, "Tab"},           {24, "KeyQ"},
    {25, "KeyW"},         {26, "KeyE"},        {27, "KeyR"},          {28, "KeyT"},
    {29, "KeyY"},         {30, "KeyU"},        {31, "KeyI"},          {32, "KeyO"},
    {33, "KeyP"},         {34, "BracketLeft"}, {35, "BracketRight"},  {36, "Enter"},
    {38, "KeyA"},         {39, "KeyS"},        {40, "KeyD"},          {41, "KeyF"},
    {42, "KeyG"},         {43, "KeyH"},        {44, "KeyJ"},          {45, "KeyK"},
    {46, "KeyL"},         {47, "Semicolon"},   {48, "Quote"},         {49, "Backquote"},
    {51, "Backslash"},    {52, "KeyZ"},        {53, "KeyX"},          {54, "KeyC"},
    {55, "KeyV"},         {56, "KeyB"},        {57, "KeyN"},          {58, "KeyM"},
    {59, "Comma"},        {60, "Period"},      {61, "Slash"},         {65, "Space"},
    {79, "Numpad7"},      {80, "Numpad8"},     {81, "Numpad9"},       {83, "Numpad4"},
    {84, "Numpad5"},      {85, "Numpad6"},     {87, "Numpad1"},       {88, "Numpad2"},
    {89, "Numpad3"},      {90, "Numpad0"},     {91, "NumpadDecimal"}, {94, "IntlBackslash"},
    {104, "NumpadEnter"}, {110, "Home"},       {111, "ArrowUp"},      {112, "PageUp"},
    {113, "ArrowLeft"},   {114, "ArrowRight"}, {115, "End"},          {116, "ArrowDown"},
    {117, "PageDown"},    {118, "Insert"},     {119, "Delete"},
};

// Qt keys that are neither letters nor digits, by the place of the key that gives them on a US
// keyboard; Clear is the keypad's 5 with Num Lock off.
constexpr Place<int> kQtKeys[] = {
    {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Clear, "Numpad5"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "NumpadEnter"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_End, "End"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_Left, "ArrowLeft"},
    {Qt::Key_Up, "ArrowUp"},
    {Qt::Key_Right, "ArrowRight"},
    {Qt::Key_Down, "ArrowDown"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Semicolon, "Semicolon"},
    {Qt::Key_Equal, "Equal"},
    {Qt::Key_Comma, "Comma"},
    {Qt::Key_Minus, "Minus"},
    {Qt::Key_Period, "Period"},
    {Qt::Key_Slash, "Slash"},
    {Qt::Key_QuoteLeft, "Backquote"},
    {Qt::Key_BracketLeft, "BracketLeft"},
    {Qt::Key_Backslash, "Backslash"},
    {Qt::Key_BracketRight, "BracketRight"},
    {Qt::Key_Apostrophe, "Quote"},
};

// The ЙЦУКЕН layout: each Cyrillic capital with the place of its key.
constexpr Place<char16_t> kCyrillicKeys[] = {
    {u'Й', "KeyQ"},      {u'Ц', "KeyW"},      {u'У', "KeyE"},        {u'К', "KeyR"},
    {u'Е', "KeyT"},      {u'Н', "KeyY"},      {u'Г', "KeyU"},        {u'Ш', "KeyI"},
    {u'Щ', "KeyO"},      {u'З', "KeyP"},      {u'Х', "BracketLeft"}, {u'Ъ', "BracketRight"},
    {u'Ф', "KeyA"},      {u'Ы', "KeyS"},      {u'В', "KeyD"},        {u'А', "KeyF"},
    {u'П', "KeyG"},      {u'Р', "KeyH"},      {u'О', "KeyJ"},        {u'Л', "KeyK"},
    {u'Д', "KeyL"},      {u'Ж', "Semicolon"}, {u'Э', "Quote"},       {u'Я', "KeyZ"},
    {u'Ч', "KeyX"},      {u'С', "KeyC"},      {u'М', "KeyV"},        {u'И', "KeyB"},
    {u'Т', "KeyN"},      {u'Ь', "KeyM"},      {u'Б', "Comma"},       {u'Ю', "Period"},
    {u'Ё', "Backquote"},
};

template <typename From, std::size_t N>
std::string Lookup(const Place<From> (&table)[N], From from) {
    for (const Place<From>& place : table) {
        if (place.from == from) {
            return place.code;
        }
    }
    return {};
}

// The place of the key that gives this Qt key; empty for a key without one.
std::string PlaceOfQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return (keypad ? "Numpad" : "Digit") + std::to_string(qtKey - Qt::Key_0);
    }
    if (keypad && (qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma)) {
        return "NumpadDecimal";  // the decimal sign of the layout, not the period key
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return std::string("Key") + static_cast<char>('A' + (qtKey - Qt::Key_A));
    }
    if (std::string place = Lookup(kQtKeys, qtKey); !place.empty()) {
        return place;
    }
    if (qtKey > 0 && qtKey <= 0xFFFF) {
        return Lookup(kCyrillicKeys, QChar(char16_t(qtKey)).toUpper().unicode());
    }
    return {};
}

// A keypad key gives a digit (or the decimal sign) only with Num Lock on.
bool NumLockOn(int qtKey) {
    return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Period ||
           qtKey == Qt::Key_Comma;
}

bool PlatformReportsXkbKeycodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

std::string PlaceOf(const KeyEventFields& key, bool xkbKeycodes) {
    if (xkbKeycodes && key.nativeScanCode != 0) {
        if (std::string place = Lookup(kXkbKeycodes, static_cast<int>(key.nativeScanCode));
            !place.empty()) {
            return place;
        }
    }
    return PlaceOfQtKey(key.qtKey, key.modifiers);
}

int VirtualKeyOf(const KeyEventFields& key, bool xkbKeycodes) {
    return VirtualKeyOfPlace(PlaceOf(key, xkbKeycodes).c_str(), NumLockOn(key.qtKey));
}

int VirtualKeyOf(const QKeyEvent& event) {
    return VirtualKeyOf({event.key(), event.modifiers(), event.nativeScanCode()},
                        PlatformReportsXkbKeycodes());
}
