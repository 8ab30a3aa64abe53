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

/* What a front end could read of a file the user picked, for quadrel_load_picked: none picked;
 * its bytes, all of them or the first ones with more left unread; a file it failed to read. */
enum QuadrelPicked {
    QUADREL_PICKED_NONE = 0,
    QUADREL_PICKED_READ = 1,
    QUADREL_PICKED_LONGER = 2,
    QUADREL_PICKED_FAILED = 3
};

/* What a load gives for a pair from which the loader would read no figure; the figure stays. */
#define QUADREL_LOAD_REFUSED 3

/* ---- facts ------------------------------------------------------------------------------ */
int quadrel_picture_width(void); /* a picture of the front end's choosing: 800 x 600 */
int quadrel_picture_height(void);
const char* quadrel_page_address(void); /* relative to the working directory */
int quadrel_tick_ms(void);              /* the scenario timer's interval */
int quadrel_status_pane_count(void);
/* The virtual-key code (the key table's currency) of a key-down at a place with Num Lock on or
 * off; 0 for a place without one. */
int quadrel_virtual_key_at(const char* code, int num_lock);
/* The command id of the menu item that selects projection kind `kind` at stage 3 (4D to 3D) or
 * 2 (3D to 2D); 0 for none. */
int quadrel_projection_command(int stage, int kind);
/* The texts' language for every viewer: "ru" (the default) or another of the catalogue; 0, and
 * nothing changed, for a language it does not have. */
int quadrel_set_language(const char* code);

/* ---- a viewer --------------------------------------------------------------------------- */
QuadrelViewer* quadrel_create(void);
void quadrel_destroy(QuadrelViewer* viewer);
/* The size of the front end's picture, for the areas its steps mark (800 x 600 until set). */
void quadrel_set_picture_size(QuadrelViewer* viewer, int width, int height);
/* The start-up scene (the figure files of the working directory): 1 when the figure was loaded,
 * 0 when its files could not be read. Call once, then make a frame. */
int quadrel_start(QuadrelViewer* viewer);
/* A pair of files in the current slot, read by the loader's rules first: the loader's result
 * (0 loaded, 1 or 2), or QUADREL_LOAD_REFUSED for a pair without a figure (a file that cannot be
 * read, no closing x, not five fields a line, no line, no edge), which leaves the figure shown,
 * marked as a failed load. Either way the whole picture is marked. */
int quadrel_load(QuadrelViewer* viewer, const char* vertex_file, const char* matrix_file);
/* The same for a pair the user picked, of which the front end wrote at these paths what it could
 * read (QuadrelPicked for each), never more than the loader reads. */
int quadrel_load_picked(QuadrelViewer* viewer, const char* vertex_file, const char* matrix_file,
                        int vertex_picked, int matrix_picked);
/* The last load's reading of its files as JSON (verdict, vertices, edges, warnings with file and
 * line, the lines' fields, the matrix) and what a front end says of it beside its chooser
 * ("прочитано: 16 вершин, 32 ребра", or "не загружено: " and why, then the warnings). */
const char* quadrel_reading(QuadrelViewer* viewer);
const char* quadrel_load_note(QuadrelViewer* viewer);

/* ---- input: each step marks its area for the next frame (quadrel_frame_pending) --------- */
/* A key-down by its place ("KeyA", "Numpad7", "PageUp", "Comma": KeyboardEvent.code names);
 * 1 when the key is one of the viewer's. */
int quadrel_key_at(QuadrelViewer* viewer, const char* code, int num_lock);
/* The same by virtual-key code (an on-screen key, a drag): one step of the key table. */
int quadrel_key(QuadrelViewer* viewer, int virtual_key);
/* A menu choice by command id. */
int quadrel_command(QuadrelViewer* viewer, int command_id);
/* The left button: starts or stops the scenario. */
void quadrel_click(QuadrelViewer* viewer);
int quadrel_scenario_running(const QuadrelViewer* viewer);
/* The scenario's ticks since it was last started. */
int quadrel_scenario_ticks(const QuadrelViewer* viewer);
/* One delivered tick of the scenario's timer, none made up; 1 when it made a step. */
int quadrel_tick(QuadrelViewer* viewer);

/* ---- the frame -------------------------------------------------------------------------- */
/* The rule that decides a frame: 1 while an area of the picture is marked, the union of the
 * steps' repaint rectangles since the last frame (the whole picture after the start, a load or a
 * command that repaints it), as a toolkit merges a window's update requests. */
int quadrel_frame_pending(const QuadrelViewer* viewer);
/* The rectangle to repaint after the last step in a picture of width x height: left, top,
 * right, bottom (one past) into rect[4]. */
void quadrel_repaint_rect(const QuadrelViewer* viewer, int width, int height, int rect[4]);
/* Makes one frame (once for each picture shown, never just to read); its number of lines. */
int quadrel_frame(QuadrelViewer* viewer);
/* The area the last frame shows, the marked one it took: copy it to the screen, keep the rest. */
void quadrel_frame_rect(const QuadrelViewer* viewer, int rect[4]);
/* The last frame's lines, x1 y1 x2 y2 for each, in pixels of the picture: draw each one pixel
 * wide, black on white, both ends lit. */
const int* quadrel_frame_lines(const QuadrelViewer* viewer);
/* The last frame's status texts, panes 0 to quadrel_status_pane_count() - 1. */
const char* quadrel_frame_text(const QuadrelViewer* viewer, int pane);

/* ---- the figure ------------------------------------------------------------------------- */
int quadrel_vertex_count(const QuadrelViewer* viewer);
/* Vertex `index` of the current figure: x, y, z, q, w into point[5]; 0 out of range. */
int quadrel_vertex(const QuadrelViewer* viewer, int index, double point[5]);
int quadrel_edge_count(const QuadrelViewer* viewer);
/* The current projection kinds: 4D to 3D and 3D to 2D. */
int quadrel_proj3d(const QuadrelViewer* viewer);
int quadrel_proj2d(const QuadrelViewer* viewer);
/* The figure's vertices as last drawn, as JSON: [{x, y, z, q, w, pixel: [X, Y]}], w the W' of a
 * central stage (else null). */
const char* quadrel_vertex_numbers(QuadrelViewer* viewer);

/* ---- the figures to choose from: the hypercube (row 0) and the polytopes ----------------- */
int quadrel_figure_count(void);
const char* quadrel_figure_label(int row);
const char* quadrel_figure_vertex_file(int row);
const char* quadrel_figure_matrix_file(int row);
/* The row shown, -1 for a pair of the user's own; the name the figure pane gives it. */
int quadrel_figure_shown(const QuadrelViewer* viewer);
const char* quadrel_figure_name(const QuadrelViewer* viewer);

/* ---- the view as an address (v=1&f=ROW&3d=CODE&2d=CODE&s=STEPS): every key, tick, scenario
 * start and frame since the figure was loaded ---------------------------------------------- */
/* Its text; "" when no address can carry it (the user's own files, too many events). */
const char* quadrel_view_address(QuadrelViewer* viewer);
/* quadrel-render's arguments for it, as a JSON array of strings; [] where it cannot play it. */
const char* quadrel_view_command(QuadrelViewer* viewer);
/* Right after quadrel_start, before the first frame: the view of an address's text, every
 * frame made where it was made but the last, which the front end makes as it shows the
 * picture. 0, or the fault (empty 1, too long 2, malformed 3, the user's own files 4), which
 * leaves the start-up view. */
int quadrel_open_view(QuadrelViewer* viewer, const char* text);
/* Fields of other programs ("task=3-17") that the address carries after the view's own; 1 when
 * taken, 0 (and the fields as they were) for a text the address refuses; "" clears them. */
int quadrel_set_address_fields(QuadrelViewer* viewer, const char* text);

/* ---- the key table, one row per key ------------------------------------------------------ */
int quadrel_key_count(void);
const char* quadrel_key_name(int row); /* quadrel-render's name: "a", "num7", "PgUp" */
int quadrel_key_virtual_key(int row);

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
/* 1 for a label whose text stays on its one line, 0 for one that wraps at words (or a button). */
int quadrel_dialog_label_one_line(int control);
/* The horizontal unit widened where needed so that label `control`'s unbroken piece, measured in
 * the front end's font as `unbroken_width` pixels (its whole text when it stays on one line, else
 * its longest word), fits its box; fold it over the labels, then take the boxes in that unit. */
double quadrel_dialog_fitting_unit(double unit_x, int control, double unbroken_width);
/* The dialog's size (control -1) or a control's box in pixels, left, top, width and height into
 * box[4], for units of unit_x x unit_y pixels; 0 out of range. */
int quadrel_dialog_box(int control, double unit_x, double unit_y, int box[4]);

#ifdef __cplusplus
}
#endif

#endif
