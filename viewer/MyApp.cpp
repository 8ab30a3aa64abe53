#include "viewer/MyApp.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

#include "viewer/MyMainWnd.h"

namespace {

// How long the first paint waits for the window system to put the window on the screen.
constexpr int kExposeWaitMs = 2000;

}  // namespace

CMyApp::CMyApp(int& argc, char** argv) : QApplication(argc, argv) {}

CMyApp::~CMyApp() = default;

bool CMyApp::InitInstance() {
    m_mainWnd = new CMyMainWnd;
    m_mainWnd->show();
    // The first paint happens before the loop, once the window system has shown the window:
    // a window not yet on the screen takes no paint.
    const QDeadlineTimer deadline(kExposeWaitMs);
    while (!m_mainWnd->windowHandle()->isExposed() && !deadline.hasExpired()) {
        processEvents();
        QThread::msleep(1);
    }
    m_mainWnd->Canvas()->repaint();
    return true;
}
