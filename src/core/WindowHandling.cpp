#include "WindowHandling.h"
#include "PressOrigin.h"
#include "Screen.h"
#include "ScreenPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#ifdef EXAMTRAINER_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <cstdlib>
#endif

namespace {
WindowHandling*& theOne() {
    static WindowHandling* one = nullptr;
    return one;
}

// How long after a window of ours left the desktop a hand-over of the focus
// is still the window manager's own doing: it comes in the same breath,
// long before a student could turn to another window.
constexpr qint32 handOverMs = 250;

QWidget* modalUp() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

#ifdef EXAMTRAINER_X11
quint32 atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr);
    const quint32 a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// The names looked up on the X display the program runs on, or none.
bool lookUpX11Names(WindowHandling::X11Names& names) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    static const char xi[] = "XInputExtension";
    if (xcb_query_extension_reply_t* r =
            xcb_query_extension_reply(c, xcb_query_extension(c, sizeof xi - 1, xi), nullptr)) {
        if (r->present) names.xinput = r->major_opcode;
        std::free(r);
    }
    names.protocols = atom(c, "WM_PROTOCOLS");
    names.takeFocus = atom(c, "WM_TAKE_FOCUS");
    names.deleteWindow = atom(c, "WM_DELETE_WINDOW");
    return names.protocols != 0;
}
#endif
}   // namespace

WindowHandling::WindowHandling(QObject* parent) : QObject(parent) {}

void WindowHandling::install() {
    // The presses seen so far belong to what went before (a test's reset).
    PressOrigin::forget();
    if (theOne() || !qApp) return;
    auto* h = new WindowHandling(qApp);
    theOne() = h;
    connect(h, &QObject::destroyed, [] { theOne() = nullptr; });
    qApp->installEventFilter(h);
#ifdef EXAMTRAINER_X11
    h->onX11_ = lookUpX11Names(h->x11_);
    qApp->installNativeEventFilter(h);
#endif
}

void WindowHandling::setX11Names(const X11Names& names) {
    if (theOne()) theOne()->x11_ = names;
}

namespace {
// The top-level widget whose window `w` belongs to (its transient parent).
QWidget* ownerOf(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    const QWindow* owner = handle ? handle->transientParent() : nullptr;
    if (!owner) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w && top->windowHandle() == owner && top->isVisible()) return top;
    return nullptr;
}

void restore(QWidget* w) {
    if (w->isMinimized()) w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

bool onDesktop(const QWidget* w) { return w->windowHandle() && w->windowHandle()->isExposed(); }
}   // namespace

void WindowHandling::bringForward(QWidget* w, QWidget* beneath) {
    // The windows it belongs to come first, beneath it: a message stands
    // over its screen, and both over whatever the student had in front.
    QList<QWidget*> front;
    for (QWidget* o = ownerOf(w); o && !front.contains(o) && o != w; o = ownerOf(o)) front.prepend(o);
    if (beneath && beneath != w && !front.contains(beneath)) front.prepend(beneath);
    for (QWidget* o : front) {
        restore(o);
        o->raise();
        Screen::noteInFront(o);
    }
    restore(w);
    w->raise();
    w->activateWindow();
    front.append(w);
    settleOnDesktop(front, w);
}

void WindowHandling::bringBackItsOwn(QWidget* window) {
    if (!window || !window->isVisible() || window->isMinimized()) return;
    QList<QWidget*> back;
    for (int i = -1; i < back.size(); ++i) {
        const QWidget* owner = i < 0 ? window : back.at(i);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == window || back.contains(top) || !top->isVisible() || !top->isMinimized()
                || top->testAttribute(Qt::WA_DontShowOnScreen) || ownerOf(top) != owner)
                continue;
            // Back in front of it, not active: the press or key is the window's.
            top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
            top->raise();
            Screen::noteInFront(top);
            back.append(top);
        }
    }
    if (!back.isEmpty()) settleOnDesktop(back, window);
}

void WindowHandling::settleOnDesktop(const QList<QWidget*>& front, QWidget* active) {
    // Windows back from minimised reach the desktop once the window manager
    // has mapped them, in an order of its own, and it may hand the focus to
    // each as it maps it. Once all of them are there, the stacking and the
    // focus are set again (see eventFilter).
    WindowHandling* h = theOne();
    if (!h) return;
    h->settleFront_.clear();
    h->settleActive_ = nullptr;
    if (std::all_of(front.begin(), front.end(), onDesktop)) return;
    for (QWidget* w : front) h->settleFront_.append(w);
    h->settleActive_ = active;
}

void WindowHandling::settled() {
    if (!settleActive_) return;
    for (const QPointer<QWidget>& w : settleFront_)
        if (!w || !w->isVisible() || !onDesktop(w)) return;
    const QList<QPointer<QWidget>> front = std::exchange(settleFront_, {});
    QWidget* active = std::exchange(settleActive_, nullptr);
    for (const QPointer<QWidget>& w : front) w->raise();
    active->activateWindow();
}

bool WindowHandling::keyStillDown(const QKeyEvent* release) {
#ifdef EXAMTRAINER_X11
    WindowHandling* h = theOne();
    if (!h || !h->onX11_ || !release) return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    const quint32 code = release->nativeScanCode();
    if (!c || code == 0 || code > 255) return false;
    xcb_query_keymap_reply_t* r = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!r) return false;
    const bool down = r->keys[code / 8] & (1u << (code % 8));
    std::free(r);
    return down;
#else
    (void)release;
    return false;
#endif
}

void WindowHandling::studentActed(quint32 window) {
    QWidget* modal = modalUp();
    if (!modal || (window && modal->internalWinId() == window)) return;
    if (!modal->isMinimized() && modal->isActiveWindow()) return;
    // At once, with no wait for later news: what the student does comes
    // well after the window system's news of what went before (the window
    // minimised), which Qt has taken in by then. What comes in the same
    // breath as a minimise is the window manager's own (wmMessage).
    bringForward(modal);
    Screen::noteInFront(modal);
}

void WindowHandling::keyPressed(quint32 keycode) {
    // The key that brings a window back does nothing else on it: Qt hands
    // it over later, once the window is back.
    QWidget* modal = modalUp();
    swallowKey_ = modal && modal->isMinimized() ? keycode : 0;
    studentActed();
}

void WindowHandling::wmMessage(quint32 window, quint32 what, quint32 time) {
    if (what == x11_.deleteWindow) {
        studentActed(window);
    } else if (what == x11_.takeFocus) {
        // Its time is the time of the act that made the window manager hand
        // the focus on; from its own minimising, the time the window left.
        // It also comes at once: a window manager that stamps a task bar's
        // request with the last time it heard of may send that same time
        // long after, and that is the student's act.
        const bool handOver = qint32(time - leftAt_) < handOverMs && leftClock_.isValid()
                              && leftClock_.elapsed() < handOverMs;
        if (!handOver) studentActed(window);
    }
}

bool WindowHandling::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
#ifdef EXAMTRAINER_X11
    if (type != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_BUTTON_PRESS:
        studentActed();
        break;
    case XCB_KEY_PRESS:
        keyPressed(static_cast<const xcb_key_press_event_t*>(message)->detail);
        break;
    case XCB_GE_GENERIC: {
        // Qt takes its input through XInput 2, in events of that extension.
        const auto* ge = static_cast<const xcb_ge_generic_event_t*>(message);
        if (!x11_.xinput || ge->extension != x11_.xinput) break;
        if (ge->event_type == XCB_INPUT_BUTTON_PRESS)
            studentActed();
        else if (ge->event_type == XCB_INPUT_KEY_PRESS)
            keyPressed(static_cast<const xcb_input_key_press_event_t*>(message)->detail);
        break;
    }
    case XCB_UNMAP_NOTIFY:
        // Its time comes with the window manager's news of the window's
        // state that follows; till then, the latest time heard.
        leaving_ = static_cast<const xcb_unmap_notify_event_t*>(message)->window;
        leftAt_ = lastTime_;
        leftClock_.start();
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        lastTime_ = p->time;
        if (p->window == leaving_) {
            leftAt_ = p->time;
            leaving_ = 0;
        }
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* m = static_cast<const xcb_client_message_event_t*>(message);
        if (x11_.protocols && m->type == x11_.protocols && m->format == 32)
            wmMessage(m->window, m->data.data32[0], m->data.data32[1]);
        break;
    }
    default:
        break;
    }
#else
    Q_UNUSED(type);
    Q_UNUSED(message);
#endif
    return false;
}

bool WindowHandling::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Expose) {
        // The window manager has put a window on the desktop: where a screen
        // lies is known now (see ScreenPlacement).
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Screen*>(top); s && s->windowHandle() == watched && s->isVisible())
                ScreenPlacement::remember(s);
        if (settleActive_) settled();
    }
    if (watched->isWindowType()) return leftOverAtWindow(static_cast<QWindow*>(watched), e);
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (keyToMinimised(w, e)) return true;
        if (e->type() == QEvent::KeyPress) bringBackItsOwn(w->window());
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // A press or release made by the program (a test's), that no window
        // saw first, is judged here; one a window saw, again as it was.
        if (PressOrigin::leftOver(w, static_cast<QMouseEvent*>(e))) {
            e->accept();
            return true;
        }
        if (e->type() != QEvent::MouseButtonRelease) bringBackItsOwn(w->window());
        return false;
    case QEvent::ActivationChange:
        // Where no X watch reads what the student does, Qt's activation of a
        // window that a modal one blocks is the sign that they turned to it.
        if (!onX11_ && w->isWindow() && w->isVisible() && w->isActiveWindow() && modalUp() && modalUp() != w)
            studentActed();
        return false;
    case QEvent::WindowStateChange:
        // The window under everything is never minimised: nothing on it
        // would bring it back, nor does it cover anything.
        if (w->isWindow() && (w->windowFlags() & Qt::WindowStaysOnBottomHint) && w->isVisible() && w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        return false;
    default:
        return false;
    }
}

bool WindowHandling::keyToMinimised(QObject* watched, QEvent* e) {
    auto* w = static_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(e);
    if (swallowKey_ && key->nativeScanCode() == swallowKey_) {
        if (e->type() == QEvent::KeyRelease && !key->isAutoRepeat()) swallowKey_ = 0;
        e->accept();
        return true;
    }
    QWidget* window = w->window();
    if (!window->isMinimized()) return false;
    if (e->type() == QEvent::KeyPress) {
        if (modalUp()) studentActed();
        else bringForward(window);
    }
    e->accept();
    return true;
}

bool WindowHandling::leftOverAtWindow(QWindow* window, QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick
        && e->type() != QEvent::MouseButtonRelease)
        return false;
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) {
            top = w;
            break;
        }
    if (!top) return false;
    // The widget the press goes to, as Qt picks it.
    auto* mouse = static_cast<QMouseEvent*>(e);
    QWidget* receiver = QWidget::mouseGrabber();
    if (!receiver || receiver->window() != top) receiver = top->childAt(mouse->position().toPoint());
    if (!receiver) receiver = top;
    if (!PressOrigin::leftOver(receiver, mouse)) return false;
    e->accept();
    return true;
}
