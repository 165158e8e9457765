#include "ScreenPlacement.h"
#include "Screen.h"
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <optional>

namespace {
struct Memory {
    bool known = false;
    QPoint inside;               // top left of the inside
    QSize size;                  // inside size
    // The window manager's frame round a screen, as last seen on one it had
    // framed: what a window not yet shown expects to get.
    QMargins frame;
    Qt::WindowStates state;      // maximised or full screen, handed on as the size is
    QPointer<Screen> opener;     // the screen last shown or activated
    // Where the screen last shown, moved, activated or left lay (the middle
    // of its inside): a dialog whose opener has gone as it opened centres there.
    std::optional<QPoint> lastMiddle;
};
Memory& memory() {
    static Memory m;
    return m;
}

// Holders are never shown.
bool shown(const Screen* s) { return s && !s->testAttribute(Qt::WA_DontShowOnScreen); }

// Put on the desktop by the window manager. On X, till then Qt knows
// neither the frame nor where the inside ends: it reports the place the
// window asked for. Elsewhere a window stands where it asked to be.
bool onDesktop(const Screen* s) {
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return !x11 || (s->windowHandle() && s->windowHandle()->isExposed());
}

// The frame a window has, or, where it has none yet, the one it will get.
QMargins frameOrExpected(const Screen* s) {
    const QMargins f = WindowPlacement::frameOf(s);
    return f.isNull() ? memory().frame : f;
}

// The backdrop lies under everything, where the screens are, and leads nowhere.
bool leads(const Screen* s) { return shown(s) && !(s->windowFlags() & Qt::WindowStaysOnBottomHint); }

QRect desktop(const Screen* s) {
    if (QScreen* d = s->screen()) return d->availableGeometry();
    if (QScreen* d = QGuiApplication::primaryScreen()) return d->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

// The middle of a shown screen's inside. A maximised or full-screen one
// fills the desktop's free area (under its title bar) or the whole screen,
// whether or not the window manager has done so yet: Qt hears its new size
// only then, and a screen just shown or made large has not.
QPoint middleOf(const Screen* s) {
    const Qt::WindowStates state = s->windowState();
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) return s->geometry().center();
    const bool full = state & Qt::WindowFullScreen;
    QRect area = desktop(s);
    if (full && s->screen()) area = s->screen()->geometry();
    const QRect now = s->frameGeometry();
    if (qAbs(now.width() - area.width()) <= 8 && qAbs(now.height() - area.height()) <= 8) return s->geometry().center();
    if (!full) area.setTop(area.top() + WindowPlacement::frameOf(s).top());
    return area.center();
}

using WindowPlacement::centreOn;
using WindowPlacement::frameOf;
using WindowPlacement::moveInside;
}

namespace ScreenPlacement {

bool isFullScreen(const Screen* s) { return s->designSize() == QSize(640, 480); }

QSize fullSize() { return memory().known ? memory().size : QSize(640, 480); }

void place(Screen* s) {
    if (!shown(s)) return;
    Memory& m = memory();
    Screen* opener = m.opener && m.opener != s && m.opener->isVisible() ? m.opener.data() : nullptr;
    if (isFullScreen(s)) {
        const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
        Qt::WindowStates state = m.state;
        if (s->keepsOwnWindowState()) state &= s->windowState();
        // A screen on the desktop already (one uncovered) that is to become
        // normal is made so first; one that is and stays maximised or full
        // screen keeps its window as it is: the window manager would take a
        // new size or place as the end of that state.
        if (s->isVisible() && (s->windowState() & large) && !state)
            s->setWindowState(s->windowState() & ~large);
        const bool keepsWindow = s->isVisible() && (s->windowState() & large);
        if (!keepsWindow && !m.known) {
            centreOn(s, desktop(s).center(), {});
        } else if (!keepsWindow) {
            s->resize(m.size.expandedTo(s->minimumSize()));
            moveInside(s, m.inside, m.frame);
        }
        // On a screen not yet shown this takes effect as the window is shown;
        // the size and place above stay its normal ones, for when the student
        // restores it.
        if ((s->windowState() & large) != state) s->setWindowState((s->windowState() & ~large) | state);
        return;
    }
    if (opener) {
        centreOn(s, middleOf(opener), frameOrExpected(opener));
    } else if (m.lastMiddle) {
        centreOn(s, *m.lastMiddle, m.frame);
    } else if (m.known) {
        centreOn(s, QRect(m.inside, m.size).center(), m.frame);
    } else {
        centreOn(s, desktop(s).center(), {});
    }
}

void remember(Screen* s) {
    if (!leads(s)) return;
    Memory& m = memory();
    // Where a screen lies is known once it is on the desktop: a screen
    // remembered before would hand on the place it asked for, not the one
    // the window manager gave it (a title bar off), and the screens after it
    // would carry the offset on.
    const bool placed = onDesktop(s);
    if (const QMargins f = frameOf(s); placed && !f.isNull()) m.frame = f;
    if (s->isVisible() && !s->isMinimized()) m.opener = s;
    if (!s->isMinimized() && placed) m.lastMiddle = middleOf(s);
    if (!isFullScreen(s) || s->isMinimized()) return;
    m.state = s->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (m.state) return;   // the size to hand on is the normal one
    if (!placed) return;
    m.known = true;
    m.inside = s->geometry().topLeft();
    m.size = s->size();
}

void reset() { memory() = Memory(); }

}   // namespace ScreenPlacement
