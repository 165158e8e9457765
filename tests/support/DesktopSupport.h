#pragma once
// The trainer's windows as a real window manager sees them: the desktop tests
// run the program in-process on an X display with a window manager, drive it
// through the window system as a student's mouse and keyboard would (xdotool:
// XTest input; the window manager's own minimise, maximise, move and close)
// and read what the window manager reports (stacking, hidden, maximised,
// geometry, transient owner), never Qt's own idea of it.
//
// Every helper runs its tool through QProcess with a deadline; nothing here
// waits without one. Tools are quick: the Qt event loop does not run while
// one does, but X queues what it sends to the program meanwhile.
#include <QApplication>
#include <QList>
#include <QTest>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace Desktop {

// Why the desktop group cannot run here (no X display, no window manager,
// a tool missing), or an empty string when it can.
QString unavailableReason();

// Runs a tool and returns what it printed; a tool that is not done within
// the deadline is killed.
QString run(const QString& program, const QStringList& args, int deadlineMs = 5000);
void xdo(const QStringList& args);

// The X window of a top-level widget (or of the window a child widget lies in).
WId windowOf(QWidget* w);

// Root's _NET_CLIENT_LIST_STACKING: the managed windows, bottom first.
QList<WId> stacking();
// The managed window on top, or 0.
WId topWindow();
// a stands above b in the stacking order (both listed).
bool above(WId a, WId b);
// WM_STATE is Normal and the window is viewable: on the desktop, not minimised.
bool mappedNormal(WId w);
// On the desktop and above every other managed window.
bool mappedOnTop(WId w);
// Minimised as the window manager reports it (WM_STATE Iconic or _NET_WM_STATE_HIDDEN).
bool hiddenByWm(WId w);
// _NET_WM_STATE holds both _NET_WM_STATE_MAXIMIZED_VERT and _HORZ.
bool maximisedByWm(WId w);
// The inside of the window (without the frame) in root coordinates, as X has it.
QRect insideGeometry(WId w);
// Root's _NET_ACTIVE_WINDOW: the window the window manager has made active, or 0.
WId activeWindow();
// WM_TRANSIENT_FOR, or 0.
WId transientFor(WId w);
// The screen `name` exists, is shown, drawn, and on the desktop as the window
// manager has it (mapped, not minimised).
bool screenOnDesktop(const QString& name);
WId screenWindow(const QString& name);    // 0 when the screen does not exist
// Once the screen is on the desktop, a real click on its control `control`.
// False when the screen never came or has no such control.
bool clickControl(const QString& screen, const QString& control);

// Names for messages: "0x1c00004 (Examsection)".
QString describe(WId w);
QString describeStacking();

// Actions of the student through the window manager.
void minimise(WId w);                     // xdotool windowminimize
void maximise(WId w);                     // _NET_WM_STATE add maximized_vert,maximized_horz
void closeByWm(WId w);                    // _NET_CLOSE_WINDOW, as the title bar's close
void moveByWm(WId w, QPoint framePos);    // xdotool windowmove
void activateByWm(WId w);                 // _NET_ACTIVE_WINDOW, as a task bar does

// XTest input: the pointer moves there and clicks, as a real mouse does.
void clickAt(WId w, QPoint inside);       // a point of the window's inside
void clickOn(QWidget* w);                 // the middle of a visible widget
void key(const QString& keys);            // to the focused window, e.g. "Return"
void type(const QString& text);           // to the focused window

// Runs `step` after `ms` inside whatever event loop is running then (a modal
// dialog's nested one included).
void later(int ms, std::function<void()> step);
// How long a wait on the window manager or the program may take at most: on
// a busy machine a good deal, and it is only ever reached when a test fails.
constexpr int patienceMs = 20000;
// Runs the event loop until `done` holds or `ms` have passed; whether it held.
bool waitUntil(const std::function<bool()>& done, int ms = patienceMs);
// The program's pending events handled and its requests sent to X, then a
// question to the window manager that it answers in turn: once the answer is
// there, the window manager has dealt with everything sent to it before (by
// the program and by the tools). False when it did not answer in time. For
// the checks that something does NOT happen: without it a busy machine only
// looks before the window manager has done anything at all.
bool settle();
// Qt has heard where the window manager put the window: its top-level
// widget's geometry is the inside X reports (the program places the screens
// it opens by what Qt knows).
bool placeKnown(WId w);

// Starts `open`, which brings up a modal window and may not return before it
// closes (a nested loop), and runs `steps` while that window is up, from
// inside its loop. Whatever modal window is still up after the steps (or
// after a deadline, should the steps never run) is closed, so `open` always
// returns. False when no modal window came up.
bool whileModal(const std::function<void()>& open, const std::function<void()>& steps);
// The application's modal window now (a screen or a Qt dialog), or nullptr.
QWidget* modalWindow();

// A point of the window's inside that no other window on the desktop covers
// (frames included), or (-1, -1): where a click reaches that window.
QPoint uncoveredPoint(WId w);

// With EXAMTRAINER_SHOTS set to a folder, saves the whole X screen there as
// <name>.png, to look at where the windows really are.
void shoot(const QString& name);

}   // namespace Desktop

// Skips the test case when no desktop can be used here.
#define DESKTOP_OR_SKIP()                                                   \
    do {                                                                    \
        const QString why_ = Desktop::unavailableReason();                 \
        if (!why_.isEmpty()) QSKIP(qPrintable(why_));                       \
    } while (false)

// QTEST_MAIN for a desktop test: with no X display to open (a plain ctest run
// without scripts/desktop-tests.sh) it says so and skips, instead of failing
// to start the application.
#define DESKTOP_TEST_MAIN(TestClass)                                                \
    int main(int argc, char** argv) {                                                 \
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {                                 \
            qInfo("SKIP   : " #TestClass ": no X display (run scripts/desktop-tests.sh)"); \
            return 0;                                                                 \
        }                                                                             \
        QApplication app(argc, argv);                                                 \
        app.setQuitOnLastWindowClosed(false);                                         \
        TestClass tc;                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                    \
        return QTest::qExec(&tc, argc, argv);                                         \
    }
