#pragma once

#include <QApplication>

class CMyMainWnd;

// The application: its start-up hook creates the main window, shows it and paints it once
// before the event loop, which ends with that window.
class CMyApp : public QApplication {
public:
    CMyApp(int& argc, char** argv);
    ~CMyApp() override;

    bool InitInstance();
    CMyMainWnd* MainWindow() const { return m_mainWnd; }

private:
    CMyMainWnd* m_mainWnd = nullptr;  // deletes itself when its window closes
};
