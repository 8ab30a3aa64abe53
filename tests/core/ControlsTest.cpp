#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "FigureBuilder.h"
#include "figure/Figure.h"
#include "model/Controls.h"

namespace {

// Two vertices at c + d and c - d, so that the centre is c = (300, 200, 40, -30) exactly and
// every key moves the offset d = (30, 40, 50, 60) of vertex 0 in its own way.
void FillProbe(CFigure& figure) {
    FillFigure(figure, {{330, 240, 90, 30, 1}, {270, 160, -10, -90, 1}});
    figure.ComputeCenter();
    figure.m_lastAction = kActionLoaded;
}

// Cosine and sine of the key step 5 x 0.017453293 = 0.087266465 rad (worked out to 20 places;
// 5 degrees would give 0.9961946980917 and 0.0871557427477).
constexpr double kC = 0.99619469788254703500;
constexpr double kS = 0.08715574513880790621;

struct KeyCase {
    const char* key;
    int virtualKey;
    int code;
    double vertex[4];     // vertex 0's x, y, z and q after the key
    double move[4] = {};  // how far the centre moves
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.key;
}

// Worked out from c and d: a rotation turns two of d's coordinates by the step (the planes'
// senses: A turns +q toward +z, S +y toward +q, Q +z toward +y, keypad 7 +x toward +q, keypad 4
// +x toward +z, keypad 8 +y toward +x); its partner key turns back. A stretch or shrink scales d,
// a reflection negates one of its coordinates, a move shifts both vertices and the centre.
const KeyCase kKeyCases[] = {
    {"A", 65, 10, {330, 240, 40 + 50 * kC + 60 * kS, -30 + 60 * kC - 50 * kS}},
    {"D", 68, 10, {330, 240, 40 + 50 * kC - 60 * kS, -30 + 60 * kC + 50 * kS}},
    {"S", 83, 11, {330, 200 + 40 * kC - 60 * kS, 90, -30 + 60 * kC + 40 * kS}},
    {"W", 87, 11, {330, 200 + 40 * kC + 60 * kS, 90, -30 + 60 * kC - 40 * kS}},
    {"Q", 81, 12, {330, 200 + 40 * kC + 50 * kS, 40 + 50 * kC - 40 * kS, 30}},
    {"E", 69, 12, {330, 200 + 40 * kC - 50 * kS, 40 + 50 * kC + 40 * kS, 30}},
    {"keypad 7", 103, 13, {300 + 30 * kC - 60 * kS, 240, 90, -30 + 60 * kC + 30 * kS}},
    {"keypad 9", 105, 13, {300 + 30 * kC + 60 * kS, 240, 90, -30 + 60 * kC - 30 * kS}},
    {"keypad 4", 100, 14, {300 + 30 * kC - 50 * kS, 240, 40 + 50 * kC + 30 * kS, 30}},
    {"keypad 6", 102, 14, {300 + 30 * kC + 50 * kS, 240, 40 + 50 * kC - 30 * kS, 30}},
    {"keypad 8", 104, 15, {300 + 30 * kC + 40 * kS, 200 + 40 * kC - 30 * kS, 90, 30}},
    {"keypad 5", 101, 15, {300 + 30 * kC - 40 * kS, 200 + 40 * kC + 30 * kS, 90, 30}},
    {"Page Up", 33, 20, {330.6, 240.8, 91, 31.2}},
    {"Page Down", 34, 21, {329.4, 239.2, 89, 28.8}},
    {"X", 88, 30, {270, 240, 90, 30}},
    {"Y", 89, 31, {330, 160, 90, 30}},
    {"Z", 90, 32, {330, 240, -10, 30}},
    {"P", 80, 33, {330, 240, 90, -90}},
    {"Left", 37, 40, {320, 240, 90, 30}, {-10, 0, 0, 0}},
    {"Right", 39, 40, {340, 240, 90, 30}, {10, 0, 0, 0}},
    {"Up", 38, 41, {330, 230, 90, 30}, {0, -10, 0, 0}},
    {"Down", 40, 41, {330, 250, 90, 30}, {0, 10, 0, 0}},
    {"K", 75, 42, {330, 240, 80, 30}, {0, 0, -10, 0}},
    {"L", 76, 42, {330, 240, 100, 30}, {0, 0, 10, 0}},
    {"comma", 188, 43, {330, 240, 90, 20}, {0, 0, 0, -10}},
    {"period", 190, 43, {330, 240, 90, 40}, {0, 0, 0, 10}},
};

class KeyStep : public testing::TestWithParam<KeyCase> {};

// 1e-12 is far below what a wrong angle makes: 5 degrees instead of the step moves vertex 0 by
// more than 1e-7.
TEST_P(KeyStep, MovesTheVerticesAsWorkedOut) {
    const KeyCase& c = GetParam();
    CFigure figure;
    FillProbe(figure);
    ASSERT_TRUE(ApplyKey(figure, c.virtualKey));
    const double* v = c.vertex;
    const Point4D center{300 + c.move[0], 200 + c.move[1], 40 + c.move[2], -30 + c.move[3], 1};
    EXPECT_TRUE(Near(figure.m_vertices[0], {v[0], v[1], v[2], v[3], 1}, 1e-12));
    // Vertex 1 stays opposite vertex 0 across the centre.
    const Point4D opposite{2 * center.x - v[0], 2 * center.y - v[1], 2 * center.z - v[2],
                           2 * center.q - v[3], 1};
    EXPECT_TRUE(Near(figure.m_vertices[1], opposite, 1e-12));
    EXPECT_TRUE(Near(figure.m_center, center, 1e-12));
    EXPECT_EQ(figure.m_lastAction, c.code);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, KeyStep, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             std::string name = info.param.key;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The cases above are the whole table: no other key makes a call.
TEST(KeyTable, HoldsTheKeysAbove) {
    EXPECT_EQ(KeyTable().size(), std::size(kKeyCases));
}

TEST(KeyTable, KeyOutsideTheTableDoesNothing) {
    for (int virtualKey : {13, 112, 96, 106, 66, 97, 0, -1}) {
        CFigure figure, probe;
        FillProbe(figure);
        FillProbe(probe);
        EXPECT_FALSE(ApplyKey(figure, virtualKey)) << virtualKey;
        EXPECT_EQ(Vertices(figure), Vertices(probe)) << virtualKey;
        EXPECT_EQ(figure.m_lastAction, kActionLoaded) << virtualKey;
    }
}

// What a key's step is described as: the action it records and how far it goes, read from the
// key table's arguments.
TEST(KeyTable, DescribesEachKindOfStep) {
    const struct {
        int virtualKey;
        int action;
        double amount;
    } cases[] = {
        {'A', kActionRotateXY, kKeyRotationStep},
        {104, kActionRotateZQ, kKeyRotationStep},
        {'W', kActionRotateXZ, -kKeyRotationStep},
        {34, kActionShrink, kShrinkFactor},
        {'P', kActionReflectXYZ, 0},
        {38, kActionMoveY, -kMoveStep},
        {190, kActionMoveQ, kMoveStep},
    };
    for (const auto& c : cases) {
        const KeyDescription step = Describe(*FindKeyByCode(c.virtualKey));
        EXPECT_EQ(step.action, c.action) << c.virtualKey;
        EXPECT_EQ(step.amount, c.amount) << c.virtualKey;
    }
}

// A key's place gives the virtual-key code of the key there on a US keyboard; the keypad's with
// Num Lock on, or its arrow, Home, Page Up and so on with Num Lock off. A place whose key is not
// in the key table gives 0.
TEST(PhysicalKeys, PlaceGivesTheVirtualKey) {
    struct Case {
        const char* code;
        bool numLock;
        int virtualKey;
    };
    const Case cases[] = {
        {"KeyA", true, 'A'},
        {"KeyA", false, 'A'},
        {"Comma", true, kVkComma},
        {"Period", false, kVkPeriod},
        {"Digit7", true, 0},
        {"Numpad7", true, 103},
        {"Numpad7", false, 36},
        {"Numpad4", false, kVkLeft},
        {"Numpad6", false, kVkRight},
        {"Numpad8", false, kVkUp},
        {"Numpad2", false, kVkDown},
        {"Numpad9", false, kVkPageUp},
        {"Numpad3", false, kVkPageDown},
        {"Numpad5", false, 12},
        {"NumpadDecimal", true, 0},
        {"NumpadDecimal", false, 0},
        {"PageUp", false, kVkPageUp},
        {"ArrowLeft", true, kVkLeft},
        {"Enter", true, 0},
        {"Numpad0", false, 0},
        {"F1", true, 0},
        {"keya", true, 0},
        {"", true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyOfPlace(c.code, c.numLock), c.virtualKey)
            << c.code << (c.numLock ? " with" : " without") << " Num Lock";
    }
}

// Every key of the key table has one place that gives it with Num Lock on, every place gives a
// key of the table with Num Lock on or off, and no place is named twice (a second row would
// never be found).
TEST(PhysicalKeys, EveryKeyOfTheTableHasAPlaceAndEveryPlaceAKey) {
    for (const KeyAction& key : KeyTable()) {
        const PhysicalKey* place = FindPlaceOfKey(key.virtualKey);
        ASSERT_NE(place, nullptr) << key.name;
        EXPECT_EQ(VirtualKeyOfPlace(place->code, true), key.virtualKey) << key.name;
    }
    for (const PhysicalKey& key : PhysicalKeys()) {
        EXPECT_EQ(FindPhysicalKey(key.code), &key) << key.code;
        EXPECT_TRUE(FindKeyByCode(key.virtualKey) != nullptr ||
                    FindKeyByCode(key.numLockOffKey) != nullptr)
            << key.code;
    }
}

// The counter value at which a tick runs decides its plane; from 2200 on it rests.
TEST(Scenario, BandsByCounter) {
    struct Case {
        int tick;
        int code;
        int nextTick;
    };
    const Case cases[] = {{0, 10, 1},       {499, 10, 500},   {500, 11, 501},   {999, 11, 1000},
                          {1000, 12, 1001}, {1299, 12, 1300}, {1300, 13, 1301}, {1599, 13, 1600},
                          {1600, 14, 1601}, {1899, 14, 1900}, {1900, 15, 1901}, {2199, 15, 2200},
                          {2200, -7, 1},    {5000, -7, 1}};
    for (const Case& c : cases) {
        CFigure figure, probe;
        FillProbe(figure);
        FillProbe(probe);
        figure.m_lastAction = -7;
        int tick = c.tick;
        ScenarioStep(figure, tick);
        EXPECT_EQ(figure.m_lastAction, c.code) << c.tick;
        EXPECT_EQ(tick, c.nextTick) << c.tick;
        if (c.code != -7) {
            double angles[6] = {};
            angles[c.code - 10] = 0.017453293;
            probe.Rotate(angles[0], angles[1], angles[2], angles[3], angles[4], angles[5]);
        }
        EXPECT_EQ(Vertices(figure), Vertices(probe)) << c.tick;
    }
}

TEST(Scenario, CounterOverAWholeCycle) {
    CFigure figure;
    FillProbe(figure);
    int tick = 0;  // as a start sets it
    ScenarioStep(figure, tick);
    EXPECT_EQ(figure.m_lastAction, kActionRotateXY);
    for (int i = 1; i < 500; ++i) {
        ScenarioStep(figure, tick);
    }
    EXPECT_EQ(figure.m_lastAction, kActionRotateXY);
    ScenarioStep(figure, tick);  // the tick with counter 500
    EXPECT_EQ(figure.m_lastAction, kActionRotateXZ);
    while (tick < 2200) {
        ScenarioStep(figure, tick);
    }
    EXPECT_EQ(tick, 2200);  // after 2200 ticks
    EXPECT_EQ(figure.m_lastAction, kActionRotateZQ);
    ScenarioStep(figure, tick);  // the 2201st rests
    EXPECT_EQ(tick, 1);
    EXPECT_EQ(figure.m_lastAction, kActionRotateZQ);
}

}  // namespace
