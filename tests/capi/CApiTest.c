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
    CHECK(quadrel_dialog_box(-1, 1.5, 2.0, box) == 1);
    CHECK(box[0] == 0 && box[1] == 0 && box[2] > 0 && box[3] > 0);
    CHECK(quadrel_dialog_is_button(0) == 1 && strcmp(quadrel_dialog_text(0), "OK") == 0);
    CHECK(quadrel_dialog_box(quadrel_dialog_count(), 1.5, 2.0, box) == 0);

    CHECK(quadrel_set_language("xx") == 0);
    CHECK(strcmp(quadrel_menu_text(0), "файл") == 0);
    CHECK(quadrel_set_language("en") == 1);
    CHECK(strcmp(quadrel_menu_text(0), "file") == 0);
    CHECK(quadrel_set_language("ru") == 1);
}

int main(void) {
    start_up_and_keys();
    commands_and_scenario();
    menu_dialog_and_language();
    if (failures != 0) {
        fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    return 0;
}
