/*
 * Serves the page from one viewer that lives as long as the program: the exported functions pass
 * their calls to the C API, and this code adds the pixels. A paint fetches the viewer's lines and
 * draws them into an RGBA picture; qd_scaled_frame then brings a copy at the canvas's device size
 * up to date, handing over just the area changed since the last time. qd_start comes before the
 * rest, as it gives the viewer its picture size. Box results point into shared arrays that later
 * calls overwrite.
 */
#include "web/QuadrelWeb.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "capi/Quadrel.h"
#include "capi/QuadrelModel.h"
#include "projection/RasterSurface.h"
#include "projection/ScaledPicture.h"
#include "web/PageTables.h"
#include "web/WebExport.h"

namespace {

constexpr int kCanvasWidth = kPagePictureWidth;
constexpr int kCanvasHeight = kPagePictureHeight;
constexpr std::uint32_t kWhite = PackPixel(PixelOrder::kRgbaBytes, kPaper);

// The page's picture, as the window's canvas keeps it: the pixels of the last frame (RGBA), and
// the same picture shown on a canvas of other device pixels by the scaled rule, with the pixels
// of the picture changed since it was last shown there.
struct WebPicture {
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(std::size_t{kCanvasWidth} * kCanvasHeight, kWhite);
    // Bounds of the pixels drawn by the last frame, empty before the first. Everything outside it
    // must be white, since Draw erases nothing else.
    LitBox lit{0, 0, 0, 0};
    std::vector<std::uint32_t> scaled;
    int scaledWidth = 0;
    int scaledHeight = 0;
    // Starts as the whole picture and gathers changes over as many Draw calls as pass between two
    // Scale calls.
    LitBox unscaled{0, 0, kCanvasWidth, kCanvasHeight};

    // The frame's lines, x1 y1 x2 y2 each, onto a white picture.
    void Draw(const int* lines, int count) {
        // The old lines are erased within their own box, and that box joins the changed area
        // before lit is replaced. Without this, the scaled copy would keep traces of the previous
        // frame.
        RasterSurface::Fill(pixels.data(), kCanvasWidth, lit, kWhite);
        unscaled = Joined(unscaled, lit);
        RasterSurface surface(pixels.data(), kCanvasWidth, kCanvasHeight, kCanvasWidth,
                              PixelOrder::kRgbaBytes);
        surface.SelectPen(kEdgePen);
        // Each line takes four ints and starts with its own MoveTo, so neighbouring lines need not
        // share an end. A count of zero leaves the picture white.
        for (const int* line = lines; line != lines + std::ptrdiff_t{4} * count; line += 4) {
            surface.MoveTo(line[0], line[1]);
            surface.LineTo(line[2], line[3]);
        }
        lit = surface.Lit();
        unscaled = Joined(unscaled, lit);
    }

    // Brings the scaled pixels to the picture, for a canvas of width x height device pixels;
    // the device pixels of the area `shown` of the picture.
    LitBox Scale(int width, int height, const LitBox& shown) {
        // A new size discards the scaled pixels, so the whole picture has to be shown again, not
        // just the recent changes. Negative sizes become zero, which gives an empty buffer.
        if (width != scaledWidth || height != scaledHeight) {
            scaledWidth = std::max(width, 0);
            scaledHeight = std::max(height, 0);
            scaled.assign(std::size_t(scaledWidth) * scaledHeight, kWhite);
            unscaled = {0, 0, kCanvasWidth, kCanvasHeight};
        }
        const ScaledPicture scale(kCanvasWidth, kCanvasHeight, scaledWidth, scaledHeight);
        scale.Show(pixels.data(), kCanvasWidth, scaled.data(), scaledWidth, unscaled, kWhite);
        // The copy now matches the picture, so a further call at the same size, with no Draw
        // between, has an empty area to show.
        unscaled = {0, 0, 0, 0};
        return scale.DeviceBox(shown);
    }

    // The device pixels that the last frame's lit pixels touch on the scaled canvas.
    LitBox ScaledLit() const {
        // Uses the size stored by the last Scale, which therefore has to run first; until then the
        // size is 0 by 0.
        return ScaledPicture(kCanvasWidth, kCanvasHeight, scaledWidth, scaledHeight).DeviceBox(lit);
    }
};

// The page's viewer through the C API, and its picture.
struct WebViewer {
    std::unique_ptr<QuadrelViewer, decltype(&quadrel_destroy)> viewer{quadrel_create(),
                                                                      &quadrel_destroy};
    WebPicture picture;
    // The result of qd_dialog_box.
    int rect[4] = {};
    // Two boxes of four ints, filled by Boxes for the frame functions.
    int boxes[8] = {};
};

WebViewer& Web() {
    // Built at the first call, so whichever exported function runs first finds a viewer; it is
    // destroyed at program exit.
    static WebViewer web;
    return web;
}

QuadrelViewer* Viewer() {
    return Web().viewer.get();
}

// Two boxes, left, top, right and bottom each: the area a frame asks the page to show, then the
// bounding box of the pixels the frame lit.
const int* Boxes(const LitBox& area, const LitBox& lit) {
    int* boxes = Web().boxes;
    const LitBox both[2] = {area, lit};
    for (const LitBox& box : both) {
        *boxes++ = box.left;
        *boxes++ = box.top;
        *boxes++ = box.right;
        *boxes++ = box.bottom;
    }
    // The local pointer has moved past the eighth int, so the start of the array is fetched again.
    return Web().boxes;
}

LitBox FrameBox() {
    int r[4];
    quadrel_frame_rect(Viewer(), r);
    return {r[0], r[1], r[2], r[3]};
}

}  // namespace

extern "C" {

QD_EXPORT int qd_start(void) {
    quadrel_set_picture_size(Viewer(), kCanvasWidth, kCanvasHeight);
    // The result is turned round: a nonzero answer from quadrel_start becomes 0, and zero becomes
    // 1.
    return quadrel_start(Viewer()) != 0 ? 0 : 1;
}

QD_EXPORT int qd_key(int virtualKey) {
    return quadrel_key(Viewer(), virtualKey);
}

QD_EXPORT int qd_key_at(const char* code, int numLock) {
    return quadrel_key_at(Viewer(), code, numLock);
}

QD_EXPORT int qd_virtual_key_at(const char* code, int numLock) {
    return quadrel_virtual_key_at(code, numLock);
}

QD_EXPORT int qd_command(int commandId) {
    return quadrel_command(Viewer(), commandId);
}

QD_EXPORT int qd_click(void) {
    quadrel_click(Viewer());
    // Tells the page whether the scenario runs after the click.
    return quadrel_scenario_running(Viewer());
}

QD_EXPORT int qd_tick(void) {
    return quadrel_tick(Viewer());
}

QD_EXPORT int qd_ticks(void) {
    return quadrel_scenario_ticks(Viewer());
}

QD_EXPORT int qd_running(void) {
    return quadrel_scenario_running(Viewer());
}

QD_EXPORT int qd_paint(void) {
    // The frame is made before its lines are read, and its count says how many groups of four ints
    // Draw may take from them.
    const int count = quadrel_frame(Viewer());
    Web().picture.Draw(quadrel_frame_lines(Viewer()), count);
    return count;
}

QD_EXPORT int qd_frame_pending(void) {
    return quadrel_frame_pending(Viewer());
}

// Both boxes are in picture coordinates; qd_scaled_frame gives the same pair in device pixels.
QD_EXPORT const int* qd_frame_rect(void) {
    return Boxes(FrameBox(), Web().picture.lit);
}

QD_EXPORT const int* qd_scaled_frame(int width, int height) {
    WebPicture& picture = Web().picture;
    // Scale runs in its own statement because ScaledLit relies on the size it stores, and the
    // order in which call arguments are evaluated is not fixed.
    const LitBox area = picture.Scale(width, height, FrameBox());
    return Boxes(area, picture.ScaledLit());
}

// A call of qd_scaled_frame with another size may move this buffer, so the pointer has to be
// fetched again after it.
QD_EXPORT const unsigned char* qd_scaled_pixels(void) {
    return reinterpret_cast<const unsigned char*>(Web().picture.scaled.data());
}

// This buffer keeps its size, so the pointer stays valid from one paint to the next while the
// pixels under it change.
QD_EXPORT const unsigned char* qd_pixels(void) {
    return reinterpret_cast<const unsigned char*>(Web().picture.pixels.data());
}

QD_EXPORT const int* qd_segments(void) {
    return quadrel_frame_lines(Viewer());
}

QD_EXPORT const char* qd_status(int pane) {
    return quadrel_frame_text(Viewer(), pane);
}

QD_EXPORT int qd_proj3d(void) {
    return quadrel_proj3d(Viewer());
}

QD_EXPORT int qd_proj2d(void) {
    return quadrel_proj2d(Viewer());
}

QD_EXPORT int qd_load(const char* vertexPath, const char* matrixPath) {
    return quadrel_load(Viewer(), vertexPath, matrixPath);
}

// The last two arguments are the QUADREL_PICKED_ codes, one for each file, which the page takes
// from the contract.
QD_EXPORT int qd_load_own(const char* vertexPath, const char* matrixPath, int vertexPicked,
                          int matrixPicked) {
    return quadrel_load_picked(Viewer(), vertexPath, matrixPath, vertexPicked, matrixPicked);
}

QD_EXPORT const char* qd_reading(void) {
    return quadrel_reading(Viewer());
}

QD_EXPORT const char* qd_vertices(void) {
    return quadrel_vertex_numbers(Viewer());
}

QD_EXPORT const char* qd_load_note(void) {
    return quadrel_load_note(Viewer());
}

QD_EXPORT int qd_figure_shown(void) {
    return quadrel_figure_shown(Viewer());
}

QD_EXPORT const char* qd_figure_name(void) {
    return quadrel_figure_name(Viewer());
}

QD_EXPORT int qd_figure_vertex_count(void) {
    return quadrel_vertex_count(Viewer());
}

QD_EXPORT int qd_figure_edge_count(void) {
    return quadrel_edge_count(Viewer());
}

QD_EXPORT const char* qd_view_address(void) {
    return quadrel_view_address(Viewer());
}

QD_EXPORT const char* qd_view_command(void) {
    return quadrel_view_command(Viewer());
}

QD_EXPORT int qd_set_address_fields(const char* text) {
    return quadrel_set_address_fields(Viewer(), text);
}

QD_EXPORT int qd_open_view(const char* text) {
    return quadrel_open_view(Viewer(), text);
}

QD_EXPORT int qd_dialog_label_one_line(int control) {
    return quadrel_dialog_label_one_line(control);
}

QD_EXPORT double qd_dialog_fitting_unit(double unitX, int control, double unbrokenWidth) {
    return quadrel_dialog_fitting_unit(unitX, control, unbrokenWidth);
}

QD_EXPORT const int* qd_dialog_box(int control, double unitX, double unitY) {
    int* box = Web().rect;
    if (quadrel_dialog_box(control, unitX, unitY, box) == 0) {
        // A control without a box gives four zeros, not what an earlier call left in the shared
        // array.
        std::fill(box, box + 4, 0);
    }
    return box;
}

}  // extern "C"

QuadrelViewer* QdViewer() {
    return Viewer();
}

const CFigure* QdCurrentFigure() {
    const CViewerModel& model = QuadrelModelOf(Viewer());
    // The figure still belongs to the viewer's model, so the caller must not delete it; null when
    // there is no current figure.
    return model.HasCurrent() ? &model.Current() : nullptr;
}
