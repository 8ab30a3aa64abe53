#include "viewer/MyApp.h"

#include <QIcon>
#include <QTimer>
#include <QWindow>

#include "viewer/MyMainWnd.h"

namespace {

// How long the first paint waits for the window system to put the window on the screen.
constexpr int kExposeWaitMs = 2000;

// The id under which the package installs the icon and the desktop entry.
constexpr const char* kAppId = QUADREL_APP_ID;

// Notes whether a widget has been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool Painted() const { return m_painted; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        m_painted = m_painted || event->type() == QEvent::Paint;
        return false;
    }

private:
    bool m_painted = false;
};

}  // namespace

CMyApp::CMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setDesktopFileName(QString::fromLatin1(kAppId));
}

CMyApp::~CMyApp() = default;

bool CMyApp::InitInstance() {
    m_mainWnd = new CMyMainWnd;
    // The panes carry the texts that the first paint writes into them, so that they are drawn
    // once with them rather than once before and once after.
    m_mainWnd->UpdateStatusTexts();
    const PaintWatch canvasPaint(m_mainWnd->Canvas());
    m_mainWnd->show();
    // The first paint happens before the loop, once the window system has shown the window: a
    // window not yet on the screen takes no paint. Qt paints the window as it comes up; the
    // client is painted here only when that has not happened.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(kExposeWaitMs);  // wakes the wait below at the latest
    while (!(m_mainWnd->windowHandle()->isExposed() && canvasPaint.Painted()) && limit.isActive()) {
        processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!canvasPaint.Painted()) {
        m_mainWnd->Canvas()->repaint();
    }
    // The window's icon, from the icon theme, follows the first picture as the loop starts:
    // looking it up reads the theme's whole index, a quarter of the work of starting.
    QTimer::singleShot(0, this,
                       [] { setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kAppId))); });
    return true;
}
