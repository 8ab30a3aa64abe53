#pragma once

// The web edition's binding: the viewer's state behind a C ABI that the page calls through
// emscripten's ccall/cwrap. The same functions build natively for the driver that compares the
// two builds' numbers.

class CFigure;

// What qd_load gives for a pair that the page refuses; the figure shown stays.
inline constexpr int kLoadRefused = 3;

// What the page could read of a picked file: none picked; its bytes, all of them or the first
// ones with more left unread; or a file that the browser failed to read.
inline constexpr int kPickedNone = 0;
inline constexpr int kPickedRead = 1;
inline constexpr int kPickedLonger = 2;
inline constexpr int kPickedFailed = 3;

extern "C" {

int qd_start(void);
int qd_key(int virtualKey);
// One key-down by its place (KeyboardEvent.code) and the state of Num Lock.
int qd_key_at(const char* code, int numLock);
// The virtual-key code that a key-down at that place gives, 0 for a place without one.
int qd_virtual_key_at(const char* code, int numLock);
int qd_command(int commandId);
int qd_command_effect(int commandId);
int qd_click(void);
int qd_tick(void);
int qd_ticks(void);
int qd_running(void);
const int* qd_repaint_rect(int width, int height);
int qd_paint(void);
int qd_frame_pending(void);
// The last paint's two boxes, left, top, right and bottom each: the area to copy (the marked
// area, as the window copies its own), then the bounding box of the pixels it lit (empty when
// none). What changed on a canvas that showed the frame before lies within the area's part of
// the union of that frame's lit box and this one's.
const int* qd_frame_rect(void);
const unsigned char* qd_pixels(void);
// The last paint's picture shown on a canvas of width x height device pixels by the scaled rule
// (projection/ScaledPicture.h): the device pixels of qd_frame_rect's two boxes (the area to copy,
// and what the lit pixels touch), and the pixels (RGBA, width x height), kept from call to call
// while the size stays.
const int* qd_scaled_frame(int width, int height);
const unsigned char* qd_scaled_pixels(void);
const int* qd_segments(void);
const char* qd_status(int pane);
int qd_proj3d(void);
int qd_proj2d(void);
int qd_load(const char* vertexPath, const char* matrixPath);
// A student's picked pair, written by the page into these paths: for each file what the page
// could read of it (kPicked*), since it writes only the bytes the loader reads.
int qd_load_own(const char* vertexPath, const char* matrixPath, int vertexPicked, int matrixPicked);
const char* qd_load_note(void);
// The last load's reading of its files as JSON (see model/FigureReading.h): what was read line by
// line, the verdict and the warnings.
const char* qd_reading(void);
// The current figure's numbers as last drawn, as JSON (see model/VertexNumbers.h).
const char* qd_vertices(void);
// The view in the page's address (model/ViewAddress.h): its text, quadrel-render's arguments for
// it (a JSON array), and a view opened from a text right after qd_start (0, or the fault).
const char* qd_view_address(void);
const char* qd_view_command(void);
int qd_open_view(const char* text);
// Fields of other programs ("task=3-17") for the address after the view's own; 1 when taken.
int qd_set_address_fields(const char* text);
int qd_figure_shown(void);
const char* qd_figure_name(void);
int qd_figure_vertex_count(void);
int qd_figure_edge_count(void);

int qd_menu_count(void);
int qd_menu_depth(int row);
const char* qd_menu_text(int row);
int qd_menu_id(int row);
int qd_menu_enabled(int row);

int qd_key_count(void);
int qd_key_vk(int row);
const char* qd_key_name(int row);
// What the on-screen key of row `row` says it does ("XY +", "масштаб ×1,02"), and the key's cap.
const char* qd_key_label(int row);
const char* qd_key_cap(int row);

const char* qd_help_caption(void);
const int* qd_help_size(void);
int qd_help_count(void);
const char* qd_help_text(int control);
int qd_help_kind(int control);
const int* qd_help_rect(int control);

int qd_figure_count(void);
const char* qd_figure_label(int row);
const char* qd_figure_vertices(int row);
const char* qd_figure_matrix(int row);

// The page's exercises: another pair's picture of the current figure, a scratch figure stepped
// by keys, the kinds' constants and axis lengths.
int qd_pair_paint(int proj3d, int proj2d);
const int* qd_pair_segments(void);
int qd_scratch_start(void);
int qd_scratch_key(int virtualKey);
const double* qd_scratch_point(int k);
const int* qd_scratch_pixel(int k, int proj3d, int proj2d);
double qd_kind_arg(int stage, int code, int index);
double qd_axis_length(int stage, int code, int axis);

}  // extern "C"

// The current slot, for the driver that prints its arrays; null before qd_start.
const CFigure* QdCurrentFigure();
