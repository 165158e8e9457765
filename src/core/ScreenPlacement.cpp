#include "ScreenPlacement.h"
#include "Screen.h"
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <optional>

namespace {
struct Memory {
    bool known = false;
    QPoint framePos;             // top left of the window frame
    QSize size;                  // inside size
    QMargins frame;              // frame round the inside
    Qt::WindowStates state;      // maximised or full screen, handed on as the size is
    QPointer<Screen> opener;     // the screen last shown or activated
    // Where the screen last shown, moved, activated or left lay (the middle
    // of its inside, and its frame): a dialog whose opener has gone as it
    // opened centres there.
    std::optional<QPoint> lastMiddle;
    QMargins lastFrame;
};
Memory& memory() {
    static Memory m;
    return m;
}

// Holders are never shown.
bool shown(const Screen* s) { return s && !s->testAttribute(Qt::WA_DontShowOnScreen); }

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
            moveInside(s, m.framePos + QPoint(m.frame.left(), m.frame.top()), m.frame);
        }
        // On a screen not yet shown this takes effect as the window is shown;
        // the size and place above stay its normal ones, for when the student
        // restores it.
        if ((s->windowState() & large) != state) s->setWindowState((s->windowState() & ~large) | state);
        return;
    }
    if (opener) {
        centreOn(s, middleOf(opener), frameOf(opener));
    } else if (m.lastMiddle) {
        centreOn(s, *m.lastMiddle, m.lastFrame);
    } else if (m.known) {
        centreOn(s, QRect(m.framePos + QPoint(m.frame.left(), m.frame.top()), m.size).center(), m.frame);
    } else {
        centreOn(s, desktop(s).center(), {});
    }
}

void remember(Screen* s) {
    if (!leads(s)) return;
    Memory& m = memory();
    if (s->isVisible() && !s->isMinimized()) m.opener = s;
    if (!s->isMinimized()) {
        m.lastMiddle = middleOf(s);
        m.lastFrame = frameOf(s);
    }
    if (!isFullScreen(s) || s->isMinimized()) return;
    m.state = s->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (m.state) return;   // the size to hand on is the normal one
    m.known = true;
    m.framePos = s->pos();
    m.size = s->size();
    m.frame = frameOf(s);
}

void reset() { memory() = Memory(); }

}   // namespace ScreenPlacement
