#include "web/QuadrelWeb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "figure/FigureForm.h"
#include "model/Controls.h"
#include "model/FigureReading.h"
#include "model/FrontEnd.h"
#include "model/StatusTexts.h"
#include "model/VertexNumbers.h"
#include "model/ViewAddress.h"
#include "model/ViewerModel.h"
#include "model/resources/Dialog103.h"
#include "model/resources/Menu102.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"
#include "projection/RasterSurface.h"
#include "projection/ScaledPicture.h"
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
constexpr std::uint32_t kWhite = PackPixel(PixelOrder::kRgbaBytes, kPaper);

// The page's picture, as the window's canvas keeps it: the pixels of the last frame (RGBA), the
// area marked for repaint since (the union of the steps' repaint rectangles, as the toolkit
// merges the window's requests) and the area that the last frame asks the page to show.
struct WebPicture {
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(std::size_t{kCanvasWidth} * kCanvasHeight, kWhite);
    LitBox lit{0, 0, 0, 0};
    PixelRect marked{0, 0, 0, 0};
    PixelRect shown{0, 0, 0, 0};
    // The picture shown on a canvas of other device pixels by the scaled rule (RGBA), and the
    // pixels of the picture changed since it was last shown there.
    std::vector<std::uint32_t> scaled;
    int scaledWidth = 0;
    int scaledHeight = 0;
    LitBox unscaled{0, 0, kCanvasWidth, kCanvasHeight};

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
        Unscaled(lit);
        RasterSurface surface(pixels.data(), kCanvasWidth, kCanvasHeight, kCanvasWidth,
                              PixelOrder::kRgbaBytes);
        drawing.Replay(surface);
        lit = surface.Lit();
        Unscaled(lit);
        shown = marked;
        marked = {0, 0, 0, 0};
    }

    void Unscaled(const LitBox& box) {
        if (box.IsEmpty()) {
            return;
        }
        unscaled = unscaled.IsEmpty()
                       ? box
                       : LitBox{std::min(unscaled.left, box.left), std::min(unscaled.top, box.top),
                                std::max(unscaled.right, box.right),
                                std::max(unscaled.bottom, box.bottom)};
    }

    // Brings the scaled pixels to the picture, for a canvas of width x height device pixels;
    // the device pixels of the area the last frame asks the page to show.
    LitBox Scale(int width, int height) {
        if (width != scaledWidth || height != scaledHeight) {
            scaledWidth = std::max(width, 0);
            scaledHeight = std::max(height, 0);
            scaled.assign(std::size_t(scaledWidth) * scaledHeight, kWhite);
            unscaled = {0, 0, kCanvasWidth, kCanvasHeight};
        }
        const ScaledPicture scale(kCanvasWidth, kCanvasHeight, scaledWidth, scaledHeight);
        scale.Show(pixels.data(), kCanvasWidth, scaled.data(), scaledWidth, unscaled, kWhite);
        unscaled = {0, 0, 0, 0};
        return scale.DeviceBox({shown.left, shown.top, shown.right, shown.bottom});
    }

    // The device pixels that the last frame's lit pixels touch on the scaled canvas.
    LitBox ScaledLit() const {
        return ScaledPicture(kCanvasWidth, kCanvasHeight, scaledWidth, scaledHeight).DeviceBox(lit);
    }
};

// The figure shown when it is none of the chooser's: a student's own pair of files.
constexpr int kOwnFiles = -1;

// The window's model, and what its last paint drew and showed in the status bar; which figure
// the page shows and what it says of the last pair of files it was given.
struct WebViewer {
    CViewerModel model;
    std::vector<int> segments;  // x1, y1, x2, y2 of each line, in drawing order
    StatusTextRow status;
    WebPicture picture;
    int shownChoice = 0;  // the chooser's row of the figure shown, or kOwnFiles
    std::string loadNote;
    std::string readingJson = ReadingJson(FigureReading{});
    std::string numbersJson;
    ViewLog log;               // the events since the figure shown was loaded
    std::string addressExtra;  // the fields of other programs in the address last opened
    std::string text;          // the last address or command given to the page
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

// What the page's exercises ask of the core, beside the viewer and never changing it: the
// current figure drawn with another pair, and a figure of their own that keys step.
struct Exercises {
    std::vector<int> pairSegments;  // x1, y1, x2, y2 of each line
    CViewerModel scratch;
    double point[5] = {};
    int pixel[2] = {};
};

Exercises& Lab() {
    static Exercises lab;
    return lab;
}

void Flatten(const std::vector<PixelLine>& lines, std::vector<int>& segments) {
    segments.clear();
    for (const PixelLine& line : lines) {
        segments.insert(segments.end(), {line.x1, line.y1, line.x2, line.y2});
    }
}

const double* Coordinates(const Point4D& p) {
    double* out = Lab().point;
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
    out[3] = p.q;
    out[4] = p.w;
    return out;
}

// The kind of `code` of stage 3 (4D to 3D) or 2 (3D to 2D), or null.
const ProjectionKind* KindOf(int stage, int code) {
    return stage == 3   ? FindKind(Proj3DKinds(), code)
           : stage == 2 ? FindKind(Proj2DKinds(), code)
                        : nullptr;
}

// The edges of a figure: pairs of different vertices with a 1 between them either way.
int EdgeCount(const CFigure& figure) {
    if (figure.m_adjacency == nullptr) {
        return 0;
    }
    int edges = 0;
    for (int i = 0; i < figure.m_vertexCount; ++i) {
        for (int j = i + 1; j < figure.m_vertexCount; ++j) {
            edges += figure.m_adjacency[i][j] != 0 || figure.m_adjacency[j][i] != 0 ? 1 : 0;
        }
    }
    return edges;
}

std::string ReadNote(const CFigure& figure) {
    return CountsNote(figure.m_vertexCount, EdgeCount(figure));
}

// The chooser's row whose files these are, or kOwnFiles.
int ChoiceOf(const char* vertexPath, const char* matrixPath) {
    const std::span<const FigureChoice> choices = FigureChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (FigurePath(choices[i].vertexFile) == FigurePath(vertexPath) &&
            FigurePath(choices[i].matrixFile) == FigurePath(matrixPath)) {
            return static_cast<int>(i);
        }
    }
    return kOwnFiles;
}

const char* ShownName(int choice) {
    const FigureChoice* row = RowAt(FigureChoices(), choice);
    return Text(row != nullptr ? row->shownName : kOwnFilesName);
}

// The hypercube as the start-up scene and the menu's "гиперкуб" load it.
void ShowHypercube(WebViewer& viewer) {
    viewer.shownChoice = 0;
    viewer.log.Clear();
    viewer.loadNote = ReadNote(viewer.model.Current());
    const FigureChoice& hypercube = FigureChoices()[0];
    viewer.readingJson = ReadingJson(ReadFigureFiles(ReadFigureBytes(hypercube.vertexFile),
                                                     ReadFigureBytes(hypercube.matrixFile)));
}

// A picked file as the page hands it on: what it could read of it (see qd_load_own).
FigureBytes PickedBytes(const char* path, int picked) {
    FigureBytes bytes = ReadFigureBytes(path);
    if (picked == kPickedNone) {
        return FigureBytes{};
    }
    if (picked == kPickedFailed) {
        return FigureBytes{FigureBytes::State::kReadFailed, {}, false};
    }
    bytes.longer = bytes.longer || picked == kPickedLonger;
    return bytes;
}

// The pair read, and loaded into the current slot when it gives a figure; the figure shown
// stays otherwise, marked as a failed load.
int LoadRead(const char* vertexPath, const char* matrixPath, const FigureReading& reading) {
    WebViewer& viewer = Viewer();
    viewer.picture.MarkWhole();  // the new figure, or the failure in the status texts
    viewer.readingJson = ReadingJson(reading);
    viewer.loadNote = ReadingNote(reading);
    if (!reading.Read()) {
        viewer.model.Current().m_lastAction = kActionLoadFailed;
        return kLoadRefused;
    }
    const int loaded = viewer.model.LoadCurrent(vertexPath, matrixPath);
    viewer.shownChoice = ChoiceOf(vertexPath, matrixPath);
    viewer.log.Clear();
    return loaded;
}

}  // namespace

namespace {

ViewAddress CurrentView(const WebViewer& viewer) {
    const bool own = viewer.shownChoice == kOwnFiles;
    return ViewAddress{own ? -1 : viewer.shownChoice, qd_proj3d(), qd_proj2d(), viewer.log.Events(),
                       viewer.addressExtra};
}

// The scenario stopped, so that the next click starts its schedule from the beginning.
void StopScenario(CViewerModel& model) {
    if (model.ScenarioRunning()) {
        model.ToggleScenario();
    }
}

// The events of an address, each through the same call as the page's; the last frame is left
// for the page's own paint. A scenario still running at the end is stopped: an address is a
// still view.
void Replay(WebViewer& viewer, const std::vector<ViewEvent>& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ViewEvent& event = events[i];
        switch (event.kind) {
            case ViewEvent::Kind::kKey:
                qd_key(event.virtualKey);
                break;
            case ViewEvent::Kind::kTick:
                qd_tick();
                break;
            case ViewEvent::Kind::kScenarioStart:
                StopScenario(viewer.model);
                qd_click();
                break;
            case ViewEvent::Kind::kFrame:
                if (i + 1 < events.size()) {
                    qd_paint();
                }
                break;
        }
    }
    StopScenario(viewer.model);
}

// Two boxes, left, top, right and bottom each, into box[8]: the area a frame asks the page to
// show, then the bounding box of the pixels the frame lit.
void WriteBoxes(const LitBox& area, const LitBox& lit, int (&box)[8]) {
    const int values[8] = {area.left, area.top, area.right, area.bottom,
                           lit.left,  lit.top,  lit.right,  lit.bottom};
    std::copy(std::begin(values), std::end(values), std::begin(box));
}

}  // namespace

extern "C" {

QD_EXPORT int qd_start(void) {
    WebViewer& viewer = Viewer();
    viewer.model.StartUp();
    ShowHypercube(viewer);
    viewer.picture.MarkWhole();
    return viewer.model.Current().m_lastAction == kActionLoadFailed ? 1 : 0;
}

QD_EXPORT int qd_key(int virtualKey) {
    WebViewer& viewer = Viewer();
    const bool taken = viewer.model.PressKey(virtualKey);
    viewer.picture.Mark(viewer.model.RepaintRect(kCanvasWidth, kCanvasHeight));
    if (taken) {
        viewer.log.Add({ViewEvent::Kind::kKey, virtualKey});
    }
    return taken ? 1 : 0;
}

QD_EXPORT int qd_key_at(const char* code, int numLock) {
    return qd_key(qd_virtual_key_at(code, numLock));
}

QD_EXPORT int qd_virtual_key_at(const char* code, int numLock) {
    return VirtualKeyOfPlace(code, numLock != 0);
}

QD_EXPORT int qd_command(int commandId) {
    WebViewer& viewer = Viewer();
    const CommandEffect effect = viewer.model.RunCommand(commandId);
    if (effect == CommandEffect::kRepaintWhole) {
        viewer.picture.MarkWhole();
    }
    if (commandId == kCmdHypercube) {
        ShowHypercube(viewer);
    }
    if (effect == CommandEffect::kScenarioToggled && viewer.model.ScenarioRunning()) {
        viewer.log.Add({ViewEvent::Kind::kScenarioStart});
    }
    return CodeOf(effect);
}

QD_EXPORT int qd_command_effect(int commandId) {
    return CodeOf(CViewerModel::FrontEndEffect(commandId));
}

QD_EXPORT int qd_click(void) {
    WebViewer& viewer = Viewer();
    viewer.model.ToggleScenario();
    if (viewer.model.ScenarioRunning()) {
        viewer.log.Add({ViewEvent::Kind::kScenarioStart});
    }
    return viewer.model.ScenarioRunning() ? 1 : 0;
}

QD_EXPORT int qd_tick(void) {
    WebViewer& viewer = Viewer();
    if (!viewer.model.Tick()) {
        return 0;
    }
    viewer.picture.Mark(viewer.model.RepaintRect(kCanvasWidth, kCanvasHeight));
    viewer.log.Add({ViewEvent::Kind::kTick});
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
    viewer.status[0] = FigurePaneText(ShownName(viewer.shownChoice));
    viewer.picture.Draw(frame.drawing);
    viewer.log.Add({ViewEvent::Kind::kFrame});
    return static_cast<int>(viewer.segments.size() / 4);
}

QD_EXPORT int qd_frame_pending(void) {
    return Viewer().picture.marked.IsEmpty() ? 0 : 1;
}

QD_EXPORT const int* qd_frame_rect(void) {
    static int box[8];
    const WebPicture& picture = Viewer().picture;
    const PixelRect& r = picture.shown;
    WriteBoxes({r.left, r.top, r.right, r.bottom}, picture.lit, box);
    return box;
}

QD_EXPORT const int* qd_scaled_frame(int width, int height) {
    static int box[8];
    WebPicture& picture = Viewer().picture;
    const LitBox area = picture.Scale(width, height);
    WriteBoxes(area, picture.ScaledLit(), box);
    return box;
}

QD_EXPORT const unsigned char* qd_scaled_pixels(void) {
    return reinterpret_cast<const unsigned char*>(Viewer().picture.scaled.data());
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
    return LoadRead(vertexPath, matrixPath,
                    ReadFigureFiles(ReadFigureBytes(vertexPath), ReadFigureBytes(matrixPath)));
}

QD_EXPORT int qd_load_own(const char* vertexPath, const char* matrixPath, int vertexPicked,
                          int matrixPicked) {
    return LoadRead(vertexPath, matrixPath,
                    ReadFigureFiles(PickedBytes(vertexPath, vertexPicked),
                                    PickedBytes(matrixPath, matrixPicked)));
}

QD_EXPORT const char* qd_reading(void) {
    return Viewer().readingJson.c_str();
}

QD_EXPORT const char* qd_vertices(void) {
    const CViewerModel& model = Model();
    std::string& json = Viewer().numbersJson;
    json = model.HasCurrent() ? VertexNumbersJson(VertexNumbersOf(model.Current())) : "[]";
    return json.c_str();
}

QD_EXPORT const char* qd_load_note(void) {
    return Viewer().loadNote.c_str();
}

QD_EXPORT int qd_figure_shown(void) {
    return Viewer().shownChoice;
}

QD_EXPORT const char* qd_figure_name(void) {
    return ShownName(Viewer().shownChoice);
}

QD_EXPORT int qd_figure_vertex_count(void) {
    const CViewerModel& model = Model();
    return model.HasCurrent() ? model.Current().m_vertexCount : 0;
}

QD_EXPORT int qd_figure_edge_count(void) {
    const CViewerModel& model = Model();
    return model.HasCurrent() ? EdgeCount(model.Current()) : 0;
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
    return entry != nullptr ? Text(entry->text) : "";
}

QD_EXPORT int qd_menu_id(int row) {
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr ? entry->commandId : 0;
}

QD_EXPORT int qd_menu_enabled(int row) {
    // A submenu entry stays enabled; a command item is greyed when no handler serves its id.
    const MenuRow* entry = RowAt(Menu102(), row);
    return entry != nullptr && !MenuRowGreyed(*entry, true) ? 1 : 0;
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

QD_EXPORT const char* qd_key_label(int row) {
    static std::string label;
    const KeyAction* key = RowAt(KeyTable(), row);
    label = key != nullptr ? KeyLabel(key->name) : "";
    return label.c_str();
}

QD_EXPORT const char* qd_key_cap(int row) {
    static std::string cap;
    const KeyAction* key = RowAt(KeyTable(), row);
    cap = key != nullptr ? KeyCap(key->name) : "";
    return cap.c_str();
}

QD_EXPORT const char* qd_help_caption(void) {
    return Text(Dialog103().caption);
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
    return entry != nullptr ? Text(entry->text) : "";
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
    return choice != nullptr ? Text(choice->label) : "";
}

QD_EXPORT const char* qd_figure_vertices(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? choice->vertexFile : "";
}

QD_EXPORT const char* qd_figure_matrix(int row) {
    const FigureChoice* choice = RowAt(FigureChoices(), row);
    return choice != nullptr ? choice->matrixFile : "";
}

// The current figure drawn with the pair (proj3d, proj2d), the viewer's figure and its picture
// untouched; returns the number of lines, their ends in qd_pair_segments.
QD_EXPORT int qd_pair_paint(int proj3d, int proj2d) {
    const CViewerModel& model = Model();
    std::vector<int>& segments = Lab().pairSegments;
    segments.clear();
    if (!model.HasCurrent() || model.Current().m_adjacency == nullptr) {
        return 0;
    }
    const CFigure& figure = model.Current();
    const Projection projection = figure.Projected(proj3d, proj2d);
    LineRecorder recorder;
    figure.DrawEdges(recorder, projection.proj2D.data());
    Flatten(recorder.Lines(), segments);
    return static_cast<int>(segments.size() / 4);
}

QD_EXPORT const int* qd_pair_segments(void) {
    return Lab().pairSegments.data();
}

// A figure of the exercises' own: the hypercube as the window starts it, then keys.
QD_EXPORT int qd_scratch_start(void) {
    CViewerModel& scratch = Lab().scratch;
    scratch.StartUp();
    return scratch.Current().m_lastAction == kActionLoadFailed ? 1 : 0;
}

QD_EXPORT int qd_scratch_key(int virtualKey) {
    CViewerModel& scratch = Lab().scratch;
    return scratch.HasCurrent() && ApplyKey(scratch.Current(), virtualKey) ? 1 : 0;
}

// x, y, z, q, w of the scratch figure's vertex k, or of its centre for k = -1.
QD_EXPORT const double* qd_scratch_point(int k) {
    const CViewerModel& scratch = Lab().scratch;
    if (!scratch.HasCurrent()) {
        return Coordinates(Point4D{0, 0, 0, 0, 0});
    }
    const CFigure& figure = scratch.Current();
    const bool vertex = k >= 0 && k < figure.m_vertexCount;
    return Coordinates(vertex ? figure.m_vertices[k] : figure.m_center);
}

// The pixel of the scratch figure's vertex k drawn with the pair (proj3d, proj2d).
QD_EXPORT const int* qd_scratch_pixel(int k, int proj3d, int proj2d) {
    const CViewerModel& scratch = Lab().scratch;
    int* out = Lab().pixel;
    out[0] = out[1] = 0;
    if (!scratch.HasCurrent()) {
        return out;
    }
    const CFigure& figure = scratch.Current();
    if (k >= 0 && k < figure.m_vertexCount) {
        const Projection projection = figure.Projected(proj3d, proj2d);
        const PixelPoint pixel = VertexPixel(projection.proj2D[k], figure.m_center);
        out[0] = pixel.x;
        out[1] = pixel.y;
    }
    return out;
}

// Argument `index` of the kind `code` of stage 3 or 2 (NaN for none).
QD_EXPORT double qd_kind_arg(int stage, int code, int index) {
    const ProjectionKind* kind = KindOf(stage, code);
    return kind != nullptr && index >= 0 && index < 4 ? kind->args[index] : NAN;
}

// The length of the image of the unit vector along `axis` (0 x .. 3 q) under the kind `code` of
// stage 3 or 2, by the kind's own formula.
QD_EXPORT double qd_axis_length(int stage, int code, int axis) {
    const ProjectionKind* kind = KindOf(stage, code);
    if (kind == nullptr || axis < 0 || axis > 3) {
        return NAN;
    }
    Point4D unit{0, 0, 0, 0, 1};
    double* const coordinates[] = {&unit.x, &unit.y, &unit.z, &unit.q};
    *coordinates[axis] = 1;
    Point4D image{0, 0, 0, 0, 1};
    kind->project(ProjectionArrays{&unit, &image, 1}, kind->args);
    const double z = stage == 3 ? image.z : 0;
    return std::sqrt(image.x * image.x + image.y * image.y + z * z);
}

// The view shown as an address text (model/ViewAddress.h); empty when no address can carry it.
QD_EXPORT const char* qd_view_address(void) {
    WebViewer& viewer = Viewer();
    viewer.text = viewer.log.Overflowed() ? std::string() : FormatViewAddress(CurrentView(viewer));
    return viewer.text.c_str();
}

// quadrel-render's arguments for the view shown, as a JSON array of strings; [] when it cannot
// play it.
QD_EXPORT const char* qd_view_command(void) {
    WebViewer& viewer = Viewer();
    const FigureChoice* row = RowAt(FigureChoices(), viewer.shownChoice);
    const bool other = row != nullptr && viewer.shownChoice != 0;
    const RenderFiles files{other ? row->vertexFile : nullptr, other ? row->matrixFile : nullptr};
    const std::vector<std::string> arguments = viewer.log.Overflowed()
                                                   ? std::vector<std::string>{}
                                                   : RenderArguments(CurrentView(viewer), files);
    std::string json(1, '[');
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        json.append(i ? ",\"" : "\"");
        for (const char c : arguments[i]) {
            json.append(c == '"' || c == '\\' ? "\\" : "").push_back(c);
        }
        json.push_back('"');
    }
    json.push_back(']');
    viewer.text = std::move(json);
    return viewer.text.c_str();
}

// The fields of other programs (a task's code) that the address carries after the view's own;
// 1 when taken, 0 (and the fields as they were) for a text that ExtraFields refuses.
QD_EXPORT int qd_set_address_fields(const char* text) {
    const std::optional<std::string> fields = ExtraFields(text != nullptr ? text : "");
    if (!fields) {
        return 0;
    }
    Viewer().addressExtra = *fields;
    return 1;
}

// Opens the view of an address text, right after qd_start and before the first paint: the
// figure loaded, both kinds selected and every event replayed, each frame made where it was
// made, but the last, which the page makes as it shows the picture. What the address cannot
// carry or breaks leaves the start-up view: the fault (kViewOpened 0, else AddressFault's code).
QD_EXPORT int qd_open_view(const char* text) {
    WebViewer& viewer = Viewer();
    ViewAddress view;
    const AddressFault fault = ParseViewAddress(text != nullptr ? text : "",
                                                static_cast<int>(FigureChoices().size()), view);
    if (fault != AddressFault::kNone) {
        return static_cast<int>(fault);
    }
    if (view.figure != 0) {
        const FigureChoice& row = FigureChoices()[static_cast<std::size_t>(view.figure)];
        if (qd_load(row.vertexFile, row.matrixFile) != 0) {
            return static_cast<int>(AddressFault::kMalformed);
        }
    }
    viewer.model.Current().m_proj3DKind = view.proj3d;
    viewer.model.Current().m_proj2DKind = view.proj2d;
    viewer.addressExtra = view.extra;
    Replay(viewer, view.events);
    viewer.picture.MarkWhole();
    return static_cast<int>(AddressFault::kNone);
}

}  // extern "C"

const CFigure* QdCurrentFigure() {
    const CViewerModel& model = Model();
    return model.HasCurrent() ? &model.Current() : nullptr;
}
