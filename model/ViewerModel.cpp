#include "model/ViewerModel.h"

#include "figure/FigureFiles.h"
#include "model/Controls.h"
#include "model/FigureChoices.h"
#include "model/KindChoice.h"
#include "model/resources/Menu102.h"

void MoveIntoView(CFigure& figure) {
    figure.Move(kStartUpMove[0], kStartUpMove[1], kStartUpMove[2], kStartUpMove[3]);
}

// The projection items are handled from their menu rows; these are the others with a handler.
const CViewerModel::CommandRoute CViewerModel::kCommandRoutes[] = {
    {kCmdHypercube, &CViewerModel::OnHypercube, CommandEffect::kNothing},
    {kCmdScenario, &CViewerModel::OnScenario, CommandEffect::kNothing},
    {kCmdExit, nullptr, CommandEffect::kExit},
    {kCmdWebPage, nullptr, CommandEffect::kOpenWebPage},
    {kCmdKeys, nullptr, CommandEffect::kShowKeys},
};

void CViewerModel::StartUp() {
    OnHypercube();
}

int CViewerModel::LoadCurrent(const char* vertexFile, const char* matrixFile) {
    m_current = kHypercubeSlot;
    ++m_loadCount;
    CFigure& figure = Current();
    figure.Clear();
    const int loaded = figure.LoadFigure(vertexFile, matrixFile);
    if (loaded != 0) {
        figure.m_lastAction = kActionLoadFailed;
        return loaded;
    }
    MoveIntoView(figure);
    return loaded;
}

int CViewerModel::LoadRead(const char* vertexFile, const char* matrixFile,
                           const FigureReading& reading) {
    m_reading = reading;
    m_loadNote = ReadingNote(reading);
    if (!reading.Read()) {
        if (HasCurrent()) {
            Current().m_lastAction = kActionLoadFailed;
        }
        return kLoadRefused;
    }
    const int loaded = LoadCurrent(vertexFile, matrixFile);
    m_shown = ChoiceOf(vertexFile, matrixFile);
    return loaded;
}

FigureReading CViewerModel::LastReading() const {
    if (m_reading) {
        return *m_reading;
    }
    const FigureFileNames& files = kFigureFiles[kHypercubeSlot];
    return ReadFigureFiles(ReadFigureBytes(files.vertexFile), ReadFigureBytes(files.matrixFile));
}

std::string CViewerModel::LoadNote() const {
    if (m_reading) {
        return m_loadNote;
    }
    return HasCurrent() ? CountsNote(Current().m_vertexCount, EdgeCount(Current())) : "";
}

CommandEffect CViewerModel::OnHypercube() {
    const FigureFileNames& files = kFigureFiles[kHypercubeSlot];
    m_shown = 0;
    m_reading.reset();
    // A failed load asks for no repaint: its text shows at the next paint.
    return LoadCurrent(files.vertexFile, files.matrixFile) == 0 ? CommandEffect::kRepaintWhole
                                                                : CommandEffect::kNothing;
}

CommandEffect CViewerModel::OnScenario() {
    ToggleScenario();
    return CommandEffect::kScenarioToggled;
}

const CViewerModel::CommandRoute* CViewerModel::FindRoute(int commandId) {
    for (const CommandRoute& route : kCommandRoutes) {
        if (route.commandId == commandId) {
            return &route;
        }
    }
    return nullptr;
}

bool CViewerModel::HasCommandHandler(int commandId) {
    const MenuRow* row = FindMenuRow(commandId);
    return FindRoute(commandId) != nullptr || (row != nullptr && row->IsProjection());
}

CommandEffect CViewerModel::FrontEndEffect(int commandId) {
    const CommandRoute* route = FindRoute(commandId);
    return route != nullptr && route->handler == nullptr ? route->effect : CommandEffect::kNothing;
}

CommandEffect CViewerModel::RunCommand(int commandId) {
    if (const CommandRoute* route = FindRoute(commandId)) {
        return route->handler != nullptr ? (this->*route->handler)() : route->effect;
    }
    const MenuRow* row = FindMenuRow(commandId);
    if (row == nullptr || !row->IsProjection() || !HasCurrent()) {
        return CommandEffect::kNothing;
    }
    SetPair(Current(), AfterItem(PairOf(Current()), *row));
    return CommandEffect::kRepaintWhole;
}

void CViewerModel::BeginStep() {
    m_drawnBox = DrawnBox(Current());
}

bool CViewerModel::PressKey(int virtualKey) {
    if (!HasCurrent()) {
        return false;
    }
    BeginStep();
    return ApplyKey(Current(), virtualKey);
}

void CViewerModel::ToggleScenario() {
    if (m_scenarioRunning) {
        m_scenarioRunning = false;
        return;
    }
    m_scenarioTick = 0;
    m_scenarioRunning = true;
}

bool CViewerModel::Tick() {
    if (!m_scenarioRunning || !HasCurrent()) {
        return false;
    }
    BeginStep();
    ScenarioStep(Current(), m_scenarioTick);
    return true;
}

namespace {

// A figure that a frame draws: one with vertices and a matrix.
bool IsDrawable(const CFigure& figure) {
    return figure.m_vertices != nullptr && figure.m_adjacency != nullptr;
}

}  // namespace

const FrameContents& CViewerModel::Frame() {
    m_frame.drawing.Clear();
    m_frame.texts = {};
    if (HasCurrent()) {
        CFigure& figure = Current();
        if (IsDrawable(figure)) {
            figure.CommitProjection(figure.Projected(figure.m_proj3DKind, figure.m_proj2DKind));
            figure.DrawEdges(m_frame.drawing, figure.m_proj2D);
        }
        m_frame.texts = StatusTexts();
    }
    ++m_frameCount;
    return m_frame;
}

PairFrame FigureUnder(const CFigure& figure, ProjectionPair kinds) {
    PairFrame frame{kinds, {}, {}};
    if (IsDrawable(figure)) {
        frame.projection = figure.Projected(kinds.proj3DKind, kinds.proj2DKind);
        figure.DrawEdges(frame.contents.drawing, frame.projection.proj2D.data());
    }
    return frame;
}

PairFrame CViewerModel::FrameWith(ProjectionPair asked) const {
    if (!HasCurrent()) {
        return PairFrame{AfterChoosing(kStartUpKinds, asked), {}, {}};
    }
    PairFrame frame = FigureUnder(Current(), AfterChoosing(PairOf(Current()), asked));
    frame.contents.texts = StatusTextsWith(frame.kinds);
    return frame;
}

StatusTextRow CViewerModel::StatusTexts() const {
    return HasCurrent() ? StatusTextsWith(PairOf(Current())) : StatusTextRow{};
}

StatusTextRow CViewerModel::StatusTextsWith(ProjectionPair kinds) const {
    StatusTextRow texts = StatusTextsOf(m_current, Current(), kinds);
    texts[0] = FigurePaneText(Text(ShownNameOf(m_shown)));
    return texts;
}

// The box as last drawn and the box of the new state, each widened by the margin: a step that
// moves the picture further than the margin still repaints all of the old and the new picture.
PixelRect CViewerModel::RepaintRect(int width, int height) const {
    if (!HasCurrent()) {
        return {0, 0, 0, 0};
    }
    return ::RepaintRect(m_drawnBox, NextBox(Current()), kRepaintMargin, width, height);
}
