// Keys, the left button and the scenario: each step changes the current figure and asks for
// the repaint of the rectangle round it.
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "projection/DrawingSurface.h"
#include "projection/ProjectionKinds.h"
#include "viewer/Controls.h"
#include "viewer/MyMainWnd.h"
#include "viewer/VirtualKeys.h"

namespace {

// Takes the projection of a figure's new state without drawing anything.
class NoDrawingSurface final : public DrawingSurface {
public:
    void SelectPen(const Pen&) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
};

// Whether a vertex is drawn outside the box. GetScreenExtent skips a NaN, and a value beyond
// int on the positive side (infinity included) sets the largest x or y to INT32_MIN; such a
// vertex is drawn at INT32_MIN, and its lines leave the box.
bool HasVertexOutside(const CFigure& figure, const ScreenBox& box) {
    for (int k = 0; k < figure.m_vertexCount; ++k) {
        const Point4D& p = figure.m_proj2D[k];
        const int x = ToPixel(figure.m_center.x + p.x);
        const int y = ToPixel(p.y + figure.m_center.y);
        if (x < box.minX || x > box.maxX || y < box.minY || y > box.maxY) {
            return true;
        }
    }
    return false;
}

ScreenBox ExtentOf(const CFigure& figure) {
    ScreenBox box{};
    figure.GetScreenExtent(box.minX, box.maxX, box.minY, box.maxY);
    box.unbounded = HasVertexOutside(figure, box);
    return box;
}

// The box of the figure's present state. Projecting shifts the model about its centre and back,
// which may change a last bit, so the model is restored as it was.
ScreenBox ProjectedExtent(CFigure& figure) {
    const std::vector<Point4D> model(figure.m_vertices, figure.m_vertices + figure.m_vertexCount);
    NoDrawingSurface nowhere;
    figure.DrawFigure(nowhere);
    std::copy(model.begin(), model.end(), figure.m_vertices);
    return ExtentOf(figure);
}

}  // namespace

void CMyMainWnd::OnKeyDown(QEvent* event) {
    const ScreenBox drawn = DrawnBox();
    ApplyKey(m_figures[m_current], VirtualKeyOf(*static_cast<QKeyEvent*>(event)));
    RequestFigureRepaint(drawn);
}

void CMyMainWnd::OnLButtonDown(QEvent*) {
    ToggleScenario();
}

void CMyMainWnd::OnScenario(int) {
    ToggleScenario();
}

void CMyMainWnd::OnMouseMove(QEvent*) {}

void CMyMainWnd::ToggleScenario() {
    if (m_scenarioRunning) {
        m_scenarioRunning = false;
        KillTimer(kScenarioTimerId);
        return;
    }
    g_scenarioTick = 0;
    m_scenarioRunning = true;
    SetTimer(kScenarioTimerId, kScenarioPeriodMs);
}

void CMyMainWnd::OnTimer(QEvent*) {
    const ScreenBox drawn = DrawnBox();
    ScenarioStep(m_figures[m_current], g_scenarioTick);
    RequestFigureRepaint(drawn);
}

ScreenBox CMyMainWnd::DrawnBox() const {
    return ExtentOf(m_figures[m_current]);
}

// The box as last drawn and the box of the new state, each widened by the margin: a step that
// moves the picture further than the margin still repaints all of the old and the new picture.
void CMyMainWnd::RequestFigureRepaint(const ScreenBox& drawn) {
    const ScreenBox next = ProjectedExtent(m_figures[m_current]);
    const PixelRect r =
        RepaintRect(drawn, next, kRepaintMargin, Canvas()->width(), Canvas()->height());
    if (!r.IsEmpty()) {
        Canvas()->update(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}
