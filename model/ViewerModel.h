#pragma once

// What the viewer decides, free of any toolkit: the figure slots and the current one, the
// start-up scene, the menu commands, the keys, the scenario, the status texts and the repaint
// rectangle of a step. A front end binds it: its events become calls here, and it carries out
// what a call asks of it (repaint, timer, dialog, page, exit).
#include <optional>
#include <string>

#include "figure/Figure.h"
#include "model/FigureReading.h"
#include "model/Frame.h"
#include "model/RepaintRect.h"
#include "model/StatusTexts.h"

inline constexpr int kFigureSlotCount = 10;
// The loaded hypercube is moved by this much (x, y, z, q) so that it stands inside the window.
inline constexpr double kStartUpMove[4] = {150, 50, 0, 0};
// The start-up move of a freshly loaded figure.
void MoveIntoView(CFigure& figure);
inline constexpr int kScenarioTimerId = 40033;
inline constexpr int kScenarioPeriodMs = 1;
// Window timers are never delivered faster than this: a shorter request is raised to it, which
// keeps the scenario at about 100 ticks a second. kScenarioTickMs (model/FrontEnd.h) applies it
// once; every front end's timer reads that.
inline constexpr int kTimerFloorMs = 10;
// What LoadRead gives for a pair from which the loader would read no figure; the figure shown
// stays.
inline constexpr int kLoadRefused = 3;

// What a command asks of the front end once the model has done its part.
enum class CommandEffect {
    kNothing,
    kRepaintWhole,
    kShowKeys,
    kOpenWebPage,
    kExit,
    kScenarioToggled,  // start or stop the timer as ScenarioRunning() now says
};

class CViewerModel {
public:
    CViewerModel() = default;
    CViewerModel(const CViewerModel&) = delete;
    CViewerModel& operator=(const CViewerModel&) = delete;

    // The start-up scene, the "гиперкуб" command: the hypercube's files into its slot.
    void StartUp();
    // Makes the hypercube's slot current, clears it and loads it from these files; moves it into
    // view on success, records kActionLoadFailed otherwise. LoadFigure's result.
    int LoadCurrent(const char* vertexFile, const char* matrixFile);
    // A pair of files as a front end's chooser loads it: `reading` (ReadFigureFiles of their
    // bytes) decides; a pair that gives a figure is loaded as LoadCurrent loads it and shown as
    // the choice whose files these are (FigureChoices) or as the user's own; any other leaves the
    // figure shown, marked as a failed load, and gives kLoadRefused.
    int LoadRead(const char* vertexFile, const char* matrixFile, const FigureReading& reading);
    // The choice shown (model/FigureChoices.h), kOwnFiles for the user's own pair: what the
    // figure pane names. The start-up scene and "гиперкуб" show choice 0.
    int ShownFigure() const { return m_shown; }
    // How many times a figure was loaded into the current slot (a refused pair loads none): what
    // a front end keeps of the view since the load starts again when it changes.
    int LoadCount() const { return m_loadCount; }
    // The last load's reading of its files (of the hypercube's, after the start-up scene or
    // "гиперкуб"), and what a front end says of that load beside its chooser.
    FigureReading LastReading() const;
    std::string LoadNote() const;
    bool HasCurrent() const { return m_current >= 0; }
    CFigure& Current() { return m_figures[m_current]; }
    const CFigure& Current() const { return m_figures[m_current]; }

    // One key-down by virtual-key code: one step from the key table; false when the key is not
    // in the table (nothing changes, the repaint rectangle is still that of a step).
    bool PressKey(int virtualKey);
    // A menu command by id, as choosing its item does.
    CommandEffect RunCommand(int commandId);
    // Items whose id has no handler are shown greyed.
    static bool HasCommandHandler(int commandId);
    // What the front end carries out alone for a command that the model leaves to it (exit, the
    // web page, the keys dialog); kNothing for every other id. Runs nothing.
    static CommandEffect FrontEndEffect(int commandId);

    // Start or stop; each start sets the tick counter to 0.
    void ToggleScenario();
    bool ScenarioRunning() const { return m_scenarioRunning; }
    int ScenarioTicks() const { return m_scenarioTick; }
    // One scenario step; false (nothing done) when the scenario is not running.
    bool Tick();

    // One frame, what a paint of the window shows: the current figure projected as the window's
    // paint projects it, its lines and the four status texts. Call it once for each picture
    // shown, never just to read: every projection shifts the model about its centre and back,
    // which can change its last bits. Without a current figure the frame has no lines and empty
    // texts.
    const FrameContents& Frame();
    // The frame that Frame() would make were the kinds of `asked` chosen first through their menu
    // items (AfterChoosing), with the projection its lines come from. Nothing changes: neither
    // the model, not even in a last bit, nor the frame that Frame() gave. Without a current
    // figure the frame has no lines and empty texts.
    PairFrame FrameWith(ProjectionPair asked) const;
    StatusTextRow StatusTexts() const;
    // The rectangle to repaint after the step just taken, in a client area of width x height:
    // the box as drawn before it joined with the box that the next drawing will have.
    PixelRect RepaintRect(int width, int height) const;

private:
    StatusTextRow StatusTextsWith(ProjectionPair kinds) const;
    CommandEffect OnHypercube();
    CommandEffect OnScenario();
    // Keeps the box of the figure as last drawn, before the step changes it.
    void BeginStep();

    struct CommandRoute {
        int commandId;
        CommandEffect (CViewerModel::*handler)();
        CommandEffect effect;  // when there is no handler: what the front end does alone
    };
    static const CommandRoute kCommandRoutes[];
    static const CommandRoute* FindRoute(int commandId);

    int m_current = -1;
    int m_shown = 0;
    int m_loadCount = 0;
    // The last LoadRead's reading and note; none since the hypercube was loaded.
    std::optional<FigureReading> m_reading;
    std::string m_loadNote;
    bool m_scenarioRunning = false;
    int m_scenarioTick = 0;
    CFigure m_figures[kFigureSlotCount];
    ScreenBox m_drawnBox = kNoFigureBox;  // as drawn before the last step
    FrameContents m_frame;
    int m_frameCount = 0;  // the frames made so far

    friend struct ViewerModelProbe;  // the tests' view of the slots and the frames
};
