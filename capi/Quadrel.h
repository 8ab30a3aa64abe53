/* The viewer's model for any front end, through a C ABI: a front end in C, or in any language
 * that calls C, binds its toolkit to these functions alone. Texts are UTF-8 and stay valid until
 * the next call on the same viewer; a row or pane out of range gives 0, -1 or "". One thread. */
#ifndef QUADREL_CAPI_QUADREL_H
#define QUADREL_CAPI_QUADREL_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuadrelViewer QuadrelViewer;

/* What a command asks of the front end, as quadrel_command returns it. */
enum QuadrelEffect {
    QUADREL_EFFECT_NOTHING = 0,
    QUADREL_EFFECT_REPAINT_WHOLE = 1,
    QUADREL_EFFECT_SHOW_KEYS = 2,       /* the keys dialog, built from the dialog rows */
    QUADREL_EFFECT_OPEN_PAGE = 3,       /* open quadrel_page_address() */
    QUADREL_EFFECT_EXIT = 4,            /* end the program */
    QUADREL_EFFECT_SCENARIO_TOGGLED = 5 /* start or stop the timer, as quadrel_scenario_running */
};

/* ---- facts ------------------------------------------------------------------------------ */
int quadrel_picture_width(void); /* a picture of the front end's choosing: 800 x 600 */
int quadrel_picture_height(void);
const char* quadrel_page_address(void); /* relative to the working directory */
int quadrel_tick_ms(void);              /* the scenario timer's interval */
int quadrel_status_pane_count(void);
/* The texts' language for every viewer: "ru" (the default) or another of the catalogue; 0, and
 * nothing changed, for a language it does not have. */
int quadrel_set_language(const char* code);

/* ---- a viewer --------------------------------------------------------------------------- */
QuadrelViewer* quadrel_create(void);
void quadrel_destroy(QuadrelViewer* viewer);
/* The start-up scene (the figure files of the working directory): 1 when the figure was loaded,
 * 0 when its files could not be read. Call once, then make a frame. */
int quadrel_start(QuadrelViewer* viewer);
/* A figure of the front end's own files in the current slot, loaded as the start-up scene is;
 * the loader's result (0, 1 or 2). */
int quadrel_load(QuadrelViewer* viewer, const char* vertex_file, const char* matrix_file);

/* ---- input: after each, mark quadrel_repaint_rect and make a frame when it can show one ---- */
/* A key-down by its place ("KeyA", "Numpad7", "PageUp", "Comma": KeyboardEvent.code names);
 * 1 when the key is one of the viewer's. */
int quadrel_key_at(QuadrelViewer* viewer, const char* code, int num_lock);
/* A menu choice by command id. */
int quadrel_command(QuadrelViewer* viewer, int command_id);
/* The left button: starts or stops the scenario. */
void quadrel_click(QuadrelViewer* viewer);
int quadrel_scenario_running(const QuadrelViewer* viewer);
/* One delivered tick of the scenario's timer, none made up; 1 when it made a step. */
int quadrel_tick(QuadrelViewer* viewer);

/* ---- the frame -------------------------------------------------------------------------- */
/* Whether what the picture shows changed since the last frame: the rule that decides a frame. */
int quadrel_frame_pending(const QuadrelViewer* viewer);
/* The rectangle to repaint after the last step in a picture of width x height: left, top,
 * right, bottom into rect[4]. */
void quadrel_repaint_rect(const QuadrelViewer* viewer, int width, int height, int rect[4]);
/* Makes one frame (once for each picture shown, never just to read); its number of lines. */
int quadrel_frame(QuadrelViewer* viewer);
/* The last frame's lines, x1 y1 x2 y2 for each, in pixels of the picture: draw each one pixel
 * wide, black on white, both ends lit. */
const int* quadrel_frame_lines(const QuadrelViewer* viewer);
/* The last frame's status texts, panes 0 to quadrel_status_pane_count() - 1. */
const char* quadrel_frame_text(const QuadrelViewer* viewer, int pane);

/* ---- the figure ------------------------------------------------------------------------- */
int quadrel_vertex_count(const QuadrelViewer* viewer);
/* Vertex `index` of the current figure: x, y, z, q, w into point[5]; 0 out of range. */
int quadrel_vertex(const QuadrelViewer* viewer, int index, double point[5]);

/* ---- the menu bar, one row per entry in display order ------------------------------------ */
int quadrel_menu_count(void);
int quadrel_menu_depth(int row); /* 0 in the bar, 1 and 2 in submenus */
const char* quadrel_menu_text(int row);
int quadrel_menu_id(int row); /* 0: the entry opens the deeper rows that follow */
/* Whether the row is shown greyed; a front end that cannot end the program greys its end too. */
int quadrel_menu_greyed(int row, int can_end_program);

/* ---- the keys dialog, in dialog units ---------------------------------------------------- */
const char* quadrel_dialog_caption(void);
int quadrel_dialog_count(void);
int quadrel_dialog_is_button(int control);
const char* quadrel_dialog_text(int control);
/* A unit is a quarter of the mean advance of these letters by an eighth of the line height. */
const char* quadrel_dialog_unit_letters(void);
/* The dialog's size (control -1) or a control's box in pixels, left, top, width and height into
 * box[4], for units of unit_x x unit_y pixels; 0 out of range. */
int quadrel_dialog_box(int control, double unit_x, double unit_y, int box[4]);

#ifdef __cplusplus
}
#endif

#endif
