#include "capi/Quadrel.h"

#include "capi/QuadrelModel.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "model/Controls.h"
#include "model/FigureChoices.h"
#include "model/FigureReading.h"
#include "model/FrontEnd.h"
#include "model/Texts.h"
#include "model/VertexNumbers.h"
#include "model/ViewAddress.h"
#include "model/ViewerModel.h"
#include "model/resources/Dialog103.h"
#include "model/resources/Menu102.h"

// The model, the picture's marked area and what its last frame drew and showed, and the events
// since the figure shown was loaded (for the view's address).
struct QuadrelViewer {
    CViewerModel model;
    int width = kPictureWidth;
    int height = kPictureHeight;
    RepaintMarks marks;
    PixelRect shown{0, 0, 0, 0};
    std::vector<int> lines;
    StatusTextRow texts;
    ViewLog log;
    int loadsLogged = 0;       // the model's LoadCount that the log started at
    std::string addressExtra;  // the fields of other programs in the address
    bool readingStale = true;  // a load since readingJson was written
    std::string readingJson;
    std::string loadNote;
    std::string numbersJson;
    std::string text;  // the last address or command given
};

static_assert(QUADREL_LOAD_REFUSED == kLoadRefused);

namespace {

struct EffectRow {
    CommandEffect effect;
    QuadrelEffect code;
};

constexpr EffectRow kEffects[] = {
    {CommandEffect::kNothing, QUADREL_EFFECT_NOTHING},
    {CommandEffect::kRepaintWhole, QUADREL_EFFECT_REPAINT_WHOLE},
    {CommandEffect::kShowKeys, QUADREL_EFFECT_SHOW_KEYS},
    {CommandEffect::kOpenWebPage, QUADREL_EFFECT_OPEN_PAGE},
    {CommandEffect::kExit, QUADREL_EFFECT_EXIT},
    {CommandEffect::kScenarioToggled, QUADREL_EFFECT_SCENARIO_TOGGLED},
};

template <typename Row>
const Row* RowAt(std::span<const Row> rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
}

void PutRect(const PixelRect& from, int rect[4]) {
    rect[0] = from.left;
    rect[1] = from.top;
    rect[2] = from.right;
    rect[3] = from.bottom;
}

// After a call that may have loaded a figure: the view's events start again at a load.
void FollowLoads(QuadrelViewer& viewer) {
    if (viewer.model.LoadCount() != viewer.loadsLogged) {
        viewer.loadsLogged = viewer.model.LoadCount();
        viewer.log.Clear();
        viewer.readingStale = true;
    }
}

// A load through the chooser's rule: the whole picture marked, the new figure or the failure.
int LoadRead(QuadrelViewer& viewer, const char* vertexFile, const char* matrixFile,
             const FigureBytes& vertices, const FigureBytes& matrix) {
    viewer.marks.MarkWhole(viewer.width, viewer.height);
    const int loaded =
        viewer.model.LoadRead(vertexFile, matrixFile, ReadFigureFiles(vertices, matrix));
    viewer.readingStale = true;
    FollowLoads(viewer);
    return loaded;
}

// A picked file as the front end hands it on: what it could read of it.
FigureBytes PickedBytes(const char* path, int picked) {
    if (picked == QUADREL_PICKED_NONE) {
        return FigureBytes{};
    }
    if (picked == QUADREL_PICKED_FAILED) {
        return FigureBytes{FigureBytes::State::kReadFailed, {}, false};
    }
    FigureBytes bytes = ReadFigureBytes(path);
    bytes.longer = bytes.longer || picked == QUADREL_PICKED_LONGER;
    return bytes;
}

ViewAddress CurrentView(const QuadrelViewer& viewer) {
    const int shown = viewer.model.ShownFigure();
    return ViewAddress{shown, quadrel_proj3d(&viewer), quadrel_proj2d(&viewer), viewer.log.Events(),
                       viewer.addressExtra};
}

// The scenario stopped, so that the next click starts its schedule from the beginning.
void StopScenario(QuadrelViewer& viewer) {
    if (viewer.model.ScenarioRunning()) {
        quadrel_click(&viewer);
    }
}

// The events of an address, each through the same call as the front end's; the last frame is
// left for the front end's own. A scenario still running at the end is stopped: an address is a
// still view.
void Replay(QuadrelViewer& viewer, const std::vector<ViewEvent>& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ViewEvent& event = events[i];
        switch (event.kind) {
            case ViewEvent::Kind::kKey:
                quadrel_key(&viewer, event.virtualKey);
                break;
            case ViewEvent::Kind::kTick:
                quadrel_tick(&viewer);
                break;
            case ViewEvent::Kind::kScenarioStart:
                StopScenario(viewer);
                quadrel_click(&viewer);
                break;
            case ViewEvent::Kind::kFrame:
                if (i + 1 < events.size()) {
                    quadrel_frame(&viewer);
                }
                break;
        }
    }
    StopScenario(viewer);
}

// The kind of a view selected through its menu item, as a user selects it.
void SelectKind(QuadrelViewer& viewer, ProjectionStage stage, int kind) {
    if (const MenuRow* row = FindProjectionRow(stage, kind)) {
        quadrel_command(&viewer, row->commandId);
    }
}

std::string JsonStrings(const std::vector<std::string>& strings) {
    std::string json(1, '[');
    for (std::size_t i = 0; i < strings.size(); ++i) {
        json.append(i != 0 ? ",\"" : "\"");
        for (const char c : strings[i]) {
            json.append(c == '"' || c == '\\' ? "\\" : "").push_back(c);
        }
        json.push_back('"');
    }
    json.push_back(']');
    return json;
}

void Put(const PixelBox& from, int box[4]) {
    box[0] = from.left;
    box[1] = from.top;
    box[2] = from.width;
    box[3] = from.height;
}

}  // namespace

const CViewerModel& QuadrelModelOf(const QuadrelViewer* viewer) {
    return viewer->model;
}

extern "C" {

int quadrel_picture_width(void) {
    return kPictureWidth;
}

int quadrel_picture_height(void) {
    return kPictureHeight;
}

const char* quadrel_page_address(void) {
    return kWebPageAddress;
}

int quadrel_tick_ms(void) {
    return kScenarioTickMs;
}

int quadrel_status_pane_count(void) {
    return kStatusTextCount;
}

int quadrel_set_language(const char* code) {
    return code != nullptr && SetTextLanguage(code) ? 1 : 0;
}

int quadrel_virtual_key_at(const char* code, int num_lock) {
    return code != nullptr ? VirtualKeyOfPlace(code, num_lock != 0) : 0;
}

int quadrel_projection_command(int stage, int kind) {
    const ProjectionStage stages[] = {ProjectionStage::kNone, ProjectionStage::kNone,
                                      ProjectionStage::k2D, ProjectionStage::k3D};
    const MenuRow* row =
        stage == 2 || stage == 3 ? FindProjectionRow(stages[stage], kind) : nullptr;
    return row != nullptr ? row->commandId : 0;
}

QuadrelViewer* quadrel_create(void) {
    return new QuadrelViewer;
}

void quadrel_destroy(QuadrelViewer* viewer) {
    delete viewer;
}

void quadrel_set_picture_size(QuadrelViewer* viewer, int width, int height) {
    viewer->width = std::max(width, 0);
    viewer->height = std::max(height, 0);
}

int quadrel_start(QuadrelViewer* viewer) {
    viewer->model.StartUp();
    viewer->marks.MarkWhole(viewer->width, viewer->height);
    FollowLoads(*viewer);
    return viewer->model.Current().m_lastAction == kActionLoadFailed ? 0 : 1;
}

int quadrel_load(QuadrelViewer* viewer, const char* vertex_file, const char* matrix_file) {
    return LoadRead(*viewer, vertex_file, matrix_file, ReadFigureBytes(vertex_file),
                    ReadFigureBytes(matrix_file));
}

int quadrel_load_picked(QuadrelViewer* viewer, const char* vertex_file, const char* matrix_file,
                        int vertex_picked, int matrix_picked) {
    return LoadRead(*viewer, vertex_file, matrix_file, PickedBytes(vertex_file, vertex_picked),
                    PickedBytes(matrix_file, matrix_picked));
}

const char* quadrel_reading(QuadrelViewer* viewer) {
    if (viewer->readingStale) {
        viewer->readingJson = ReadingJson(viewer->model.LastReading());
        viewer->readingStale = false;
    }
    return viewer->readingJson.c_str();
}

const char* quadrel_load_note(QuadrelViewer* viewer) {
    viewer->loadNote = viewer->model.LoadNote();
    return viewer->loadNote.c_str();
}

int quadrel_key_at(QuadrelViewer* viewer, const char* code, int num_lock) {
    return quadrel_key(viewer, quadrel_virtual_key_at(code, num_lock));
}

int quadrel_key(QuadrelViewer* viewer, int virtual_key) {
    const bool taken = viewer->model.PressKey(virtual_key);
    viewer->marks.Mark(viewer->model.RepaintRect(viewer->width, viewer->height));
    if (taken) {
        viewer->log.Add({ViewEvent::Kind::kKey, virtual_key});
    }
    return taken ? 1 : 0;
}

int quadrel_command(QuadrelViewer* viewer, int command_id) {
    const CommandEffect effect = viewer->model.RunCommand(command_id);
    if (effect == CommandEffect::kRepaintWhole) {
        viewer->marks.MarkWhole(viewer->width, viewer->height);
    }
    FollowLoads(*viewer);
    if (effect == CommandEffect::kScenarioToggled && viewer->model.ScenarioRunning()) {
        viewer->log.Add({ViewEvent::Kind::kScenarioStart});
    }
    for (const EffectRow& row : kEffects) {
        if (row.effect == effect) {
            return row.code;
        }
    }
    return QUADREL_EFFECT_NOTHING;
}

void quadrel_click(QuadrelViewer* viewer) {
    viewer->model.ToggleScenario();
    if (viewer->model.ScenarioRunning()) {
        viewer->log.Add({ViewEvent::Kind::kScenarioStart});
    }
}

int quadrel_scenario_running(const QuadrelViewer* viewer) {
    return viewer->model.ScenarioRunning() ? 1 : 0;
}

int quadrel_scenario_ticks(const QuadrelViewer* viewer) {
    return viewer->model.ScenarioTicks();
}

int quadrel_tick(QuadrelViewer* viewer) {
    if (!viewer->model.Tick()) {
        return 0;
    }
    viewer->marks.Mark(viewer->model.RepaintRect(viewer->width, viewer->height));
    viewer->log.Add({ViewEvent::Kind::kTick});
    return 1;
}

int quadrel_frame_pending(const QuadrelViewer* viewer) {
    return viewer->marks.FrameDue() ? 1 : 0;
}

void quadrel_repaint_rect(const QuadrelViewer* viewer, int width, int height, int rect[4]) {
    PutRect(viewer->model.RepaintRect(width, height), rect);
}

int quadrel_frame(QuadrelViewer* viewer) {
    const FrameContents& frame = viewer->model.Frame();
    viewer->lines.clear();
    for (const PixelLine& line : frame.drawing.Lines()) {
        viewer->lines.insert(viewer->lines.end(), {line.x1, line.y1, line.x2, line.y2});
    }
    viewer->texts = frame.texts;
    viewer->shown = viewer->marks.Take();
    viewer->log.Add({ViewEvent::Kind::kFrame});
    return static_cast<int>(viewer->lines.size() / 4);
}

void quadrel_frame_rect(const QuadrelViewer* viewer, int rect[4]) {
    PutRect(viewer->shown, rect);
}

const int* quadrel_frame_lines(const QuadrelViewer* viewer) {
    return viewer->lines.data();
}

const char* quadrel_frame_text(const QuadrelViewer* viewer, int pane) {
    return pane >= 0 && pane < kStatusTextCount ? viewer->texts[pane].c_str() : "";
}

int quadrel_vertex_count(const QuadrelViewer* viewer) {
    return viewer->model.HasCurrent() ? viewer->model.Current().m_vertexCount : 0;
}

int quadrel_vertex(const QuadrelViewer* viewer, int index, double point[5]) {
    if (index < 0 || index >= quadrel_vertex_count(viewer)) {
        return 0;
    }
    const Point4D& vertex = viewer->model.Current().m_vertices[index];
    const double values[5] = {vertex.x, vertex.y, vertex.z, vertex.q, vertex.w};
    std::copy(values, values + 5, point);
    return 1;
}

int quadrel_edge_count(const QuadrelViewer* viewer) {
    return viewer->model.HasCurrent() ? EdgeCount(viewer->model.Current()) : 0;
}

int quadrel_proj3d(const QuadrelViewer* viewer) {
    return viewer->model.HasCurrent() ? viewer->model.Current().m_proj3DKind : 0;
}

int quadrel_proj2d(const QuadrelViewer* viewer) {
    return viewer->model.HasCurrent() ? viewer->model.Current().m_proj2DKind : 0;
}

const char* quadrel_vertex_numbers(QuadrelViewer* viewer) {
    const CViewerModel& model = viewer->model;
    viewer->numbersJson =
        model.HasCurrent() ? VertexNumbersJson(VertexNumbersOf(model.Current())) : "[]";
    return viewer->numbersJson.c_str();
}

int quadrel_figure_count(void) {
    return static_cast<int>(FigureChoices().size());
}

const char* quadrel_figure_label(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? Text(choice->label) : "";
}

const char* quadrel_figure_vertex_file(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? choice->vertexFile : "";
}

const char* quadrel_figure_matrix_file(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? choice->matrixFile : "";
}

int quadrel_figure_shown(const QuadrelViewer* viewer) {
    return viewer->model.ShownFigure();
}

const char* quadrel_figure_name(const QuadrelViewer* viewer) {
    return Text(ShownNameOf(viewer->model.ShownFigure()));
}

const char* quadrel_view_address(QuadrelViewer* viewer) {
    viewer->text =
        viewer->log.Overflowed() ? std::string() : FormatViewAddress(CurrentView(*viewer));
    return viewer->text.c_str();
}

const char* quadrel_view_command(QuadrelViewer* viewer) {
    const int shown = viewer->model.ShownFigure();
    const FigureChoice* row = RowAt(FigureChoices(), shown);
    const bool other = row != nullptr && shown != 0;
    const RenderFiles files{other ? row->vertexFile : nullptr, other ? row->matrixFile : nullptr};
    viewer->text =
        JsonStrings(viewer->log.Overflowed() ? std::vector<std::string>{}
                                             : RenderArguments(CurrentView(*viewer), files));
    return viewer->text.c_str();
}

int quadrel_set_address_fields(QuadrelViewer* viewer, const char* text) {
    const std::optional<std::string> fields = ExtraFields(text != nullptr ? text : "");
    if (!fields) {
        return 0;
    }
    viewer->addressExtra = *fields;
    return 1;
}

int quadrel_open_view(QuadrelViewer* viewer, const char* text) {
    ViewAddress view;
    const AddressFault fault = ParseViewAddress(text != nullptr ? text : "",
                                                static_cast<int>(FigureChoices().size()), view);
    if (fault != AddressFault::kNone) {
        return static_cast<int>(fault);
    }
    if (view.figure != 0) {
        const FigureChoice& row = FigureChoices()[static_cast<std::size_t>(view.figure)];
        if (quadrel_load(viewer, row.vertexFile, row.matrixFile) != 0) {
            return static_cast<int>(AddressFault::kMalformed);
        }
    }
    SelectKind(*viewer, ProjectionStage::k3D, view.proj3d);
    SelectKind(*viewer, ProjectionStage::k2D, view.proj2d);
    viewer->addressExtra = view.extra;
    Replay(*viewer, view.events);
    viewer->marks.MarkWhole(viewer->width, viewer->height);
    return static_cast<int>(AddressFault::kNone);
}

int quadrel_key_count(void) {
    return static_cast<int>(KeyTable().size());
}

const char* quadrel_key_name(int row) {
    const KeyAction* key = RowAt(KeyTable(), row);
    return key != nullptr ? key->name : "";
}

int quadrel_key_virtual_key(int row) {
    const KeyAction* key = RowAt(KeyTable(), row);
    return key != nullptr ? key->virtualKey : 0;
}

int quadrel_menu_count(void) {
    return static_cast<int>(Menu102().size());
}

int quadrel_menu_depth(int row) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr ? entry->depth : -1;
}

const char* quadrel_menu_text(int row) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr ? Text(entry->text) : "";
}

int quadrel_menu_id(int row) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr ? entry->commandId : 0;
}

int quadrel_menu_greyed(int row, int can_end_program) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr && MenuRowGreyed(*entry, can_end_program != 0) ? 1 : 0;
}

const char* quadrel_dialog_caption(void) {
    return Text(Dialog103().caption);
}

int quadrel_dialog_count(void) {
    return static_cast<int>(Dialog103().controls.size());
}

int quadrel_dialog_is_button(int control) {
    const DialogControl* entry = RowAt(Dialog103().controls, control);
    return entry != nullptr && entry->kind == ControlKind::kDefaultPushButton ? 1 : 0;
}

const char* quadrel_dialog_text(int control) {
    const DialogControl* entry = RowAt(Dialog103().controls, control);
    return entry != nullptr ? Text(entry->text) : "";
}

int quadrel_dialog_label_one_line(int control) {
    const DialogControl* entry = RowAt(Dialog103().controls, control);
    return entry != nullptr && DialogLabelIsOneLine(*entry) ? 1 : 0;
}

double quadrel_dialog_fitting_unit(double unit_x, int control, double unbroken_width) {
    const DialogControl* entry = RowAt(Dialog103().controls, control);
    return entry != nullptr ? DialogUnitFitting(unit_x, *entry, unbroken_width) : unit_x;
}

const char* quadrel_dialog_unit_letters(void) {
    return kDialogUnitLetters;
}

int quadrel_dialog_box(int control, double unit_x, double unit_y, int box[4]) {
    const DialogResource& dialog = Dialog103();
    if (control == -1) {
        Put(DialogBoxInPixels(unit_x, unit_y, 0, 0, dialog.width, dialog.height), box);
        return 1;
    }
    const DialogControl* entry = RowAt(dialog.controls, control);
    if (entry == nullptr) {
        return 0;
    }
    Put(DialogBoxInPixels(unit_x, unit_y, entry->x, entry->y, entry->width, entry->height), box);
    return 1;
}

}  // extern "C"
