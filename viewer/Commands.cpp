// The menu commands: load the hypercube, choose the projections, end the program.
#include <QWidget>

#include "figure/FigureFiles.h"
#include "viewer/MyMainWnd.h"
#include "viewer/resources/Menu102.h"

namespace {

constexpr int kHypercubeSlot = 1;
// The loaded hypercube is moved by this much so that it stands inside the window.
constexpr double kIntoViewX = 150;
constexpr double kIntoViewY = 50;

}  // namespace

void CMyMainWnd::OnHypercube(int) {
    m_current = kHypercubeSlot;
    CFigure& figure = m_figures[m_current];
    figure.Clear();
    const FigureFileNames& files = kFigureFiles[m_current];
    if (figure.LoadFigure(files.vertexFile, files.matrixFile) != 0) {
        figure.m_lastAction = kActionLoadFailed;
        return;
    }
    figure.Move(kIntoViewX, kIntoViewY, 0, 0);
    Canvas()->update();
}

void CMyMainWnd::OnProjection(int commandId) {
    for (const ProjectionCommand& command : ProjectionCommands()) {
        if (command.commandId == commandId) {
            CFigure& figure = m_figures[m_current];
            int& kind =
                command.stage == ProjectionStage::k2D ? figure.m_proj2DKind : figure.m_proj3DKind;
            kind = command.kindCode;
            Canvas()->update();
            return;
        }
    }
}

void CMyMainWnd::OnExit(int) {
    close();
}
