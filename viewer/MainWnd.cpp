// The main window's shell: construction, the routing table, the menu bar from menu 102, the
// status bar with its five panes, and the window timers.
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimerEvent>
#include <algorithm>
#include <vector>

#include "viewer/MyMainWnd.h"
#include "viewer/resources/Menu102.h"
#include "viewer/resources/StringTable.h"

int g_scenarioTick = 0;

namespace {

constexpr int kPaneWidthExtra = 6;  // pixels beside the initial text
constexpr const char* kCaption = "Quadrel";

// What a desktop gives a new document window: about two thirds of the screen.
QSize DefaultWindowSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() * 2 / 3 : QSize(800, 600);
}

}  // namespace

const CMyMainWnd::EventRoute CMyMainWnd::kEventRoutes[] = {
    {WindowEvent::kCreate, &CMyMainWnd::OnCreate},
    {WindowEvent::kLButtonDown, &CMyMainWnd::OnLButtonDown},
    {WindowEvent::kKeyDown, &CMyMainWnd::OnKeyDown},
    {WindowEvent::kTimer, &CMyMainWnd::OnTimer},
    {WindowEvent::kPaint, &CMyMainWnd::OnPaint},
    {WindowEvent::kMouseMove, &CMyMainWnd::OnMouseMove},
};

// The projection commands all go to OnProjection, which finds its kind in their table.
const CMyMainWnd::CommandRoute CMyMainWnd::kCommandRoutes[] = {
    {kCmdHypercube, &CMyMainWnd::OnHypercube}, {kCmdKeys, &CMyMainWnd::OnKeys},
    {kCmdWebPage, &CMyMainWnd::OnWebPage},     {kCmdScenario, &CMyMainWnd::OnScenario},
    {kCmdExit, &CMyMainWnd::OnExit},
};

CMyMainWnd::CMyMainWnd() {
    setAttribute(Qt::WA_DeleteOnClose);  // the window object goes with its window
    setWindowTitle(QString::fromUtf8(kCaption));
    resize(DefaultWindowSize());
    Route(WindowEvent::kCreate, nullptr);
    BuildMenuBar();
    m_scenarioRunning = false;
    m_current = -1;
    RunCommand(kCmdHypercube);
}

CMyMainWnd::~CMyMainWnd() = default;

void CMyMainWnd::OnCreate(QEvent*) {
    // The canvas paints every pixel of itself from the off-screen bitmap, so Qt never erases its
    // background first: no blank frame between two pictures.
    m_canvas = new QWidget(this);
    m_canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas->setAttribute(Qt::WA_NoSystemBackground);
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_canvas->installEventFilter(this);
    setCentralWidget(m_canvas);
    m_canvas->setFocus();
    installEventFilter(this);

    m_statusBar = new QStatusBar(this);
    setStatusBar(m_statusBar);
    AddStatusPanes();
}

// The panes lie side by side from the bar's left edge, each as wide as its initial text plus
// 6 pixels, and never stretch. They stand in one strip of fixed size, so a window narrower than
// the strip cuts the last panes off at its right edge instead of being held wider.
void CMyMainWnd::AddStatusPanes() {
    auto* strip = new QWidget(m_statusBar);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    const QFontMetrics metrics(m_statusBar->font());
    for (int index = 0; index < kStatusPaneCount; ++index) {
        const QString text = QString::fromUtf8(LoadStringResource(index + 1));
        QLabel* pane = new QLabel(text, strip);
        // A pane of fixed size is not laid out again when its text changes, so a new text
        // redraws that pane alone.
        pane->setFixedSize(metrics.horizontalAdvance(text) + kPaneWidthExtra,
                           pane->sizeHint().height());
        row->addWidget(pane);
        m_panes[index] = pane;
    }
    strip->setFixedSize(row->sizeHint());
    m_statusBar->addWidget(strip, 0);
    m_statusBar->setMinimumWidth(1);
}

void CMyMainWnd::BuildMenuBar() {
    m_menu = menuBar();
    std::vector<QMenu*> open;  // the submenu of each depth that rows are being added to
    for (const MenuRow& row : Menu102()) {
        open.resize(row.depth);
        const QString text = QString::fromUtf8(row.text);
        if (row.commandId == 0) {
            QMenu* submenu = row.depth == 0 ? m_menu->addMenu(text) : open.back()->addMenu(text);
            connect(submenu, &QMenu::aboutToShow, this,
                    [this, submenu] { GreyItemsWithoutHandler(submenu); });
            open.push_back(submenu);
            continue;
        }
        QAction* item = row.depth == 0 ? m_menu->addAction(text) : open.back()->addAction(text);
        item->setData(row.commandId);
        const int id = row.commandId;
        connect(item, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
}

void CMyMainWnd::GreyItemsWithoutHandler(QMenu* menu) {
    for (QAction* item : menu->actions()) {
        if (item->menu() == nullptr) {
            item->setEnabled(HasCommandHandler(item->data().toInt()));
        }
    }
}

CMyMainWnd::CommandHandler CMyMainWnd::FindCommandHandler(int commandId) {
    for (const CommandRoute& route : kCommandRoutes) {
        if (route.commandId == commandId) {
            return route.handler;
        }
    }
    const auto& projections = ProjectionCommands();
    const bool isProjection =
        std::any_of(projections.begin(), projections.end(),
                    [commandId](const ProjectionCommand& c) { return c.commandId == commandId; });
    return isProjection ? &CMyMainWnd::OnProjection : nullptr;
}

bool CMyMainWnd::HasCommandHandler(int commandId) {
    return FindCommandHandler(commandId) != nullptr;
}

bool CMyMainWnd::RunCommand(int commandId) {
    const CommandHandler handler = FindCommandHandler(commandId);
    if (handler == nullptr) {
        return false;
    }
    (this->*handler)(commandId);
    return true;
}

bool CMyMainWnd::Route(WindowEvent event, QEvent* qtEvent) {
    for (const EventRoute& route : kEventRoutes) {
        if (route.event == event) {
            (this->*route.handler)(qtEvent);
            return true;
        }
    }
    return false;
}

bool CMyMainWnd::eventFilter(QObject* watched, QEvent* event) {
    const bool onCanvas = watched == m_canvas;
    switch (event->type()) {
        case QEvent::Paint:
            return onCanvas && Route(WindowEvent::kPaint, event);
        case QEvent::MouseButtonPress:
            // A double click's second press arrives as MouseButtonDblClick: not routed.
            return onCanvas && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                   Route(WindowEvent::kLButtonDown, event);
        case QEvent::MouseMove:
            return onCanvas && Route(WindowEvent::kMouseMove, event);
        case QEvent::KeyPress:
            return (onCanvas || watched == this) && Route(WindowEvent::kKeyDown, event);
        case QEvent::Timer:
            return watched == this && Route(WindowEvent::kTimer, event);
        case QEvent::StatusTip:
            return watched == this;  // no menu prompt or tip ever shows in the status bar
        default:
            return false;
    }
}

void CMyMainWnd::SetPaneText(int index, const QString& text) {
    if (m_panes[index]->text() != text) {
        m_panes[index]->setText(text);
    }
}

void CMyMainWnd::SetTimer(int id, int periodMs) {
    KillTimer(id);
    m_timers[id] = startTimer(std::max(periodMs, kTimerFloorMs), Qt::PreciseTimer);
}

void CMyMainWnd::KillTimer(int id) {
    const auto timer = m_timers.find(id);
    if (timer != m_timers.end()) {
        killTimer(timer->second);
        m_timers.erase(timer);
    }
}
