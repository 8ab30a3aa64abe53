#pragma once

// The web edition's binding: the page's viewer over the C API (capi/Quadrel.h), behind the C
// functions that the page calls through emscripten's ccall/cwrap, with the page's own picture
// (its pixels, and the same picture shown on a canvas of other device pixels). The same functions
// build natively for the drivers that compare the two builds' numbers.

class CFigure;
struct QuadrelViewer;

extern "C" {

int qd_start(void);
int qd_key(int virtualKey);
// One key-down by its place (KeyboardEvent.code) and the state of Num Lock.
int qd_key_at(const char* code, int numLock);
// The virtual-key code that a key-down at that place gives, 0 for a place without one.
int qd_virtual_key_at(const char* code, int numLock);
int qd_command(int commandId);
int qd_click(void);
int qd_tick(void);
int qd_ticks(void);
int qd_running(void);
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
// could read of it (QUADREL_PICKED_*), since it writes only the bytes the loader reads.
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

// The keys dialog laid out by the model's rule (capi/Quadrel.h's quadrel_dialog_*): whether a
// label stays on one line, the unit widened to fit a label's measured unbroken piece, and a
// control's box (-1: the dialog's size) in pixels, left, top, width, height.
int qd_dialog_label_one_line(int control);
double qd_dialog_fitting_unit(double unitX, int control, double unbrokenWidth);
const int* qd_dialog_box(int control, double unitX, double unitY);

}  // extern "C"

// For the drivers and tests beside the page, which call the C API too: the page's viewer.
QuadrelViewer* QdViewer();
// The current slot, for the driver that prints its arrays; null before qd_start.
const CFigure* QdCurrentFigure();
