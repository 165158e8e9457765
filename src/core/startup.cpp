#include "startup.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "WindowHandling.h"
#include "platform/ProcessEnd.h"
#include "platform/Services.h"

#include <QApplication>
#include <QEvent>

#include <csignal>

void startSystem() {
    // Under a file-size limit the system signals a write past it, and that
    // signal ends the program by default: the save would be lost unseen. Ignored,
    // the write fails with an error and the save takes its error path.
    std::signal(SIGXFSZ, SIG_IGN);
    // A library may end the process with exit() while the system runs (Qt's
    // X11 plugin does when the display goes): it ends as the program's own
    // end does, and no static object is destroyed under a running system.
    static const bool guarded = (endProcessOnExit(), true);
    Q_UNUSED(guarded);
    readFontsAhead();
    WindowHandling::install();
    if (!services().beeper) installRealServices();
    registerAllScreens();
    if (Screen* intro = Screens::get(QStringLiteral("Intro"))) intro->showModeless();
}

void endSystem() {
    // Screens destroyed before now, then the rest, then whatever their
    // destruction left for later: all of it while events are still delivered,
    // the screens before the services that their destructors may still use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Screens::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services() = Services{};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int runSystem(QApplication& app) {
    // The program ends by "Exit program" (or the main menu's close), not when
    // the last window is hidden: a road often hides one screen before it
    // shows the next.
    app.setQuitOnLastWindowClosed(false);
    startSystem();
    const int code = app.exec();
    // What lives until the end goes while the application object still
    // exists: after it, Qt delivers no event and deletes no window of ours.
    endSystem();
    return code;
}

void runProgram(int argc, char** argv, const std::function<void()>& started) {
    int code = 0;
    {
        QApplication app(argc, argv);
        if (started) QMetaObject::invokeMethod(&app, started, Qt::QueuedConnection);
        code = runSystem(app);
    }
    // Everything of the system's own has gone with the run.
    endProcess(code);
}
