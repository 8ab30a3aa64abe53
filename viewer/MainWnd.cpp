// The main window's shell: construction, the routing table, the menu bar from menu 102, the
// status bar with its five panes, and the window timers.
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTimerEvent>
#include <vector>

#include "model/FrontEnd.h"
#include "model/resources/Menu102.h"
#include "model/resources/StringTable.h"
#include "viewer/MyMainWnd.h"

namespace {

constexpr int kPaneWidthExtra = 6;  // pixels beside the initial text
constexpr const char* kCaption = "Quadrel";

// What a desktop gives a new document window: about two thirds of the screen.
QSize DefaultWindowSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() * 2 / 3 : QSize(800, 600);
}

}  // namespace

// Events that no route takes go to Qt's default handling. The window's creation has no event
// of its own in Qt: the constructor runs its handler.
const CMyMainWnd::EventRoute CMyMainWnd::kEventRoutes[] = {
    {QEvent::MouseButtonPress, Receiver::kCanvas, &CMyMainWnd::OnLButtonDown},
    {QEvent::KeyPress, Receiver::kEither, &CMyMainWnd::OnKeyDown},
    {QEvent::Timer, Receiver::kWindow, &CMyMainWnd::OnTimer},
    {QEvent::Paint, Receiver::kCanvas, &CMyMainWnd::OnPaint},
    {QEvent::MouseMove, Receiver::kCanvas, &CMyMainWnd::OnMouseMove},
    {QEvent::StatusTip, Receiver::kWindow, &CMyMainWnd::OnStatusTip},
};

CMyMainWnd::CMyMainWnd() {
    setAttribute(Qt::WA_DeleteOnClose);  // the window object goes with its window
    setWindowTitle(QString::fromUtf8(kCaption));
    resize(DefaultWindowSize());
    OnCreate();
    BuildMenuBar();
    RunCommand(kCmdHypercube);
}

CMyMainWnd::~CMyMainWnd() = default;

void CMyMainWnd::OnCreate() {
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
        const QString text = QString::fromUtf8(Text(row.text));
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
            const MenuRow* row = FindMenuRow(item->data().toInt());
            item->setEnabled(row != nullptr && !MenuRowGreyed(*row, true));
        }
    }
}

bool CMyMainWnd::eventFilter(QObject* watched, QEvent* event) {
    const bool onCanvas = watched == m_canvas;
    const bool onWindow = watched == this;
    for (const EventRoute& route : kEventRoutes) {
        const bool receives = route.receiver == Receiver::kCanvas   ? onCanvas
                              : route.receiver == Receiver::kWindow ? onWindow
                                                                    : onCanvas || onWindow;
        if (route.eventType == event->type() && receives) {
            return (this->*route.handler)(event);
        }
    }
    return false;
}

// No menu prompt or tip ever shows in the status bar.
bool CMyMainWnd::OnStatusTip(QEvent*) {
    return true;
}

void CMyMainWnd::SetPaneText(int index, const QString& text) {
    if (m_panes[index]->text() != text) {
        m_panes[index]->setText(text);
    }
}

// A window timer delivers timer events that carry its own id, as the window's other events, every
// `intervalMs` as the caller decided it (the scenario's: kScenarioTickMs, the floor applied).
void CMyMainWnd::SetTimer(int id, int intervalMs) {
    KillTimer(id);
    auto timer = std::make_unique<QTimer>(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    connect(timer.get(), &QTimer::timeout, this, [this, id] {
        QTimerEvent tick(id);
        QCoreApplication::sendEvent(this, &tick);
    });
    timer->start();
    m_timers[id] = std::move(timer);
}

void CMyMainWnd::KillTimer(int id) {
    m_timers.erase(id);
}
