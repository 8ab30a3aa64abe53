#include "web/QuadrelWeb.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "figure/Figure.h"
#include "figure/FigureFiles.h"
#include "projection/DrawingSurface.h"
#include "viewer/Controls.h"
#include "viewer/StatusTextTable.h"
#include "viewer/resources/Dialog103.h"
#include "viewer/resources/Menu102.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/em_macros.h>
#define QD_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define QD_EXPORT
#endif

namespace {

constexpr int kSlotCount = 10;
constexpr int kHypercubeSlot = 1;
// The loaded figure is moved by this much so that it stands inside the window.
constexpr double kIntoViewX = 150;
constexpr double kIntoViewY = 50;

// What the page does after a command.
enum CommandEffect : int {
    kEffectNothing = 0,
    kEffectRepaintWhole = 1,
    kEffectShowKeys = 2,
    kEffectOpenPage = 3,
    kEffectExit = 4,
    kEffectScenarioToggled = 5,  // start or stop the ticks as qd_running() says
};

// A drawing surface that keeps each line as x1, y1, x2, y2 in drawing order.
class SegmentSurface final : public DrawingSurface {
public:
    explicit SegmentSurface(std::vector<int>& segments) : m_segments(segments) {
        m_segments.clear();
    }
    void SelectPen(const Pen&) override {}
    void MoveTo(int x, int y) override {
        m_x = x;
        m_y = y;
    }
    void LineTo(int x, int y) override {
        m_segments.insert(m_segments.end(), {m_x, m_y, x, y});
        MoveTo(x, y);
    }

private:
    std::vector<int>& m_segments;
    int m_x = 0;
    int m_y = 0;
};

// The window's state: its slots, the current one, the scenario, and what the last paint drew
// and showed in the status bar.
struct WebViewer {
    CFigure figures[kSlotCount];
    int current = -1;
    bool scenarioRunning = false;
    int scenarioTick = 0;
    std::vector<int> segments;
    std::array<std::string, 4> status;

    CFigure& Current() { return figures[current]; }
    bool Started() const { return current >= 0; }
};

WebViewer& Viewer() {
    static WebViewer viewer;
    return viewer;
}

int LoadIntoCurrent(WebViewer& viewer, const char* vertexFile, const char* matrixFile) {
    CFigure& figure = viewer.Current();
    figure.Clear();
    const int result = figure.LoadFigure(vertexFile, matrixFile);
    if (result != 0) {
        figure.m_lastAction = kActionLoadFailed;
        return result;
    }
    figure.Move(kIntoViewX, kIntoViewY, 0, 0);
    return result;
}

int LoadHypercube(WebViewer& viewer) {
    viewer.current = kHypercubeSlot;
    const FigureFileNames& files = kFigureFiles[viewer.current];
    return LoadIntoCurrent(viewer, files.vertexFile, files.matrixFile);
}

int Hypercube(WebViewer& viewer) {
    // A failed load asks for no repaint: the picture and texts stay until the next paint.
    return LoadHypercube(viewer) == 0 ? kEffectRepaintWhole : kEffectNothing;
}

void ToggleScenario(WebViewer& viewer) {
    if (viewer.scenarioRunning) {
        viewer.scenarioRunning = false;
        return;
    }
    viewer.scenarioTick = 0;
    viewer.scenarioRunning = true;
}

int Scenario(WebViewer& viewer) {
    ToggleScenario(viewer);
    return kEffectScenarioToggled;
}
int WebPage(WebViewer&) {
    return kEffectOpenPage;
}
int Keys(WebViewer&) {
    return kEffectShowKeys;
}
int Exit(WebViewer&) {
    return kEffectExit;
}

struct CommandHandler {
    int commandId;
    int (*run)(WebViewer& viewer);
};

// The commands other than the projections; "тетраэдр" and "ещё" have no handler.
constexpr CommandHandler kCommandHandlers[] = {
    {kCmdHypercube, Hypercube}, {kCmdExit, Exit}, {kCmdScenario, Scenario},
    {kCmdWebPage, WebPage},     {kCmdKeys, Keys},
};

const CommandHandler* FindHandler(int commandId) {
    for (const CommandHandler& handler : kCommandHandlers) {
        if (handler.commandId == commandId) {
            return &handler;
        }
    }
    return nullptr;
}

const ProjectionCommand* FindProjection(int commandId) {
    for (const ProjectionCommand& command : ProjectionCommands()) {
        if (command.commandId == commandId) {
            return &command;
        }
    }
    return nullptr;
}

bool HasHandler(int commandId) {
    return FindHandler(commandId) != nullptr || FindProjection(commandId) != nullptr;
}

int SelectProjection(WebViewer& viewer, const ProjectionCommand& command) {
    CFigure& figure = viewer.Current();
    (command.stage == ProjectionStage::k2D ? figure.m_proj2DKind : figure.m_proj3DKind) =
        command.kindCode;
    return kEffectRepaintWhole;
}

// The figures the page's chooser offers, as paths inside the script's file system.
struct FigureChoice {
    const char* label;
    const char* vertexFile;
    const char* matrixFile;
};

constexpr FigureChoice kFigureChoices[] = {
    {"гиперкуб", kFigureFiles[kHypercubeSlot].vertexFile, kFigureFiles[kHypercubeSlot].matrixFile},
    {"5-cell", "Figures/polytopes/5-cell.txt", "Figures/polytopes/5-cellm.txt"},
    {"8-cell", "Figures/polytopes/8-cell.txt", "Figures/polytopes/8-cellm.txt"},
    {"16-cell", "Figures/polytopes/16-cell.txt", "Figures/polytopes/16-cellm.txt"},
    {"24-cell", "Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt"},
};

std::span<const FigureChoice> FigureChoices() {
    return kFigureChoices;
}

// Row `i` of `rows`, or null when there is none.
template <typename Row>
const Row* RowAt(std::span<const Row> rows, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? &rows[i] : nullptr;
}

std::span<const DialogControl> HelpControls() {
    return Dialog103().controls;
}

}  // namespace

extern "C" {

QD_EXPORT int qd_start(void) {
    WebViewer& viewer = Viewer();
    viewer.scenarioRunning = false;
    return LoadHypercube(viewer);
}

QD_EXPORT int qd_key(int virtualKey) {
    WebViewer& viewer = Viewer();
    return viewer.Started() && ApplyKey(viewer.Current(), virtualKey) ? 1 : 0;
}

QD_EXPORT int qd_command(int commandId) {
    WebViewer& viewer = Viewer();
    if (const ProjectionCommand* projection = FindProjection(commandId)) {
        return viewer.Started() ? SelectProjection(viewer, *projection) : kEffectNothing;
    }
    const CommandHandler* handler = FindHandler(commandId);
    return handler != nullptr ? handler->run(viewer) : kEffectNothing;
}

QD_EXPORT int qd_click(void) {
    WebViewer& viewer = Viewer();
    ToggleScenario(viewer);
    return viewer.scenarioRunning ? 1 : 0;
}

QD_EXPORT int qd_tick(void) {
    WebViewer& viewer = Viewer();
    if (!viewer.scenarioRunning || !viewer.Started()) {
        return 0;
    }
    ScenarioStep(viewer.Current(), viewer.scenarioTick);
    return 1;
}

QD_EXPORT int qd_ticks(void) {
    return Viewer().scenarioTick;
}

QD_EXPORT int qd_running(void) {
    return Viewer().scenarioRunning ? 1 : 0;
}

QD_EXPORT const int* qd_repaint_rect(int width, int height) {
    // Until the window's rectangle rule is shared, the whole area: every step repaints.
    static int rect[4];
    rect[0] = 0;
    rect[1] = 0;
    rect[2] = width;
    rect[3] = height;
    return rect;
}

QD_EXPORT int qd_paint(void) {
    WebViewer& viewer = Viewer();
    SegmentSurface surface(viewer.segments);
    if (!viewer.Started()) {
        return 0;
    }
    viewer.Current().DrawFigure(surface);
    viewer.status = StatusTextsOf(viewer.Current(), viewer.current);
    return static_cast<int>(viewer.segments.size() / 4);
}

QD_EXPORT const int* qd_segments(void) {
    return Viewer().segments.data();
}

QD_EXPORT const char* qd_status(int pane) {
    const std::array<std::string, 4>& status = Viewer().status;
    return pane >= 0 && pane < 4 ? status[pane].c_str() : "";
}

QD_EXPORT int qd_proj3d(void) {
    WebViewer& viewer = Viewer();
    return viewer.Started() ? viewer.Current().m_proj3DKind : 0;
}

QD_EXPORT int qd_proj2d(void) {
    WebViewer& viewer = Viewer();
    return viewer.Started() ? viewer.Current().m_proj2DKind : 0;
}

QD_EXPORT int qd_load(const char* vertexPath, const char* matrixPath) {
    WebViewer& viewer = Viewer();
    if (!viewer.Started()) {
        viewer.current = kHypercubeSlot;
    }
    return LoadIntoCurrent(viewer, vertexPath, matrixPath);
}

QD_EXPORT int qd_menu_count(void) {
    return static_cast<int>(Menu102().size());
}

QD_EXPORT int qd_menu_depth(int row) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr ? entry->depth : -1;
}

QD_EXPORT const char* qd_menu_text(int row) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr ? entry->text : "";
}

QD_EXPORT int qd_menu_id(int row) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr ? entry->commandId : 0;
}

QD_EXPORT int qd_menu_enabled(int row) {
    // A submenu entry stays enabled; a command item is greyed when no handler serves its id.
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr && (entry->commandId == 0 || HasHandler(entry->commandId)) ? 1 : 0;
}

QD_EXPORT int qd_key_count(void) {
    return static_cast<int>(KeyTable().size());
}

QD_EXPORT int qd_key_vk(int row) {
    const KeyAction* key = RowAt(KeyTable(), row);
    return key != nullptr ? key->virtualKey : 0;
}

QD_EXPORT const char* qd_key_name(int row) {
    const KeyAction* key = RowAt(KeyTable(), row);
    return key != nullptr ? key->name : "";
}

QD_EXPORT const char* qd_help_caption(void) {
    return Dialog103().caption;
}

QD_EXPORT const int* qd_help_size(void) {
    static int size[2];
    size[0] = Dialog103().width;
    size[1] = Dialog103().height;
    return size;
}

QD_EXPORT int qd_help_count(void) {
    return static_cast<int>(HelpControls().size());
}

QD_EXPORT const char* qd_help_text(int control) {
    const DialogControl* entry = RowAt(HelpControls(), control);
    return entry != nullptr ? entry->text : "";
}

QD_EXPORT int qd_help_kind(int control) {
    const DialogControl* entry = RowAt(HelpControls(), control);
    return entry != nullptr && entry->kind == ControlKind::kDefaultPushButton ? 0 : 1;
}

QD_EXPORT const int* qd_help_rect(int control) {
    static int rect[4];
    const DialogControl* entry = RowAt(HelpControls(), control);
    rect[0] = entry != nullptr ? entry->x : 0;
    rect[1] = entry != nullptr ? entry->y : 0;
    rect[2] = entry != nullptr ? entry->width : 0;
    rect[3] = entry != nullptr ? entry->height : 0;
    return rect;
}

QD_EXPORT int qd_figure_count(void) {
    return static_cast<int>(FigureChoices().size());
}

QD_EXPORT const char* qd_figure_label(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? choice->label : "";
}

QD_EXPORT const char* qd_figure_vertices(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? choice->vertexFile : "";
}

QD_EXPORT const char* qd_figure_matrix(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? choice->matrixFile : "";
}

}  // extern "C"

const CFigure* QdCurrentFigure() {
    WebViewer& viewer = Viewer();
    return viewer.Started() ? &viewer.Current() : nullptr;
}
