// Only the scenario's timer steps the figure, and only while the scenario runs: a timer event
// of another id, or a tick of the scenario's id while it is stopped, changes nothing. The timer
// runs at the tick the model decides for every front end.
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include "ViewerFixture.h"
#include "model/FrontEnd.h"

namespace {

void SendTimerEvent(CMyMainWnd& window, int timerId) {
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(&window, &event);
    QCoreApplication::processEvents();
}

}  // namespace

class ScenarioTimerTest : public QObject {
    Q_OBJECT

private slots:
    void tickWhileStoppedMakesNoStep() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        const CFigure& figure = window->Model().Current();
        const Point4D before = figure.m_vertices[0];
        SendTimerEvent(*window, kScenarioTimerId);
        QCOMPARE(figure.m_vertices[0].z, before.z);
        QCOMPARE(figure.m_lastAction, 41);
        QCOMPARE(window->Model().ScenarioTicks(), 0);
    }

    void foreignTimerMakesNoStep() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        // The model's scenario runs, the window's own timer stays off: only the ticks sent here
        // arrive.
        window->Model().ToggleScenario();
        const CFigure& figure = window->Model().Current();
        const Point4D before = figure.m_vertices[0];
        SendTimerEvent(*window, kScenarioTimerId + 1);
        SendTimerEvent(*window, 1);
        QCOMPARE(figure.m_vertices[0].z, before.z);
        QCOMPARE(figure.m_lastAction, 41);
        QCOMPARE(window->Model().ScenarioTicks(), 0);
        SendTimerEvent(*window, kScenarioTimerId);  // the scenario's own tick does step
        QVERIFY(figure.m_vertices[0].z != before.z);
        QCOMPARE(figure.m_lastAction, 10);
        QCOMPARE(window->Model().ScenarioTicks(), 1);
    }

    // The click that starts the scenario starts one timer at kScenarioTickMs, the period with
    // the floor applied (not the 1 ms period asked for); the click that stops it ends it.
    void scenarioTimerRunsAtTheModelsTick() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        const auto activeTimers = [&window] {
            QList<QTimer*> active;
            for (QTimer* timer : window->findChildren<QTimer*>()) {
                if (timer->isActive()) {
                    active.append(timer);
                }
            }
            return active;
        };
        const QList<QTimer*> before = activeTimers();
        QTest::mouseClick(window->Canvas(), Qt::LeftButton, {}, QPoint(10, 10));
        QList<QTimer*> started = activeTimers();
        for (QTimer* timer : before) {
            started.removeAll(timer);
        }
        QCOMPARE(started.size(), 1);
        const QPointer<QTimer> tick = started[0];
        QCOMPARE(tick->interval(), kScenarioTickMs);
        QVERIFY(tick->interval() > kScenarioPeriodMs);
        QTest::mouseClick(window->Canvas(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!window->Model().ScenarioRunning());
        QVERIFY(tick.isNull() || !tick->isActive());
    }
};

QTEST_MAIN(ScenarioTimerTest)
#include "ScenarioTimerTest.moc"
