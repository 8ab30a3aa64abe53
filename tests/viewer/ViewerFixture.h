#pragma once

// What the viewer's tests share: a shown main window of a fixed size, the menu by path, and the
// picture as it stands on the screen; FiguresFolder is its working directory.
#include <QDir>
#include <QImage>
#include <QStringList>
#include <memory>

#include "ScratchFolder.h"
#include "viewer/MyMainWnd.h"

class QAction;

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
