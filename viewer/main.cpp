/*
 * Runs the start-up hook, then the event loop, whose result becomes the exit code.
 */
#include "viewer/MyApp.h"

int main(int argc, char** argv) {
    CMyApp app(argc, argv);
    if (!app.InitInstance()) {
        return 1;
    }
    return app.exec();
}
