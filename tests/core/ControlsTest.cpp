#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "FigureBuilder.h"
#include "figure/Figure.h"
#include "model/Controls.h"

namespace {

TEST(ControlConstants, KeyStepIsTheDoubleProduct) {
    EXPECT_EQ(kKeyRotationStep, 0.08726646500000002);
    EXPECT_EQ(kKeyRotationStep, std::nextafter(0.087266465, 1.0));
    EXPECT_EQ(kScenarioRotationStep, 0.017453293);
    EXPECT_EQ(kStretchFactor, 1.02);
    EXPECT_EQ(kShrinkFactor, 0.98);
    EXPECT_EQ(kMoveStep, 10);
    EXPECT_EQ(kRepaintMargin, 50);
}

// A small figure off the origin, so that every call changes it differently.
void FillProbe(CFigure& figure) {
    FillFigure(figure, {{310, 190, 7, -20, 1}, {290, 215, -9, 35, 1}, {305, 200, 1, 2, 1}});
    figure.ComputeCenter();
    figure.m_lastAction = kActionLoaded;
}

constexpr double kStep = 0.08726646500000002;

struct KeyCase {
    int virtualKey;
    std::function<void(CFigure&)> call;
    int code;
};

TEST(KeyTable, EachKeyMakesItsOneCall) {
    const KeyCase cases[] = {
        {65, [](CFigure& f) { f.Rotate(kStep, 0, 0, 0, 0, 0); }, 10},
        {68, [](CFigure& f) { f.Rotate(-kStep, 0, 0, 0, 0, 0); }, 10},
        {83, [](CFigure& f) { f.Rotate(0, kStep, 0, 0, 0, 0); }, 11},
        {87, [](CFigure& f) { f.Rotate(0, -kStep, 0, 0, 0, 0); }, 11},
        {81, [](CFigure& f) { f.Rotate(0, 0, kStep, 0, 0, 0); }, 12},
        {69, [](CFigure& f) { f.Rotate(0, 0, -kStep, 0, 0, 0); }, 12},
        {103, [](CFigure& f) { f.Rotate(0, 0, 0, kStep, 0, 0); }, 13},
        {105, [](CFigure& f) { f.Rotate(0, 0, 0, -kStep, 0, 0); }, 13},
        {100, [](CFigure& f) { f.Rotate(0, 0, 0, 0, kStep, 0); }, 14},
        {102, [](CFigure& f) { f.Rotate(0, 0, 0, 0, -kStep, 0); }, 14},
        {104, [](CFigure& f) { f.Rotate(0, 0, 0, 0, 0, kStep); }, 15},
        {101, [](CFigure& f) { f.Rotate(0, 0, 0, 0, 0, -kStep); }, 15},
        {33, [](CFigure& f) { f.Scale(1.02, 1.02, 1.02, 1.02); }, 20},
        {34, [](CFigure& f) { f.Scale(0.98, 0.98, 0.98, 0.98); }, 21},
        {88, [](CFigure& f) { f.Reflect(-1, 1, 1, 1); }, 30},
        {89, [](CFigure& f) { f.Reflect(1, -1, 1, 1); }, 31},
        {90, [](CFigure& f) { f.Reflect(1, 1, -1, 1); }, 32},
        {80, [](CFigure& f) { f.Reflect(1, 1, 1, -1); }, 33},
        {37, [](CFigure& f) { f.Move(-10, 0, 0, 0); }, 40},
        {39, [](CFigure& f) { f.Move(10, 0, 0, 0); }, 40},
        {38, [](CFigure& f) { f.Move(0, -10, 0, 0); }, 41},
        {40, [](CFigure& f) { f.Move(0, 10, 0, 0); }, 41},
        {75, [](CFigure& f) { f.Move(0, 0, -10, 0); }, 42},
        {76, [](CFigure& f) { f.Move(0, 0, 10, 0); }, 42},
        {188, [](CFigure& f) { f.Move(0, 0, 0, -10); }, 43},
        {190, [](CFigure& f) { f.Move(0, 0, 0, 10); }, 43},
    };
    for (const KeyCase& c : cases) {
        CFigure byKey, byCall;
        FillProbe(byKey);
        FillProbe(byCall);
        EXPECT_TRUE(ApplyKey(byKey, c.virtualKey)) << c.virtualKey;
        c.call(byCall);
        EXPECT_EQ(Vertices(byKey), Vertices(byCall)) << c.virtualKey;
        EXPECT_EQ(byKey.m_center, byCall.m_center) << c.virtualKey;
        EXPECT_EQ(byKey.m_lastAction, c.code) << c.virtualKey;
    }
    EXPECT_EQ(KeyTable().size(), std::size(cases));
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
