#include "core/startup.h"
#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    startSystem();
    const int code = app.exec();
    // What lives until the end goes while the application object still
    // exists: after it, Qt delivers no event and deletes no window of ours.
    endSystem();
    return code;
}
