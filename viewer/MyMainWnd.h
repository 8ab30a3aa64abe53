#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>

#include "model/ViewerModel.h"
#include "model/resources/StringTable.h"

class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;

// The main window: the Qt binding of the viewer's model. Its client area is the central canvas
// below the menu bar, whose pixels are figure coordinates. Every event reaches it through its
// routing table (MainWnd.cpp), which hands it to the model and carries out what the model asks:
// repaints, the scenario's timer, the help dialog and page, the end.
class CMyMainWnd : public QMainWindow {
public:
    CMyMainWnd();
    ~CMyMainWnd() override;

    CViewerModel& Model() { return m_model; }
    const CViewerModel& Model() const { return m_model; }
    QMenuBar* m_menu = nullptr;
    QStatusBar* m_statusBar = nullptr;

    // The client area: the widget the figure is painted on.
    QWidget* Canvas() const { return m_canvas; }
    QLabel* Pane(int index) const { return m_panes[index]; }
    // Writes the four status texts of the current slot into panes 1 to 4.
    void UpdateStatusTexts();
    // Runs a command id as choosing its menu item does; false when it has no handler.
    bool RunCommand(int commandId);

protected:
    // The binding of Qt's events to the routing table; the canvas's events come here too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which object an event must be sent to for its route.
    enum class Receiver { kCanvas, kWindow, kEither };
    // A handler returns whether it took the event.
    using EventHandler = bool (CMyMainWnd::*)(QEvent*);
    struct EventRoute {
        int eventType;  // QEvent::Type
        Receiver receiver;
        EventHandler handler;
    };
    static const EventRoute kEventRoutes[];

    // --- shell (MainWnd.cpp) ---
    void OnCreate();
    void AddStatusPanes();
    void BuildMenuBar();
    void GreyItemsWithoutHandler(QMenu* menu);
    void SetPaneText(int index, const QString& text);
    void SetTimer(int id, int intervalMs);
    void KillTimer(int id);
    bool OnStatusTip(QEvent*);

    // --- commands (Commands.cpp) ---
    void RepaintWhole();
    void OnExit();

    // --- keys, mouse and scenario (KeysAndScenario.cpp) ---
    bool OnKeyDown(QEvent* event);
    bool OnLButtonDown(QEvent* event);
    bool OnTimer(QEvent* event);
    bool OnMouseMove(QEvent*);
    void FollowScenario();
    void RepaintStep();

    // --- painting (Painting.cpp) ---
    bool OnPaint(QEvent* event);
    void ShowStatusTexts(const StatusTextRow& texts);

    // --- help (Help.cpp) ---
    void OnKeys();
    void OnWebPage();

    CViewerModel m_model;
    QWidget* m_canvas = nullptr;
    std::array<QLabel*, kStatusPaneCount> m_panes{};
    std::map<int, std::unique_ptr<QTimer>> m_timers;  // by window timer id
};
