#pragma once

// What the viewer's tests share: a working directory with (or without) figure files, a shown
// main window of a fixed size, the menu by path, and the picture as it stands on the screen.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "viewer/MyMainWnd.h"

class QAction;

// A temporary working directory for the window; the previous one comes back on destruction.
class WorkingDir {
public:
    enum class Figures { kShipped, kNone };
    explicit WorkingDir(Figures figures = Figures::kShipped);
    // The hypercube's two files replaced by these contents.
    WorkingDir(const QByteArray& vertexFile, const QByteArray& matrixFile);
    ~WorkingDir();
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A main window, shown and exposed, whose client area (the canvas) is `clientSize`.
std::unique_ptr<CMyMainWnd> OpenWindow(QSize clientSize = QSize(640, 480));
// The menu item at a path of texts from the menu bar, or null.
QAction* MenuItem(CMyMainWnd& window, const QStringList& path);
void Choose(CMyMainWnd& window, const QStringList& path);
// The canvas's pixels as the window shows them (its backing store, not a fresh paint).
QImage ShownCanvas(CMyMainWnd& window);
// Saves an image beside the test's output as NAME.png and returns its path.
QString SaveForInspection(const QImage& image, const QString& name);
// Fails the test when the images differ, saving both beside the test's output as NAME.png and
// NAME-expected.png.
void CompareImages(const QImage& actual, const QImage& expected, const QString& name);
// Text of a figure file with these vertices (x y z q w a line) and an adjacency matrix.
QByteArray VertexFile(const std::vector<std::vector<int>>& vertices);
QByteArray MatrixFile(const std::vector<std::vector<int>>& rows);
