#include "viewer/MyApp.h"

#include "viewer/MyMainWnd.h"

CMyApp::CMyApp(int& argc, char** argv) : QApplication(argc, argv) {}

CMyApp::~CMyApp() = default;

bool CMyApp::InitInstance() {
    m_mainWnd = new CMyMainWnd;
    m_mainWnd->show();
    m_mainWnd->Canvas()->repaint();
    return true;
}
