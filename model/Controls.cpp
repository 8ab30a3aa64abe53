#include "model/Controls.h"

#include <cstring>

#include "figure/Figure.h"

namespace {

void RotateBy(CFigure& f, const double* a) {
    f.Rotate(a[0], a[1], a[2], a[3], a[4], a[5]);
}
void ScaleBy(CFigure& f, const double* a) {
    f.Scale(a[0], a[1], a[2], a[3]);
}
void ReflectBy(CFigure& f, const double* a) {
    f.Reflect(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]),
              static_cast<int>(a[3]));
}
void MoveBy(CFigure& f, const double* a) {
    f.Move(a[0], a[1], a[2], a[3]);
}

constexpr double kStep = kKeyRotationStep;
constexpr double kUp = kStretchFactor;
constexpr double kDown = kShrinkFactor;
constexpr double kMv = kMoveStep;

// The senses follow the rotation table: A turns +q toward +z, S turns +y toward +q.
constexpr KeyAction kKeyTable[] = {
    {'A', "a", RotateBy, {kStep, 0, 0, 0, 0, 0}},
    {'D', "d", RotateBy, {-kStep, 0, 0, 0, 0, 0}},
    {'S', "s", RotateBy, {0, kStep, 0, 0, 0, 0}},
    {'W', "w", RotateBy, {0, -kStep, 0, 0, 0, 0}},
    {'Q', "q", RotateBy, {0, 0, kStep, 0, 0, 0}},
    {'E', "e", RotateBy, {0, 0, -kStep, 0, 0, 0}},
    {kVkNumpad0 + 7, "num7", RotateBy, {0, 0, 0, kStep, 0, 0}},
    {kVkNumpad0 + 9, "num9", RotateBy, {0, 0, 0, -kStep, 0, 0}},
    {kVkNumpad0 + 4, "num4", RotateBy, {0, 0, 0, 0, kStep, 0}},
    {kVkNumpad0 + 6, "num6", RotateBy, {0, 0, 0, 0, -kStep, 0}},
    {kVkNumpad0 + 8, "num8", RotateBy, {0, 0, 0, 0, 0, kStep}},
    {kVkNumpad0 + 5, "num5", RotateBy, {0, 0, 0, 0, 0, -kStep}},
    {kVkPageUp, "PgUp", ScaleBy, {kUp, kUp, kUp, kUp}},
    {kVkPageDown, "PgDn", ScaleBy, {kDown, kDown, kDown, kDown}},
    {'X', "x", ReflectBy, {-1, 1, 1, 1}},
    {'Y', "y", ReflectBy, {1, -1, 1, 1}},
    {'Z', "z", ReflectBy, {1, 1, -1, 1}},
    {'P', "p", ReflectBy, {1, 1, 1, -1}},
    {kVkLeft, "Left", MoveBy, {-kMv, 0, 0, 0}},
    {kVkRight, "Right", MoveBy, {kMv, 0, 0, 0}},
    {kVkUp, "Up", MoveBy, {0, -kMv, 0, 0}},
    {kVkDown, "Down", MoveBy, {0, kMv, 0, 0}},
    {'K', "k", MoveBy, {0, 0, -kMv, 0}},
    {'L', "l", MoveBy, {0, 0, kMv, 0}},
    {kVkComma, "comma", MoveBy, {0, 0, 0, -kMv}},
    {kVkPeriod, "period", MoveBy, {0, 0, 0, kMv}},
};

// Virtual-key codes of the keypad's keys with Num Lock off that are not in the key table.
constexpr int kClear = 12, kHome = 36;
constexpr int kNum = kVkNumpad0;

// The places of the keys that the key table reads: its letters, comma and period (the codes of
// the keys in those places on a US keyboard), the arrows, Page Up and Page Down, and the keypad's
// 2 to 9, which give their digits with Num Lock on and their arrow, Page Up, Page Down, Home or
// Clear with it off. A place without a row gives no code: its key-down takes no step of the table.
constexpr PhysicalKey kPhysicalKeys[] = {
    {"KeyA", 'A'},
    {"KeyD", 'D'},
    {"KeyE", 'E'},
    {"KeyK", 'K'},
    {"KeyL", 'L'},
    {"KeyP", 'P'},
    {"KeyQ", 'Q'},
    {"KeyS", 'S'},
    {"KeyW", 'W'},
    {"KeyX", 'X'},
    {"KeyY", 'Y'},
    {"KeyZ", 'Z'},
    {"Comma", kVkComma},
    {"Period", kVkPeriod},
    {"Numpad2", kNum + 2, kVkDown},
    {"Numpad3", kNum + 3, kVkPageDown},
    {"Numpad4", kNum + 4, kVkLeft},
    {"Numpad5", kNum + 5, kClear},
    {"Numpad6", kNum + 6, kVkRight},
    {"Numpad7", kNum + 7, kHome},
    {"Numpad8", kNum + 8, kVkUp},
    {"Numpad9", kNum + 9, kVkPageUp},
    {"PageUp", kVkPageUp},
    {"PageDown", kVkPageDown},
    {"ArrowLeft", kVkLeft},
    {"ArrowUp", kVkUp},
    {"ArrowRight", kVkRight},
    {"ArrowDown", kVkDown},
};

constexpr ScenarioBand kScenarioSchedule[] = {
    {0, 500, 0}, {500, 1000, 1}, {1000, 1300, 2}, {1300, 1600, 3}, {1600, 1900, 4}, {1900, 2200, 5},
};

const ScenarioBand* FindBand(int tick) {
    for (const ScenarioBand& band : kScenarioSchedule) {
        if (tick >= band.firstTick && tick < band.endTick) {
            return &band;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const KeyAction> KeyTable() {
    return kKeyTable;
}

const KeyAction* FindKeyByCode(int virtualKey) {
    for (const KeyAction& key : kKeyTable) {
        if (key.virtualKey == virtualKey) {
            return &key;
        }
    }
    return nullptr;
}

const KeyAction* FindKeyByName(const char* name) {
    for (const KeyAction& key : kKeyTable) {
        if (std::strcmp(key.name, name) == 0) {
            return &key;
        }
    }
    return nullptr;
}

bool ApplyKey(CFigure& figure, int virtualKey) {
    const KeyAction* key = FindKeyByCode(virtualKey);
    if (key == nullptr) {
        return false;
    }
    key->apply(figure, key->args);
    return true;
}

KeyDescription Describe(const KeyAction& key) {
    CFigure probe;
    probe.AllocateArrays(1);
    probe.m_vertexCount = 1;
    key.apply(probe, key.args);
    const int action = probe.m_lastAction;
    if (action >= kActionRotateXY && action <= kActionRotateZQ) {
        return {action, key.args[action - kActionRotateXY]};
    }
    if (action == kActionStretch || action == kActionShrink) {
        return {action, key.args[0]};
    }
    if (action >= kActionMoveX && action <= kActionMoveQ) {
        return {action, key.args[action - kActionMoveX]};
    }
    return {action, 0};
}

std::span<const PhysicalKey> PhysicalKeys() {
    return kPhysicalKeys;
}

const PhysicalKey* FindPhysicalKey(const char* code) {
    for (const PhysicalKey& key : kPhysicalKeys) {
        if (std::strcmp(key.code, code) == 0) {
            return &key;
        }
    }
    return nullptr;
}

int VirtualKeyOfPlace(const char* code, bool numLock) {
    const PhysicalKey* key = FindPhysicalKey(code);
    if (key == nullptr) {
        return 0;
    }
    return !numLock && key->numLockOffKey != 0 ? key->numLockOffKey : key->virtualKey;
}

const PhysicalKey* FindPlaceOfKey(int virtualKey) {
    for (const PhysicalKey& key : kPhysicalKeys) {
        if (key.virtualKey == virtualKey) {
            return &key;
        }
    }
    return nullptr;
}

std::span<const ScenarioBand> ScenarioSchedule() {
    return kScenarioSchedule;
}

void ScenarioStep(CFigure& figure, int& tick) {
    int t = tick;
    if (const ScenarioBand* band = FindBand(t)) {
        double angles[6] = {};
        angles[band->plane] = kScenarioRotationStep;
        figure.Rotate(angles[0], angles[1], angles[2], angles[3], angles[4], angles[5]);
    } else {
        t = 0;  // the resting tick: the counter after it is 1, not 0
    }
    tick = t + 1;
}
