// Keys through real key events, their translation to virtual-key codes, the left button and
// the scenario.
#include <QLabel>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ViewerFixture.h"
#include "model/resources/Menu102.h"
#include "viewer/VirtualKeys.h"

namespace {

constexpr int kNoStep = 0;

// The current figure as a key left it: its vertices, centre and last action.
struct Outcome {
    QList<Point4D> vertices;
    Point4D center;
    int lastAction;
};

Outcome OutcomeOf(const CFigure& figure) {
    return {QList<Point4D>(figure.m_vertices, figure.m_vertices + figure.m_vertexCount),
            figure.m_center, figure.m_lastAction};
}

bool Same(const Point4D& p, const Point4D& q) {
    return p.x == q.x && p.y == q.y && p.z == q.z && p.q == q.q && p.w == q.w;
}

bool Same(const Outcome& a, const Outcome& b) {
    return a.vertices.size() == b.vertices.size() &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(),
                      [](const Point4D& p, const Point4D& q) { return Same(p, q); }) &&
           Same(a.center, b.center) && a.lastAction == b.lastAction;
}

bool Near(const Point4D& p, const QList<double>& expected) {
    const double actual[] = {p.x, p.y, p.z, p.q};
    for (int i = 0; i < 4; ++i) {
        if (!(std::fabs(actual[i] - expected[i]) <= 1e-12)) {
            return false;
        }
    }
    return true;
}

Qt::Key Letter(char16_t c) {
    return Qt::Key(c);
}

// A press and release as the platform delivers them, with the text that the key types; also
// for keys (Cyrillic letters) that QTest::keyClick cannot spell.
void PressKey(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool printable = qtKey >= 0x20 && qtKey <= 0xFFFF && QChar(char16_t(qtKey)).isPrint();
    const QString text = printable ? QString(QChar(char16_t(qtKey))).toLower() : QString();
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key(qtKey), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key(qtKey), text, modifiers);
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void keySteps_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QList<double>>("vertex");  // vertex 0's x, y, z and q after the key
        QTest::addColumn<QList<double>>("center");
        QTest::addColumn<int>("action");
        // The hypercube's vertex 0 (100, 100, -50, -50), after the start-up move (250, 150, -50,
        // -50): d = (-50, -50, -50, -50) from the centre (300, 200, 0, 0). C and S are the cosine
        // and sine of the key step 5 x 0.017453293 rad.
        const double C = 0.99619469788254703500, S = 0.08715574513880790621;
        const QList<double> center{300, 200, 0, 0};
        const Qt::KeyboardModifiers none, pad(Qt::KeypadModifier);
        // About XY, +q toward +z: z' = -50 C + -50 S, q' = -50 C - -50 S.
        QTest::newRow("A") << int(Qt::Key_A) << none
                           << QList<double>{250, 150, -50 * C - 50 * S, -50 * C + 50 * S} << center
                           << 10;
        // About ZQ, +y toward +x: x' = -50 C + -50 S, y' = -50 C - -50 S.
        QTest::newRow("keypad 8") << int(Qt::Key_8) << pad
                                  << QList<double>{300 - 50 * C - 50 * S, 200 - 50 * C + 50 * S,
                                                   -50, -50}
                                  << center << 15;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none
                                   << QList<double>{300 - 49, 200 - 49, -49, -49} << center << 21;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << QList<double>{250, 150, 50, -50} << center
                           << 32;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << QList<double>{250, 140, -50, -50}
                            << QList<double>{300, 190, 0, 0} << 41;
        QTest::newRow("period") << int(Qt::Key_Period) << none << QList<double>{250, 150, -50, -40}
                                << QList<double>{300, 200, 0, 10} << 43;
    }

    // A key press makes its one step on the current figure, as worked out by hand.
    void keySteps() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QList<double>, vertex);
        QFETCH(QList<double>, center);
        QFETCH(int, action);
        FiguresFolder dir;
        const auto window = OpenWindow();
        PressKey(window->Canvas(), qtKey, modifiers);
        const CFigure& figure = window->Model().Current();
        QVERIFY(Near(figure.m_vertices[0], vertex));
        QVERIFY(Near(figure.m_center, center));
        QCOMPARE(figure.m_lastAction, action);
    }

    void sameKeyOnOtherLayouts_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("sameAs");  // the Qt key without modifiers that makes the same step
        const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), pad(Qt::KeypadModifier);
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        // Shift (and Caps Lock, which gives the same key) change nothing.
        row("Shift+A") << int(Qt::Key_A) << shift << int(Qt::Key_A);
        row("Shift+P") << int(Qt::Key_P) << shift << int(Qt::Key_P);
        // The Russian layout: the key in A's place gives Ф, and so on.
        row("Ф in A's place") << int(Letter(u'Ф')) << none << int(Qt::Key_A);
        row("ф small") << int(Letter(u'ф')) << none << int(Qt::Key_A);
        row("В in D's place") << int(Letter(u'В')) << none << int(Qt::Key_D);
        row("Ы in S's place") << int(Letter(u'Ы')) << none << int(Qt::Key_S);
        row("Ц in W's place") << int(Letter(u'Ц')) << none << int(Qt::Key_W);
        row("Й in Q's place") << int(Letter(u'Й')) << shift << int(Qt::Key_Q);
        row("У in E's place") << int(Letter(u'У')) << none << int(Qt::Key_E);
        row("Ч in X's place") << int(Letter(u'Ч')) << none << int(Qt::Key_X);
        row("Н in Y's place") << int(Letter(u'Н')) << none << int(Qt::Key_Y);
        row("Я in Z's place") << int(Letter(u'Я')) << none << int(Qt::Key_Z);
        row("З in P's place") << int(Letter(u'З')) << none << int(Qt::Key_P);
        row("Л in K's place") << int(Letter(u'Л')) << none << int(Qt::Key_K);
        row("Д in L's place") << int(Letter(u'Д')) << none << int(Qt::Key_L);
        row("Б in comma's place") << int(Letter(u'Б')) << none << int(Qt::Key_Comma);
        row("Ю in period's place") << int(Letter(u'Ю')) << none << int(Qt::Key_Period);
        // Num Lock off: keypad 4 is Left, keypad 9 Page Up; keypad 7 (Home) and 5 make no step.
        row("keypad 4, Num Lock off") << int(Qt::Key_Left) << pad << int(Qt::Key_Left);
        row("keypad 9, Num Lock off") << int(Qt::Key_PageUp) << pad << int(Qt::Key_PageUp);
        row("keypad 7, Num Lock off") << int(Qt::Key_Home) << pad << kNoStep;
        row("keypad 5, Num Lock off") << int(Qt::Key_Clear) << pad << kNoStep;
        // Outside the table.
        row("digit 7 of the top row") << int(Qt::Key_7) << none << kNoStep;
        row("Enter") << int(Qt::Key_Return) << none << kNoStep;
        row("F1") << int(Qt::Key_F1) << none << kNoStep;
        row("R") << int(Qt::Key_R) << none << kNoStep;
    }

    // A key of another layout or with a modifier makes the step of the plain key in its place,
    // or none: the figure stays as loaded.
    void sameKeyOnOtherLayouts() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, sameAs);
        FiguresFolder dir;
        const auto window = OpenWindow();
        const CFigure& figure = window->Model().Current();
        if (sameAs != kNoStep) {
            PressKey(window->Canvas(), sameAs, Qt::NoModifier);
        }
        const Outcome expected = OutcomeOf(figure);
        Choose(*window, {"файл", "загрузить", "гиперкуб"});
        PressKey(window->Canvas(), qtKey, modifiers);
        QVERIFY(Same(OutcomeOf(figure), expected));
    }

    // Every repeated key-down of a held key makes one more step.
    void autoRepeatStepsOncePerKeyDown() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        const double x = window->Model().Current().m_center.x;
        QTest::keyPress(window->Canvas(), Qt::Key_Right);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(window->Canvas(), &again);
        }
        QTest::keyRelease(window->Canvas(), Qt::Key_Right);
        QCOMPARE(window->Model().Current().m_center.x, x + 40);
    }

    void translation_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<uint>("keycode");
        QTest::addColumn<bool>("xkb");
        QTest::addColumn<int>("virtualKey");
        const Qt::KeyboardModifiers none, pad(Qt::KeypadModifier);
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        // With xkb keycodes the place of the key decides, whatever the layout makes of it.
        row("Ф in A's place") << int(Letter(u'Ф')) << none << 38u << true << 65;
        row("Б in comma's place") << int(Letter(u'Б')) << none << 59u << true << 188;
        row("Ю in period's place") << int(Letter(u'Ю')) << none << 60u << true << 190;
        row("Russian period, slash's place") << int(Qt::Key_Period) << none << 61u << true << 0;
        row("QWERTZ Z in Y's place") << int(Qt::Key_Z) << none << 29u << true << 89;
        row("Caps Lock A") << int(Qt::Key_A) << none << 38u << true << 65;
        // Keys without a place in the letter table go by their Qt key.
        row("Left arrow") << int(Qt::Key_Left) << none << 113u << true << 37;
        row("keypad 7, Num Lock on") << int(Qt::Key_7) << pad << 79u << true << 103;
        row("keypad 7, Num Lock off") << int(Qt::Key_Home) << pad << 79u << true << 36;
        row("Page Down") << int(Qt::Key_PageDown) << none << 117u << true << 34;
        // The keypad's decimal sign is not the period key (nor the comma), with a keycode or
        // without: its place has no key of the table.
        row("keypad decimal") << int(Qt::Key_Period) << pad << 91u << true << 0;
        row("keypad decimal, Russian") << int(Qt::Key_Comma) << pad << 0u << false << 0;
        row("keypad decimal, Num Lock off") << int(Qt::Key_Delete) << pad << 91u << true << 0;
        // The platform's codes of the other keys of the table that are not letters or digits.
        row("Page Up") << int(Qt::Key_PageUp) << none << 0u << false << 33;
        row("Up arrow") << int(Qt::Key_Up) << none << 0u << false << 38;
        row("Right arrow") << int(Qt::Key_Right) << none << 0u << false << 39;
        row("Down arrow") << int(Qt::Key_Down) << none << 0u << false << 40;
        row("comma") << int(Qt::Key_Comma) << none << 0u << false << 188;
        row("period") << int(Qt::Key_Period) << none << 0u << false << 190;
        // Without xkb keycodes (the offscreen platform, synthetic events) the Qt key decides.
        row("Ф, no keycode") << int(Letter(u'Ф')) << none << 0u << true << 65;
        row("keycode not xkb") << int(Qt::Key_Z) << none << 29u << false << 90;
        row("unknown key") << int(Qt::Key_F35) << none << 0u << false << 0;
    }

    void translation() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(uint, keycode);
        QFETCH(bool, xkb);
        QFETCH(int, virtualKey);
        QCOMPARE(VirtualKeyOf({qtKey, modifiers, keycode}, xkb), virtualKey);
    }

    // The left button and "сценарий" share one state; each start resets the counter.
    void clickAndCommandToggleOneScenario() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        QWidget* canvas = window->Canvas();
        CViewerModel& model = window->Model();
        model.ToggleScenario();  // three ticks of an earlier run, the window's timer left off
        for (int tick = 0; tick < 3; ++tick) {
            model.Tick();
        }
        model.ToggleScenario();
        window->RunCommand(kCmdHypercube);  // the figure as it starts
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(window->Model().ScenarioRunning());
        QCOMPARE(window->Model().ScenarioTicks(), 0);
        Choose(*window, {"сценарий"});
        QVERIFY(!window->Model().ScenarioRunning());
        Choose(*window, {"сценарий"});
        QVERIFY(window->Model().ScenarioRunning());
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(500, 400));
        QVERIFY(!window->Model().ScenarioRunning());
        QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(!window->Model().ScenarioRunning());
        QCOMPARE(window->Model().Current().m_lastAction, 41);  // toggling leaves the figure
    }

    // Of a double click only the first press reaches the left-button handler.
    void doubleClickTogglesOnce() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        const QPoint inWindow = window->Canvas()->mapTo(window.get(), QPoint(100, 100));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, inWindow);
        QCoreApplication::processEvents();
        QVERIFY(window->Model().ScenarioRunning());
    }

    // The running timer turns the figure, one step per tick.
    void runningScenarioTurnsTheFigure() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        const Point4D before = window->Model().Current().m_vertices[0];
        Choose(*window, {"сценарий"});
        QTRY_VERIFY(window->Model().ScenarioTicks() >= 3);
        Choose(*window, {"сценарий"});
        const int ticks = window->Model().ScenarioTicks();
        QTest::qWait(50);
        QCOMPARE(window->Model().ScenarioTicks(), ticks);  // stopped means stopped
        QCOMPARE(window->Model().Current().m_lastAction, 10);
        QVERIFY(window->Model().Current().m_vertices[0].z != before.z);
        QTRY_COMPARE(window->Pane(4)->text(), QString("вращение вокруг XY"));
    }

    void scheduleBands_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("counter");
        QTest::newRow("first tick") << 1 << 10 << 1;
        QTest::newRow("last about XY") << 500 << 10 << 500;
        QTest::newRow("first about XZ") << 501 << 11 << 501;
        QTest::newRow("first about XQ") << 1001 << 12 << 1001;
        QTest::newRow("first about YZ") << 1301 << 13 << 1301;
        QTest::newRow("first about YQ") << 1601 << 14 << 1601;
        QTest::newRow("first about ZQ") << 1901 << 15 << 1901;
        QTest::newRow("2200 ticks") << 2200 << 15 << 2200;
        QTest::newRow("2201: the resting tick") << 2201 << 15 << 1;
        QTest::newRow("2202: XY again") << 2202 << 10 << 2;
    }

    // Ticks delivered as timer events to the window, as the scenario's timer delivers them.
    void scheduleBands() {
        QFETCH(int, ticks);
        QFETCH(int, action);
        QFETCH(int, counter);
        FiguresFolder dir;
        const auto window = OpenWindow();
        Choose(*window, {"сценарий"});
        for (int tick = 0; tick < ticks; ++tick) {
            QTimerEvent timer(kScenarioTimerId);
            QCoreApplication::sendEvent(window.get(), &timer);
        }
        QCOMPARE(window->Model().Current().m_lastAction, action);
        QCOMPARE(window->Model().ScenarioTicks(), counter);
        Choose(*window, {"сценарий"});
    }

    // After a stop and a new start the schedule begins again about XY.
    void restartBeginsTheScheduleAnew() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        Choose(*window, {"сценарий"});
        for (int tick = 0; tick < 700; ++tick) {
            QTimerEvent timer(kScenarioTimerId);
            QCoreApplication::sendEvent(window.get(), &timer);
        }
        QCOMPARE(window->Model().Current().m_lastAction, 11);
        Choose(*window, {"сценарий"});
        Choose(*window, {"сценарий"});
        QTimerEvent timer(kScenarioTimerId);
        QCoreApplication::sendEvent(window.get(), &timer);
        QCOMPARE(window->Model().Current().m_lastAction, 10);
        QCOMPARE(window->Model().ScenarioTicks(), 1);
        Choose(*window, {"сценарий"});
    }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
