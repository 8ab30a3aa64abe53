#include "web/QuadrelWeb.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "model/Controls.h"
#include "model/ViewerModel.h"
#include "model/resources/Dialog103.h"
#include "model/resources/Menu102.h"
#include "projection/LineRecorder.h"
#include "projection/RasterSurface.h"
#include "web/PageTables.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/em_macros.h>
#define QD_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define QD_EXPORT
#endif

namespace {

constexpr int kCanvasWidth = kPagePictureWidth;
constexpr int kCanvasHeight = kPagePictureHeight;
constexpr std::uint32_t kWhite = 0xffffffffu;

// The page's picture, as the window's canvas keeps it: the pixels of the last frame (RGBA), the
// area marked for repaint since (the union of the steps' repaint rectangles, as the toolkit
// merges the window's requests) and the area that the last frame asks the page to show.
struct WebPicture {
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(std::size_t{kCanvasWidth} * kCanvasHeight, kWhite);
    LitBox lit{0, 0, 0, 0};
    PixelRect marked{0, 0, 0, 0};
    PixelRect shown{0, 0, 0, 0};

    void Mark(const PixelRect& r) {
        if (r.IsEmpty()) {
            return;
        }
        marked =
            marked.IsEmpty()
                ? r
                : PixelRect{std::min(marked.left, r.left), std::min(marked.top, r.top),
                            std::max(marked.right, r.right), std::max(marked.bottom, r.bottom)};
    }
    void MarkWhole() { Mark({0, 0, kCanvasWidth, kCanvasHeight}); }

    // The frame's lines onto a white picture; what the page shows of it is the marked area.
    void Draw(const LineRecorder& drawing) {
        RasterSurface::Fill(pixels.data(), kCanvasWidth, lit, kWhite);
        RasterSurface surface(pixels.data(), kCanvasWidth, kCanvasHeight, kCanvasWidth,
                              PixelOrder::kRgbaBytes);
        drawing.Replay(surface);
        lit = surface.Lit();
        shown = marked;
        marked = {0, 0, 0, 0};
    }
};

// The window's model, and what its last paint drew and showed in the status bar.
struct WebViewer {
    CViewerModel model;
    std::vector<int> segments;  // x1, y1, x2, y2 of each line, in drawing order
    StatusTextRow status;
    WebPicture picture;
};

WebViewer& Viewer() {
    static WebViewer viewer;
    return viewer;
}

CViewerModel& Model() {
    return Viewer().model;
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
    CViewerModel& model = Model();
    model.StartUp();
    Viewer().picture.MarkWhole();
    return model.Current().m_lastAction == kActionLoadFailed ? 1 : 0;
}

QD_EXPORT int qd_key(int virtualKey) {
    WebViewer& viewer = Viewer();
    const bool taken = viewer.model.PressKey(virtualKey);
    viewer.picture.Mark(viewer.model.RepaintRect(kCanvasWidth, kCanvasHeight));
    return taken ? 1 : 0;
}

QD_EXPORT int qd_key_at(const char* code, int numLock) {
    return qd_key(VirtualKeyOfPlace(code, numLock != 0));
}

QD_EXPORT int qd_command(int commandId) {
    const CommandEffect effect = Model().RunCommand(commandId);
    if (effect == CommandEffect::kRepaintWhole) {
        Viewer().picture.MarkWhole();
    }
    return CodeOf(effect);
}

QD_EXPORT int qd_command_effect(int commandId) {
    return CodeOf(CViewerModel::FrontEndEffect(commandId));
}

QD_EXPORT int qd_click(void) {
    CViewerModel& model = Model();
    model.ToggleScenario();
    return model.ScenarioRunning() ? 1 : 0;
}

QD_EXPORT int qd_tick(void) {
    WebViewer& viewer = Viewer();
    if (!viewer.model.Tick()) {
        return 0;
    }
    viewer.picture.Mark(viewer.model.RepaintRect(kCanvasWidth, kCanvasHeight));
    return 1;
}

QD_EXPORT int qd_ticks(void) {
    return Model().ScenarioTicks();
}

QD_EXPORT int qd_running(void) {
    return Model().ScenarioRunning() ? 1 : 0;
}

QD_EXPORT const int* qd_repaint_rect(int width, int height) {
    static int rect[4];
    const PixelRect r = Model().RepaintRect(width, height);
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.right;
    rect[3] = r.bottom;
    return rect;
}

QD_EXPORT int qd_paint(void) {
    WebViewer& viewer = Viewer();
    const FrameContents& frame = viewer.model.Frame();
    viewer.segments.clear();
    for (const PixelLine& line : frame.drawing.Lines()) {
        viewer.segments.insert(viewer.segments.end(), {line.x1, line.y1, line.x2, line.y2});
    }
    viewer.status = frame.texts;
    viewer.picture.Draw(frame.drawing);
    return static_cast<int>(viewer.segments.size() / 4);
}

QD_EXPORT int qd_frame_pending(void) {
    return Viewer().picture.marked.IsEmpty() ? 0 : 1;
}

QD_EXPORT const int* qd_frame_rect(void) {
    static int rect[4];
    const PixelRect& r = Viewer().picture.shown;
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.right;
    rect[3] = r.bottom;
    return rect;
}

QD_EXPORT const unsigned char* qd_pixels(void) {
    return reinterpret_cast<const unsigned char*>(Viewer().picture.pixels.data());
}

QD_EXPORT const int* qd_segments(void) {
    return Viewer().segments.data();
}

QD_EXPORT const char* qd_status(int pane) {
    const StatusTextRow& status = Viewer().status;
    return pane >= 0 && pane < kStatusTextCount ? status[pane].c_str() : "";
}

QD_EXPORT int qd_proj3d(void) {
    const CViewerModel& model = Model();
    return model.HasCurrent() ? model.Current().m_proj3DKind : 0;
}

QD_EXPORT int qd_proj2d(void) {
    const CViewerModel& model = Model();
    return model.HasCurrent() ? model.Current().m_proj2DKind : 0;
}

QD_EXPORT int qd_load(const char* vertexPath, const char* matrixPath) {
    Viewer().picture.MarkWhole();  // the new figure, or the failure in the status texts
    return Model().LoadCurrent(vertexPath, matrixPath);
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
    return entry != nullptr &&
                   (entry->commandId == 0 || CViewerModel::HasCommandHandler(entry->commandId))
               ? 1
               : 0;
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
    const CViewerModel& model = Model();
    return model.HasCurrent() ? &model.Current() : nullptr;
}
