#include "viewer/MyApp.h"

#include <QDeadlineTimer>
#include <QIcon>
#include <QThread>
#include <QWindow>

#include "viewer/MyMainWnd.h"

namespace {

// How long the first paint waits for the window system to put the window on the screen.
constexpr int kExposeWaitMs = 2000;

// The id under which the package installs the icon and the desktop entry.
constexpr const char* kAppId = QUADREL_APP_ID;

}  // namespace

CMyApp::CMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kAppId)));
    setDesktopFileName(QString::fromLatin1(kAppId));
}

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
