#pragma once
// What the program does with its windows on the desktop, and why, in one
// place. Every screen is a top-level window of its own, all bearing the same
// title, and the student moves, minimises, maximises and closes them through
// the window manager. Installed once at start-up, owned by the application.
//
// Presses. A modal window (a result dialog, the section menu, a question,
// Qt's save dialog) blocks the others, and Qt drops every press on a blocked
// window. The student who clicks one, or presses a key on it, is turning to
// the program all the same: the modal window comes back in front, restored
// if it was minimised, with the windows it belongs to (see studentActed).
// On an X display the press is read from the window system's own event,
// before Qt drops it.
//
// Activation. Turning to a window through the window manager (the task bar,
// Alt+Tab) or closing one from its title bar is an act of the student as
// well; on X it reaches the program only as the window manager's message to
// that window (a hand-over of the focus, a close), and counts as such. What
// the window manager does by itself does not: when a window of ours leaves
// the desktop (minimised or hidden) it hands the focus to another one at
// once, and that hand-over must not undo the minimising. It is told apart by
// its time, which is the time the window left, and by coming at once (some
// window managers stamp a later hand-over with that same time). Elsewhere
// (another platform plugin) the activation of a blocked window, as Qt
// reports it, is the sign.
//
// Minimising. A minimised window is open still and stays down until the
// student acts. A key that reaches a minimised window (the window system may
// leave the focus there) brings it back, or the modal window above it, and
// does nothing else: the student cannot see what it would do. A window that
// belongs to a screen and was minimised on its own (a modeless question,
// where the window manager lets it go down without its screen) comes back
// in front of that screen at a press or a key there; the press or key does
// what it does on the screen, which keeps the focus. The backdrop that lies
// under every screen is never minimised, for nothing on it would bring it
// back.
//
// Back from minimised. The window manager maps windows brought back in an
// order of its own and may hand the focus to each as it maps it; once they
// are all on the desktop the stacking and the focus are set once more, so
// that the window meant to be active (a question over its editor) is.
//
// Double and triple clicks. A click on a button or a menu item often closes
// its screen or opens another, and the presses that follow it within the
// double-click interval and distance then land on whatever lies under the
// pointer by then: a screen that opened there, or one uncovered. A click acts
// only on the screen it was aimed at: those left-over presses, and their
// releases, reach nothing of it, whatever control lies there (a menu item, a
// button, a text, a modal dialog's button). PressOrigin tells them apart;
// they are dropped as the window system hands them to a window, before Qt
// gives any widget the focus or the press, and presses that a program makes
// up (the tests') on their way to a widget.
//
// Stacking and placement belong to the screen frame: a screen shown comes
// back from minimised and to the front, and what opens over it is its own
// (Screen); where a window opens is ScreenPlacement's rule, placed by its
// inside whatever the frame (WindowPlacement).
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
class QWindow;

class WindowHandling : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Once, at start-up (and by the tests' reset): later calls find it there.
    static void install();

    // The student turned to the program: a modal window not in front
    // (minimised, or under another), the program's own or Qt's, comes back
    // in front. `window`: the X window that the act addressed, 0 for any;
    // what addresses the modal window itself is its own business.
    static void studentActed(quint32 window = 0);

    // A window in front and active, back from minimised as it was before
    // (maximised or full screen stays so), with the windows it belongs to
    // (a message's screen) in front too, beneath it; and beneath them all
    // `beneath`, if given (a window just shown that is not to cover it).
    static void bringForward(QWidget* w, QWidget* beneath = nullptr);

    // The student pressed on `window` or typed in it: what belongs to it and
    // was minimised (a modeless question, a message) comes back in front of
    // it, while the press or key does what it does there and the window
    // keeps the focus.
    static void bringBackItsOwn(QWidget* window);

    // A key release that the window system made up while the key is held
    // down (its repeat), as the X server tells: the key is down still.
    // Qt flags such a release as a repeat only when it sees the press that
    // follows it in the same breath; on a busy machine that may come later.
    // False where nothing tells (another platform).
    static bool keyStillDown(const QKeyEvent* release);

    // The numbers the X server gave the names the watch reads: the XInput
    // extension through which Qt takes input, and the window manager's
    // messages. Looked up at install on an X display; tests that hand the
    // watch X events of their own give their own numbers.
    struct X11Names {
        quint8 xinput = 0;
        quint32 protocols = 0;      // WM_PROTOCOLS
        quint32 takeFocus = 0;      // WM_TAKE_FOCUS: a hand-over of the focus
        quint32 deleteWindow = 0;   // WM_DELETE_WINDOW: the title bar's close
    };
    static void setX11Names(const X11Names& names);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    explicit WindowHandling(QObject* parent);
    void keyPressed(quint32 keycode);
    void wmMessage(quint32 window, quint32 what, quint32 time);
    bool keyToMinimised(QObject* watched, QEvent* e);
    // A press, double-click or release the window system hands to a
    // window: true (dropped) when it is left over (PressOrigin).
    bool leftOverAtWindow(QWindow* window, QEvent* e);
    // The windows brought in front (bottom first) and the one to make
    // active, again once all of them are on the desktop.
    static void settleOnDesktop(const QList<QWidget*>& front, QWidget* active);
    void settled();

    X11Names x11_;
    bool onX11_ = false;        // the X watch reads what the student does
    quint32 swallowKey_ = 0;    // the key (its X code) that brought a window back
    // When a window of ours last left the desktop, in the X server's time:
    // the window manager's hand-over of the focus that comes with it.
    quint32 lastTime_ = 0;      // the latest X time heard
    quint32 leaving_ = 0;       // a window just unmapped, its time not heard yet
    quint32 leftAt_ = 0;
    QElapsedTimer leftClock_;   // ... and when, by the program's own clock
    QList<QPointer<QWidget>> settleFront_;
    QPointer<QWidget> settleActive_;
};
