#include "viewer/VirtualKeys.h"

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>

#include "model/Controls.h"

namespace {

struct CodePair {
    int from;
    int virtualKey;
};

// xkb keycodes of the letter and punctuation keys, by their place on a US keyboard.
constexpr CodePair kXkbKeycodes[] = {
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
    {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'},
    {44, 'J'}, {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'},
    {57, 'N'}, {58, 'M'}, {20, 189}, {21, 187}, {34, 219}, {35, 221}, {47, 186}, {48, 222},
    {49, 192}, {51, 220}, {59, 188}, {60, 190}, {61, 191},
};

// Qt keys that are neither letters nor digits.
constexpr CodePair kQtKeys[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},         {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},      {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},        {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},          {Qt::Key_Home, 36},       {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},           {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},     {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},       {Qt::Key_Comma, 188},     {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},      {Qt::Key_Slash, 191},     {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
};

// The ЙЦУКЕН layout: each Cyrillic capital with the virtual key of its place.
constexpr CodePair kCyrillicKeys[] = {
    {u'Й', 'Q'}, {u'Ц', 'W'}, {u'У', 'E'}, {u'К', 'R'}, {u'Е', 'T'}, {u'Н', 'Y'}, {u'Г', 'U'},
    {u'Ш', 'I'}, {u'Щ', 'O'}, {u'З', 'P'}, {u'Х', 219}, {u'Ъ', 221}, {u'Ф', 'A'}, {u'Ы', 'S'},
    {u'В', 'D'}, {u'А', 'F'}, {u'П', 'G'}, {u'Р', 'H'}, {u'О', 'J'}, {u'Л', 'K'}, {u'Д', 'L'},
    {u'Ж', 186}, {u'Э', 222}, {u'Я', 'Z'}, {u'Ч', 'X'}, {u'С', 'C'}, {u'М', 'V'}, {u'И', 'B'},
    {u'Т', 'N'}, {u'Ь', 'M'}, {u'Б', 188}, {u'Ю', 190}, {u'Ё', 192},
};

template <std::size_t N>
int Lookup(const CodePair (&table)[N], int from) {
    for (const CodePair& pair : table) {
        if (pair.from == from) {
            return pair.virtualKey;
        }
    }
    return 0;
}

int VirtualKeyOfQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return modifiers.testFlag(Qt::KeypadModifier) ? kVkNumpad0 + digit : '0' + digit;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (const int virtualKey = Lookup(kQtKeys, qtKey)) {
        return virtualKey;
    }
    if (qtKey > 0 && qtKey <= 0xFFFF) {
        return Lookup(kCyrillicKeys, QChar(char16_t(qtKey)).toUpper().unicode());
    }
    return 0;
}

bool PlatformReportsXkbKeycodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

int VirtualKeyOf(const KeyEventFields& key, bool xkbKeycodes) {
    if (xkbKeycodes && key.nativeScanCode != 0) {
        if (const int virtualKey = Lookup(kXkbKeycodes, static_cast<int>(key.nativeScanCode))) {
            return virtualKey;
        }
    }
    return VirtualKeyOfQtKey(key.qtKey, key.modifiers);
}

int VirtualKeyOf(const QKeyEvent& event) {
    return VirtualKeyOf({event.key(), event.modifiers(), event.nativeScanCode()},
                        PlatformReportsXkbKeycodes());
}
