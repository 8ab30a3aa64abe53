// Keys through real key events, their translation to virtual-key codes, the left button and
// the scenario.
#include <QLabel>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>

#include "ViewerFixture.h"
#include "figure/FigureFiles.h"
#include "model/Controls.h"
#include "model/resources/Menu102.h"
#include "viewer/VirtualKeys.h"

namespace {

constexpr int kNoCall = 0;

// The hypercube as the window loads it, with `virtualKey`'s step applied (none for kNoCall).
void ExpectedFigure(CFigure& figure, int virtualKey) {
    const FigureFileNames& files = kFigureFiles[kHypercubeSlot];
    figure.LoadFigure(files.vertexFile, files.matrixFile);
    figure.Move(kStartUpMove[0], kStartUpMove[1], kStartUpMove[2], kStartUpMove[3]);
    ApplyKey(figure, virtualKey);
}

bool SameVertices(const CFigure& a, const CFigure& b) {
    for (int k = 0; k < a.m_vertexCount; ++k) {
        const Point4D &p = a.m_vertices[k], &q = b.m_vertices[k];
        if (p.x != q.x || p.y != q.y || p.z != q.z || p.q != q.q || p.w != q.w) {
            return false;
        }
    }
    return a.m_vertexCount == b.m_vertexCount;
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
    void keyEvents_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("action");
        const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), pad(Qt::KeypadModifier);
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        row("A") << int(Qt::Key_A) << none << 65 << 10;
        row("D") << int(Qt::Key_D) << none << 68 << 10;
        row("S") << int(Qt::Key_S) << none << 83 << 11;
        row("W") << int(Qt::Key_W) << none << 87 << 11;
        row("Q") << int(Qt::Key_Q) << none << 81 << 12;
        row("E") << int(Qt::Key_E) << none << 69 << 12;
        row("keypad 7") << int(Qt::Key_7) << pad << 103 << 13;
        row("keypad 9") << int(Qt::Key_9) << pad << 105 << 13;
        row("keypad 4") << int(Qt::Key_4) << pad << 100 << 14;
        row("keypad 6") << int(Qt::Key_6) << pad << 102 << 14;
        row("keypad 8") << int(Qt::Key_8) << pad << 104 << 15;
        row("keypad 5") << int(Qt::Key_5) << pad << 101 << 15;
        row("Page Up") << int(Qt::Key_PageUp) << none << 33 << 20;
        row("Page Down") << int(Qt::Key_PageDown) << none << 34 << 21;
        row("X") << int(Qt::Key_X) << none << 88 << 30;
        row("Y") << int(Qt::Key_Y) << none << 89 << 31;
        row("Z") << int(Qt::Key_Z) << none << 90 << 32;
        row("P") << int(Qt::Key_P) << none << 80 << 33;
        row("Left") << int(Qt::Key_Left) << none << 37 << 40;
        row("Right") << int(Qt::Key_Right) << none << 39 << 40;
        row("Up") << int(Qt::Key_Up) << none << 38 << 41;
        row("Down") << int(Qt::Key_Down) << none << 40 << 41;
        row("K") << int(Qt::Key_K) << none << 75 << 42;
        row("L") << int(Qt::Key_L) << none << 76 << 42;
        row("comma") << int(Qt::Key_Comma) << none << 188 << 43;
        row("period") << int(Qt::Key_Period) << none << 190 << 43;
        // Shift (and Caps Lock, which gives the same key) change nothing.
        row("Shift+A") << int(Qt::Key_A) << shift << 65 << 10;
        row("Shift+P") << int(Qt::Key_P) << shift << 80 << 33;
        // The Russian layout: the key in A's place gives Ф, and so on.
        row("Ф in A's place") << int(Letter(u'Ф')) << none << 65 << 10;
        row("ф small") << int(Letter(u'ф')) << none << 65 << 10;
        row("В in D's place") << int(Letter(u'В')) << none << 68 << 10;
        row("Ы in S's place") << int(Letter(u'Ы')) << none << 83 << 11;
        row("Ц in W's place") << int(Letter(u'Ц')) << none << 87 << 11;
        row("Й in Q's place") << int(Letter(u'Й')) << shift << 81 << 12;
        row("У in E's place") << int(Letter(u'У')) << none << 69 << 12;
        row("Ч in X's place") << int(Letter(u'Ч')) << none << 88 << 30;
        row("Н in Y's place") << int(Letter(u'Н')) << none << 89 << 31;
        row("Я in Z's place") << int(Letter(u'Я')) << none << 90 << 32;
        row("З in P's place") << int(Letter(u'З')) << none << 80 << 33;
        row("Л in K's place") << int(Letter(u'Л')) << none << 75 << 42;
        row("Д in L's place") << int(Letter(u'Д')) << none << 76 << 42;
        row("Б in comma's place") << int(Letter(u'Б')) << none << 188 << 43;
        row("Ю in period's place") << int(Letter(u'Ю')) << none << 190 << 43;
        // Num Lock off: keypad 7 is Home (no call), keypad 4 is Left, keypad 9 Page Up.
        row("keypad 7, Num Lock off") << int(Qt::Key_Home) << pad << kNoCall << 41;
        row("keypad 4, Num Lock off") << int(Qt::Key_Left) << pad << 37 << 40;
        row("keypad 9, Num Lock off") << int(Qt::Key_PageUp) << pad << 33 << 20;
        row("keypad 5, Num Lock off") << int(Qt::Key_Clear) << pad << kNoCall << 41;
        // Outside the table.
        row("digit 7 of the top row") << int(Qt::Key_7) << none << kNoCall << 41;
        row("Enter") << int(Qt::Key_Return) << none << kNoCall << 41;
        row("F1") << int(Qt::Key_F1) << none << kNoCall << 41;
        row("R") << int(Qt::Key_R) << none << kNoCall << 41;
    }

    // A key press makes the one call of its virtual-key code on the current figure.
    void keyEvents() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, virtualKey);
        QFETCH(int, action);
        WorkingDir dir;
        const auto window = OpenWindow();
        CFigure expected;
        ExpectedFigure(expected, virtualKey);
        PressKey(window->Canvas(), qtKey, modifiers);
        const CFigure& figure = window->Model().Current();
        QVERIFY(SameVertices(figure, expected));
        QCOMPARE(figure.m_center.x, expected.m_center.x);
        QCOMPARE(figure.m_center.y, expected.m_center.y);
        QCOMPARE(figure.m_lastAction, action);
    }

    // Every repeated key-down of a held key makes one more step.
    void autoRepeatStepsOncePerKeyDown() {
        WorkingDir dir;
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
        row("Russian period, slash's place") << int(Qt::Key_Period) << none << 61u << true << 191;
        row("QWERTZ Z in Y's place") << int(Qt::Key_Z) << none << 29u << true << 89;
        row("Caps Lock A") << int(Qt::Key_A) << none << 38u << true << 65;
        // Keys without a place in the letter table go by their Qt key.
        row("Left arrow") << int(Qt::Key_Left) << none << 113u << true << 37;
        row("keypad 7, Num Lock on") << int(Qt::Key_7) << pad << 79u << true << 103;
        row("keypad 7, Num Lock off") << int(Qt::Key_Home) << pad << 79u << true << 36;
        row("Page Down") << int(Qt::Key_PageDown) << none << 117u << true << 34;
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
        WorkingDir dir;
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
        WorkingDir dir;
        const auto window = OpenWindow();
        const QPoint inWindow = window->Canvas()->mapTo(window.get(), QPoint(100, 100));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, inWindow);
        QCoreApplication::processEvents();
        QVERIFY(window->Model().ScenarioRunning());
    }

    // The running timer turns the figure, one step per tick.
    void runningScenarioTurnsTheFigure() {
        WorkingDir dir;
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
        WorkingDir dir;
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
        WorkingDir dir;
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
