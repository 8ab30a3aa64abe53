#include "capi/Quadrel.h"

#include <span>
#include <vector>

#include "model/Controls.h"
#include "model/FrontEnd.h"
#include "model/Texts.h"
#include "model/ViewerModel.h"
#include "model/resources/Dialog103.h"
#include "model/resources/Menu102.h"

struct QuadrelViewer {
    CViewerModel model;
    std::vector<int> lines;
    StatusTextRow texts;
};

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

void Put(const PixelBox& from, int box[4]) {
    box[0] = from.left;
    box[1] = from.top;
    box[2] = from.width;
    box[3] = from.height;
}

}  // namespace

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

QuadrelViewer* quadrel_create(void) {
    return new QuadrelViewer;
}

void quadrel_destroy(QuadrelViewer* viewer) {
    delete viewer;
}

int quadrel_start(QuadrelViewer* viewer) {
    viewer->model.StartUp();
    return viewer->model.Current().m_lastAction == kActionLoadFailed ? 0 : 1;
}

int quadrel_load(QuadrelViewer* viewer, const char* vertex_file, const char* matrix_file) {
    return viewer->model.LoadCurrent(vertex_file, matrix_file);
}

int quadrel_key_at(QuadrelViewer* viewer, const char* code, int num_lock) {
    return viewer->model.PressKey(VirtualKeyOfPlace(code, num_lock != 0)) ? 1 : 0;
}

int quadrel_command(QuadrelViewer* viewer, int command_id) {
    const CommandEffect effect = viewer->model.RunCommand(command_id);
    for (const EffectRow& row : kEffects) {
        if (row.effect == effect) {
            return row.code;
        }
    }
    return QUADREL_EFFECT_NOTHING;
}

void quadrel_click(QuadrelViewer* viewer) {
    viewer->model.ToggleScenario();
}

int quadrel_scenario_running(const QuadrelViewer* viewer) {
    return viewer->model.ScenarioRunning() ? 1 : 0;
}

int quadrel_tick(QuadrelViewer* viewer) {
    return viewer->model.Tick() ? 1 : 0;
}

int quadrel_frame_pending(const QuadrelViewer* viewer) {
    return viewer->model.FramePending() ? 1 : 0;
}

void quadrel_repaint_rect(const QuadrelViewer* viewer, int width, int height, int rect[4]) {
    const PixelRect area = viewer->model.RepaintRect(width, height);
    rect[0] = area.left;
    rect[1] = area.top;
    rect[2] = area.right;
    rect[3] = area.bottom;
}

int quadrel_frame(QuadrelViewer* viewer) {
    const FrameContents& frame = viewer->model.Frame();
    viewer->lines.clear();
    for (const PixelLine& line : frame.drawing.Lines()) {
        viewer->lines.insert(viewer->lines.end(), {line.x1, line.y1, line.x2, line.y2});
    }
    viewer->texts = frame.texts;
    return static_cast<int>(viewer->lines.size() / 4);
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
