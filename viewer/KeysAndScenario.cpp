// Keys, the left button and the scenario's timer: the model takes the step, the window asks for
// the repaint of the rectangle round the figure and keeps the timer running while the scenario
// runs.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWidget>

#include "model/FrontEnd.h"
#include "viewer/MyMainWnd.h"
#include "viewer/VirtualKeys.h"

bool CMyMainWnd::OnKeyDown(QEvent* event) {
    m_model.PressKey(VirtualKeyOf(*static_cast<QKeyEvent*>(event)));
    RepaintStep();  // also for a key outside the table
    return true;
}

// A double click's second press arrives as MouseButtonDblClick: not routed.
bool CMyMainWnd::OnLButtonDown(QEvent* event) {
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return false;
    }
    m_model.ToggleScenario();
    FollowScenario();
    return true;
}

bool CMyMainWnd::OnMouseMove(QEvent*) {
    return true;
}

void CMyMainWnd::FollowScenario() {
    if (m_model.ScenarioRunning()) {
        SetTimer(kScenarioTimerId, kScenarioTickMs);
    } else {
        KillTimer(kScenarioTimerId);
    }
}

// Only the scenario's timer steps the figure, and only while the scenario runs; other timers'
// events go on to Qt.
bool CMyMainWnd::OnTimer(QEvent* event) {
    if (static_cast<QTimerEvent*>(event)->timerId() != kScenarioTimerId) {
        return false;
    }
    if (m_model.Tick()) {
        RepaintStep();
    }
    return true;
}

void CMyMainWnd::RepaintStep() {
    const PixelRect r = m_model.RepaintRect(Canvas()->width(), Canvas()->height());
    if (!r.IsEmpty()) {
        Canvas()->update(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}
