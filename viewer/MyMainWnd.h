#pragma once

#include <QMainWindow>
#include <array>
#include <map>

#include "figure/Figure.h"
#include "viewer/RepaintRect.h"

class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

// The scenario's tick counter, one for the whole program; each start of the scenario resets it.
extern int g_scenarioTick;

inline constexpr int kScenarioTimerId = 40033;
inline constexpr int kScenarioPeriodMs = 1;
// Window timers are never delivered faster than this: a shorter request is raised to it, which
// keeps the scenario at about 100 ticks a second.
inline constexpr int kTimerFloorMs = 10;
inline constexpr int kFigureSlotCount = 10;
inline constexpr int kStatusPaneCount = 5;

// The main window. Its client area is the central canvas below the menu bar, whose pixels are
// figure coordinates. Every event and command reaches it through its routing table
// (MainWnd.cpp); the handlers are split by concern: Commands.cpp, KeysAndScenario.cpp,
// Painting.cpp, StatusTexts.cpp, Help.cpp.
class CMyMainWnd : public QMainWindow {
public:
    CMyMainWnd();
    ~CMyMainWnd() override;

    int m_current = -1;
    bool m_scenarioRunning = false;
    CFigure m_figures[kFigureSlotCount];
    QMenuBar* m_menu = nullptr;
    QStatusBar* m_statusBar = nullptr;

    // The client area: the widget the figure is painted on.
    QWidget* Canvas() const { return m_canvas; }
    QLabel* Pane(int index) const { return m_panes[index]; }
    // Writes the four status texts of the current slot into panes 1 to 4.
    void UpdateStatusTexts();
    // Runs the handler of a command id as choosing its menu item does; false when none.
    bool RunCommand(int commandId);
    static bool HasCommandHandler(int commandId);

    enum class WindowEvent { kCreate, kLButtonDown, kKeyDown, kTimer, kPaint, kMouseMove };
    using EventHandler = void (CMyMainWnd::*)(QEvent*);
    using CommandHandler = void (CMyMainWnd::*)(int commandId);
    struct EventRoute {
        WindowEvent event;
        EventHandler handler;
    };
    struct CommandRoute {
        int commandId;
        CommandHandler handler;
    };

protected:
    // The binding of Qt's events to the routing table; the canvas's events come here too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static CommandHandler FindCommandHandler(int commandId);
    bool Route(WindowEvent event, QEvent* qtEvent);

    // --- shell (MainWnd.cpp) ---
    void OnCreate(QEvent*);
    void AddStatusPanes();
    void BuildMenuBar();
    void GreyItemsWithoutHandler(QMenu* menu);
    void SetPaneText(int index, const QString& text);
    void SetTimer(int id, int periodMs);
    void KillTimer(int id);

    // --- commands (Commands.cpp) ---
    void OnHypercube(int);
    void OnProjection(int commandId);
    void OnExit(int);

    // --- keys, mouse and scenario (KeysAndScenario.cpp) ---
    void OnKeyDown(QEvent* event);
    void OnLButtonDown(QEvent*);
    void OnScenario(int);
    void OnTimer(QEvent*);
    void OnMouseMove(QEvent*);
    void ToggleScenario();
    // The box of the figure as last drawn, and the repaint of it joined with the box of the
    // figure's new state.
    ScreenBox DrawnBox() const;
    void RequestFigureRepaint(const ScreenBox& drawn);

    // --- painting (Painting.cpp) ---
    void OnPaint(QEvent* event);

    // --- help (Help.cpp) ---
    void OnKeys(int);
    void OnWebPage(int);

    static const EventRoute kEventRoutes[];
    static const CommandRoute kCommandRoutes[];

    QWidget* m_canvas = nullptr;
    std::array<QLabel*, kStatusPaneCount> m_panes{};
    std::map<int, int> m_timers;  // window timer id -> Qt timer id
};
