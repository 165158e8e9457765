#include "startup.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "WindowHandling.h"
#include "platform/ProcessEnd.h"
#include "platform/Services.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QThreadPool>

#include <atomic>
#include <csignal>
#include <future>
#include <memory>

namespace {
// An exit() from anywhere ends the process before the static objects made
// so far go (see endProcessOnExit): once the system has started, and once
// the fonts are read, as both make static objects of Qt's that a thread of
// the program's may still use.
void guardExit(std::atomic<bool>& done) {
    if (!done.exchange(true)) endProcessOnExit();
}

// A write the system cannot complete takes its own error road, and never
// ends the program by a signal. Under a file-size limit a write past it
// signals SIGXFSZ: the save would be lost unseen; ignored, the write fails
// and the save takes its error path. A write to a connection closed at the
// other end signals SIGPIPE: the display's connection, say, whose loss Qt
// reports and ends by its own road.
void ignoreWriteSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

// The font list is read on a worker while the first screen is built, which
// would otherwise wait for it. It belongs to the application object: the
// system ends only once it is read.
std::future<void>& fontsRead() {
    static auto* const read = new std::future<void>;
    return *read;
}

void readFonts() {
    auto done = std::make_shared<std::promise<void>>();
    fontsRead() = done->get_future();
    QThreadPool::globalInstance()->start([done] {
        QFontDatabase::families();
        static std::atomic<bool> guarded{false};
        guardExit(guarded);
        done->set_value();
    });
}
}   // namespace

void startSystem() {
    ignoreWriteSignals();
    readFonts();
    WindowHandling::install();
    if (!services().beeper) installRealServices();
    registerAllScreens();
    if (Screen* intro = Screens::get(QStringLiteral("Intro"))) intro->showModeless();
    // A library may end the process with exit() while the system runs (Qt's
    // X11 plugin does when the display goes): it ends as the program's own
    // end does, and no static object is destroyed under a running system.
    static std::atomic<bool> guarded{false};
    guardExit(guarded);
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
    if (fontsRead().valid()) fontsRead().wait();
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
    ignoreWriteSignals();   // before the display is first written to
    int code = 0;
    {
        QApplication app(argc, argv);
        if (started) QMetaObject::invokeMethod(&app, started, Qt::QueuedConnection);
        code = runSystem(app);
    }
    // Everything of the system's own has gone with the run.
    endProcess(code);
}
