/* The C ABI driven as a front end written in C drives it: compiled as C, so that the header is
 * C; run in the source tree, where the figure files lie. */
#include <stdio.h>
#include <string.h>

#include "capi/Quadrel.h"

static int failures = 0;

#define CHECK(condition)                                                            \
    do {                                                                            \
        if (!(condition)) {                                                         \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                             \
        }                                                                           \
    } while (0)

static int menu_row_of(int command_id) {
    for (int row = 0; row < quadrel_menu_count(); ++row) {
        if (quadrel_menu_id(row) == command_id) {
            return row;
        }
    }
    return -1;
}

static void start_up_and_keys(void) {
    QuadrelViewer* viewer = quadrel_create();
    CHECK(quadrel_start(viewer) == 1);
    CHECK(quadrel_frame_pending(viewer) == 1);
    CHECK(quadrel_frame(viewer) == 64); /* a line per 1 of the matrix: each edge both ways */
    CHECK(quadrel_frame_pending(viewer) == 0);
    CHECK(strcmp(quadrel_frame_text(viewer, 0), "фигура: тессеракт") == 0);
    CHECK(strcmp(quadrel_frame_text(viewer, 3), "перемещение по OY") == 0);
    CHECK(strcmp(quadrel_frame_text(viewer, 4), "") == 0);

    /* A by its place, whatever the layout; a place no key has changes nothing. */
    CHECK(quadrel_key_at(viewer, "KeyA", 1) == 1);
    CHECK(quadrel_frame_pending(viewer) == 1);
    int rect[4];
    quadrel_repaint_rect(viewer, quadrel_picture_width(), quadrel_picture_height(), rect);
    CHECK(rect[0] < rect[2] && rect[1] < rect[3]);
    CHECK(rect[2] <= quadrel_picture_width() && rect[3] <= quadrel_picture_height());
    quadrel_frame(viewer);
    CHECK(strcmp(quadrel_frame_text(viewer, 3), "вращение вокруг XY") == 0);
    CHECK(quadrel_key_at(viewer, "KeyB", 1) == 0);
    /* Numpad7 turns only with Num Lock; without it the key is Home, which the viewer has not. */
    CHECK(quadrel_key_at(viewer, "Numpad7", 0) == 0);
    CHECK(quadrel_key_at(viewer, "Numpad7", 1) == 1);

    double point[5];
    CHECK(quadrel_vertex_count(viewer) == 16);
    CHECK(quadrel_vertex(viewer, 15, point) == 1 && point[4] == 1);
    CHECK(quadrel_vertex(viewer, 16, point) == 0 && quadrel_vertex(viewer, -1, point) == 0);
    quadrel_destroy(viewer);
}

static void commands_and_scenario(void) {
    QuadrelViewer* viewer = quadrel_create();
    quadrel_start(viewer);
    quadrel_frame(viewer);
    CHECK(quadrel_command(viewer, 40031) == QUADREL_EFFECT_REPAINT_WHOLE);
    quadrel_frame(viewer);
    CHECK(strcmp(quadrel_frame_text(viewer, 1), "на 2D: кабинетная") == 0);
    CHECK(quadrel_command(viewer, quadrel_menu_id(menu_row_of(57670))) == QUADREL_EFFECT_SHOW_KEYS);
    CHECK(quadrel_command(viewer, 40076) == QUADREL_EFFECT_OPEN_PAGE);
    CHECK(strcmp(quadrel_page_address(), "docs/index.html") == 0);
    CHECK(quadrel_command(viewer, 40044) == QUADREL_EFFECT_EXIT);
    CHECK(quadrel_command(viewer, 40073) == QUADREL_EFFECT_SCENARIO_TOGGLED);
    CHECK(quadrel_scenario_running(viewer) == 1);
    CHECK(quadrel_tick(viewer) == 1);
    quadrel_click(viewer);
    CHECK(quadrel_scenario_running(viewer) == 0);
    CHECK(quadrel_tick(viewer) == 0);
    CHECK(quadrel_tick_ms() == 10);
    quadrel_destroy(viewer);
}

static void menu_dialog_and_language(void) {
    const int tetrahedron = menu_row_of(40007);
    const int exit_row = menu_row_of(40044);
    CHECK(quadrel_menu_greyed(tetrahedron, 1) == 1);
    CHECK(quadrel_menu_greyed(exit_row, 1) == 0 && quadrel_menu_greyed(exit_row, 0) == 1);
    CHECK(quadrel_menu_greyed(0, 0) == 0 && quadrel_menu_depth(0) == 0);
    CHECK(quadrel_menu_depth(quadrel_menu_count()) == -1);
    CHECK(strcmp(quadrel_menu_text(quadrel_menu_count()), "") == 0);

    int box[4];
    CHECK(strcmp(quadrel_dialog_caption(), "используй клавиши:") == 0);
    CHECK(quadrel_dialog_count() == 26);
    CHECK(strcmp(quadrel_dialog_text(1), "для вращения вокруг плоскостей") == 0);
    CHECK(quadrel_dialog_is_button(1) == 0);
    CHECK(quadrel_dialog_box(-1, 1, 1, box) == 1 && box[2] == 155 && box[3] == 261);
    CHECK(quadrel_dialog_box(-1, 1.5, 2.0, box) == 1);
    CHECK(box[0] == 0 && box[1] == 0 && box[2] > 0 && box[3] > 0);
    CHECK(quadrel_dialog_is_button(0) == 1 && strcmp(quadrel_dialog_text(0), "OK") == 0);
    CHECK(quadrel_dialog_box(quadrel_dialog_count(), 1.5, 2.0, box) == 0);
    /* Each edge rounded on its own: the OK button at x 45..95 units of 1.5 px is 68..143. */
    CHECK(quadrel_dialog_box(0, 1.5, 2.0, box) == 1);
    CHECK(box[0] == 68 && box[2] == 75 && box[1] == 480 && box[3] == 28);
    /* A label one line tall stays on it; a taller one wraps. The unit widens only for a label
     * whose unbroken piece, with a pixel to spare, is wider than its box: 112 units at 1 px. */
    CHECK(quadrel_dialog_label_one_line(1) == 1 && quadrel_dialog_label_one_line(4) == 0);
    CHECK(quadrel_dialog_label_one_line(0) == 0);
    CHECK(quadrel_dialog_fitting_unit(1.0, 1, 100.0) == 1.0);
    CHECK(quadrel_dialog_fitting_unit(1.0, 1, 223.0) == 2.0);
    CHECK(quadrel_dialog_fitting_unit(1.0, 0, 1000.0) == 1.0);

    CHECK(quadrel_set_language("xx") == 0);
    CHECK(strcmp(quadrel_menu_text(0), "файл") == 0);
    CHECK(quadrel_set_language("en") == 1);
    CHECK(strcmp(quadrel_menu_text(0), "file") == 0);
    CHECK(quadrel_set_language("ru") == 1);
}

/* The marked area decides a frame, as a window's merged update requests: a frame shows the union
 * of the steps' rectangles since the last one; a step outside the picture asks for none. */
static void marks_decide_frames(void) {
    QuadrelViewer* viewer = quadrel_create();
    quadrel_start(viewer);
    quadrel_frame(viewer);
    int shown[4];
    quadrel_frame_rect(viewer, shown);
    CHECK(shown[0] == 0 && shown[1] == 0 && shown[2] == 800 && shown[3] == 600);

    int first[4];
    int second[4];
    CHECK(quadrel_key(viewer, quadrel_virtual_key_at("KeyA", 0)) == 1);
    quadrel_repaint_rect(viewer, 800, 600, first);
    CHECK(quadrel_key(viewer, 'Q') == 1);
    quadrel_repaint_rect(viewer, 800, 600, second);
    CHECK(quadrel_frame_pending(viewer) == 1);
    quadrel_frame(viewer);
    quadrel_frame_rect(viewer, shown);
    CHECK(shown[0] == (first[0] < second[0] ? first[0] : second[0]));
    CHECK(shown[2] == (first[2] > second[2] ? first[2] : second[2]));
    CHECK(shown[3] == (first[3] > second[3] ? first[3] : second[3]));

    /* The start-up figure stands right of x = 100: no step of it shows in a 100 x 100 picture. */
    quadrel_set_picture_size(viewer, 100, 100);
    CHECK(quadrel_key(viewer, 'A') == 1);
    CHECK(quadrel_frame_pending(viewer) == 0);
    quadrel_destroy(viewer);
}

/* What the figure pane names and what a load says are the model's: the choice shown, the note,
 * the reading; a refused pair leaves the figure shown. */
static void loads_name_the_figure_shown(void) {
    QuadrelViewer* viewer = quadrel_create();
    quadrel_start(viewer);
    CHECK(strcmp(quadrel_load_note(viewer), "прочитано: 16 вершин, 32 ребра") == 0);
    CHECK(quadrel_figure_count() == 5 && strcmp(quadrel_figure_label(0), "гиперкуб") == 0);
    CHECK(quadrel_load(viewer, quadrel_figure_vertex_file(2), quadrel_figure_matrix_file(2)) == 0);
    quadrel_frame(viewer);
    CHECK(quadrel_figure_shown(viewer) == 2 && strcmp(quadrel_figure_name(viewer), "8-cell") == 0);
    CHECK(strcmp(quadrel_frame_text(viewer, 0), "фигура: 8-cell") == 0);
    CHECK(quadrel_edge_count(viewer) == 32);

    CHECK(quadrel_load(viewer, "Figures/no-such-file.txt", "Figures/Figure2m.txt") ==
          QUADREL_LOAD_REFUSED);
    CHECK(strcmp(quadrel_load_note(viewer),
                 "не загружено: файл вершин не выбран или не читается") == 0);
    CHECK(strstr(quadrel_reading(viewer), "\"verdict\":\"refused\"") != NULL);
    CHECK(quadrel_frame_pending(viewer) == 1);
    quadrel_frame(viewer);
    CHECK(strcmp(quadrel_frame_text(viewer, 0), "фигура: 8-cell") == 0);
    CHECK(strcmp(quadrel_frame_text(viewer, 3), "не получилось загрузить") == 0);
    CHECK(quadrel_load_picked(viewer, "Figures/Figure2.txt", "Figures/Figure2m.txt",
                              QUADREL_PICKED_READ, QUADREL_PICKED_NONE) == QUADREL_LOAD_REFUSED);

    CHECK(quadrel_load_picked(viewer, "Figures/Figure1.txt", "Figures/Figure1m.txt",
                              QUADREL_PICKED_READ, QUADREL_PICKED_READ) == 0);
    quadrel_frame(viewer);
    CHECK(quadrel_figure_shown(viewer) == -1);
    CHECK(strcmp(quadrel_frame_text(viewer, 0), "фигура: свои файлы") == 0);
    CHECK(strstr(quadrel_reading(viewer), "\"verdict\":\"read\"") != NULL);
    CHECK(quadrel_command(viewer, 40008) == QUADREL_EFFECT_REPAINT_WHOLE);
    quadrel_frame(viewer);
    CHECK(quadrel_figure_shown(viewer) == 0);
    CHECK(strcmp(quadrel_frame_text(viewer, 0), "фигура: тессеракт") == 0);
    quadrel_destroy(viewer);
}

/* A view opened from its address is the view it was taken from, frame for frame. */
static void views_travel_by_address(void) {
    CHECK(quadrel_projection_command(3, 20) == 40071 && quadrel_projection_command(2, 1) == 40025);
    CHECK(quadrel_projection_command(3, 11) == 0 && quadrel_projection_command(1, 1) == 0);
    QuadrelViewer* from = quadrel_create();
    quadrel_start(from);
    quadrel_frame(from);
    quadrel_command(from, 40071);
    quadrel_key(from, 'A');
    quadrel_frame(from);
    quadrel_click(from);
    CHECK(quadrel_tick(from) == 1 && quadrel_tick(from) == 1 && quadrel_scenario_ticks(from) == 2);
    quadrel_click(from);
    quadrel_frame(from);
    CHECK(quadrel_set_address_fields(from, "task=2-7") == 1);
    CHECK(quadrel_set_address_fields(from, "no spaces") == 0);
    char address[256];
    snprintf(address, sizeof address, "%s", quadrel_view_address(from));
    CHECK(strstr(address, "3d=20") != NULL && strstr(address, "&task=2-7") != NULL);
    CHECK(quadrel_view_command(from)[0] == '[');

    QuadrelViewer* to = quadrel_create();
    quadrel_start(to);
    CHECK(quadrel_open_view(to, "v=1&nonsense") == 3);
    CHECK(quadrel_open_view(to, address) == 0);
    CHECK(quadrel_proj3d(to) == 20 && quadrel_proj2d(to) == quadrel_proj2d(from));
    const int lines = quadrel_frame(to);
    CHECK(lines == 64 && memcmp(quadrel_frame_lines(to), quadrel_frame_lines(from),
                                sizeof(int) * 4 * (size_t)lines) == 0);
    CHECK(strcmp(quadrel_vertex_numbers(to), quadrel_vertex_numbers(from)) == 0);
    CHECK(strcmp(quadrel_view_address(to), address) == 0);
    quadrel_destroy(to);
    quadrel_destroy(from);
}

static void key_rows(void) {
    int a_row = -1;
    for (int row = 0; row < quadrel_key_count(); ++row) {
        if (quadrel_key_virtual_key(row) == quadrel_virtual_key_at("KeyA", 1)) {
            a_row = row;
        }
    }
    CHECK(a_row >= 0 && strcmp(quadrel_key_name(a_row), "a") == 0);
    CHECK(strcmp(quadrel_key_name(quadrel_key_count()), "") == 0);
    CHECK(quadrel_virtual_key_at("NoSuchPlace", 1) == 0);
}

int main(void) {
    start_up_and_keys();
    commands_and_scenario();
    menu_dialog_and_language();
    marks_decide_frames();
    loads_name_the_figure_shown();
    views_travel_by_address();
    key_rows();
    if (failures != 0) {
        fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    return 0;
}
