#pragma once

// The viewer's controls as data, free of the toolkit so that the viewer and the command-line
// renderer replay them alike: the key table (by Windows virtual-key code) and the scenario.
#include <span>

class CFigure;

// 5 x 0.017453293 formed in double precision (about 5 degrees): one unit in the last place above
// the double nearest to 0.087266465, and not 5 pi / 180.
inline constexpr double kKeyRotationStep = 5 * 0.017453293;
inline constexpr double kScenarioRotationStep = 0.017453293;  // about 1 degree, not pi / 180
inline constexpr double kStretchFactor = 1.02;
inline constexpr double kShrinkFactor = 0.98;
inline constexpr double kMoveStep = 10;    // pixels
inline constexpr int kRepaintMargin = 50;  // pixels

// Virtual-key codes of the keys in the table that are not letters.
enum VirtualKey : int {
    kVkPageUp = 33,
    kVkPageDown = 34,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkNumpad0 = 96,  // keypad digits are kVkNumpad0 + digit, with Num Lock on
    kVkComma = 188,
    kVkPeriod = 190,
};

// One key of the key table by its place on the keyboard: the name every front end gives that
// place (the browser's KeyboardEvent.code, for a US keyboard: "KeyA", "Numpad7", "PageUp",
// "Comma") and the virtual-key code it gives, whatever the layout, Shift and Caps Lock. A keypad
// key gives another code with Num Lock off (its arrow, Home, Page Up and so on); 0 there for the
// other keys. Only the places whose codes the key table reads have a row.
struct PhysicalKey {
    const char* code;
    int virtualKey;
    int numLockOffKey = 0;
};

std::span<const PhysicalKey> PhysicalKeys();
// The row of a place's name, or null for a place without one.
const PhysicalKey* FindPhysicalKey(const char* code);
// The virtual-key code of the key at `code`, with Num Lock on or off; 0, a code outside the key
// table, for a place without a row.
int VirtualKeyOfPlace(const char* code, bool numLock);
// The place of the key that gives `virtualKey` with Num Lock on, or null.
const PhysicalKey* FindPlaceOfKey(int virtualKey);

// One key: its virtual-key code, the name quadrel-render knows it by, and one call on the figure
// with its arguments (a rotation's six angles, or four factors or offsets).
struct KeyAction {
    int virtualKey;
    const char* name;
    void (*apply)(CFigure& figure, const double* args);
    double args[6];
};

std::span<const KeyAction> KeyTable();
// The row of a virtual-key code, or null for a key outside the table.
const KeyAction* FindKeyByCode(int virtualKey);
// The row of a key name (as in KeyTable), or null.
const KeyAction* FindKeyByName(const char* name);
// Applies the key's one step to the figure; false (and nothing done) for a key outside the table.
bool ApplyKey(CFigure& figure, int virtualKey);

// What one key's step does, as the documents and the page's buttons describe it: the action code
// it records and how far it goes (a turn's angle in radians, a scale's factor, a move's offset;
// 0 for a reflection), found by applying the key to a figure of one vertex.
struct KeyDescription {
    int action;
    double amount;
};
KeyDescription Describe(const KeyAction& key);

// One band of the scenario: ticks [firstTick, endTick) turn by the scenario step in one plane,
// the index of Rotate's argument.
struct ScenarioBand {
    int firstTick;
    int endTick;
    int plane;
};

std::span<const ScenarioBand> ScenarioSchedule();
// One scenario tick with counter `tick`: a turn from the schedule, or past its end a resting
// tick that restarts the counter at 0; then the counter advances by one.
void ScenarioStep(CFigure& figure, int& tick);
