#include "DesktopSupport.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstring>
#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define DESKTOP_XCB 1
#endif

namespace Desktop {

namespace {
QString hex(WId w) { return QStringLiteral("0x%1").arg(quint64(w), 0, 16); }

QList<WId> windowIds(const QString& text) {
    QList<WId> ids;
    static const QRegularExpression idRx(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = idRx.globalMatch(text); it.hasNext();) ids << WId(it.next().captured().toULongLong(nullptr, 16));
    return ids;
}

QString property(WId w, const QString& name) {
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), hex(w), name});
}

int xwininfoValue(const QString& info, const QString& label) {
    const QRegularExpression rx(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const auto m = rx.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
}   // namespace

QString unavailableReason() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("not on an X display (platform %1)").arg(QGuiApplication::platformName());
    for (const char* tool : {"xdotool", "xprop", "xwininfo", "wmctrl"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
    if (!run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
             .contains(QLatin1String("window id")))
        return QStringLiteral("no window manager on the display");
    return QString();
}

QString run(const QString& program, const QStringList& args, int deadlineMs) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForStarted(deadlineMs)) return QString();
    if (!p.waitForFinished(deadlineMs)) {
        qWarning("%s did not finish in time: %s", qPrintable(program), qPrintable(args.join(' ')));
        p.kill();
        p.waitForFinished(1000);
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

void xdo(const QStringList& args) { run(QStringLiteral("xdotool"), args); }

WId windowOf(QWidget* w) { return w ? w->window()->winId() : 0; }

QList<WId> stacking() {
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const int at = out.indexOf(QLatin1Char('#'));
    return at < 0 ? QList<WId>() : windowIds(out.mid(at));
}

WId topWindow() {
    const QList<WId> s = stacking();
    return s.isEmpty() ? 0 : s.constLast();
}

bool above(WId a, WId b) {
    const QList<WId> s = stacking();
    const qsizetype ia = s.indexOf(a), ib = s.indexOf(b);
    return ia >= 0 && ib >= 0 && ia > ib;
}

bool mappedNormal(WId w) {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(w)});
    return info.contains(QLatin1String("Map State: IsViewable"))
           && property(w, QStringLiteral("WM_STATE")).contains(QLatin1String("window state: Normal"));
}

bool mappedOnTop(WId w) { return mappedNormal(w) && topWindow() == w; }

bool hiddenByWm(WId w) {
    return property(w, QStringLiteral("WM_STATE")).contains(QLatin1String("window state: Iconic"))
           || property(w, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

bool maximisedByWm(WId w) {
    const QString state = property(w, QStringLiteral("_NET_WM_STATE"));
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"))
           && state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

QRect insideGeometry(WId w) {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(w)});
    return QRect(xwininfoValue(info, QStringLiteral("Absolute upper-left X")),
                 xwininfoValue(info, QStringLiteral("Absolute upper-left Y")), xwininfoValue(info, QStringLiteral("Width")),
                 xwininfoValue(info, QStringLiteral("Height")));
}

WId transientFor(WId w) {
    const QString out = property(w, QStringLiteral("WM_TRANSIENT_FOR"));
    const int at = out.indexOf(QLatin1Char('#'));
    const QList<WId> ids = at < 0 ? QList<WId>() : windowIds(out.mid(at));
    return ids.value(0, 0);
}

bool screenOnDesktop(const QString& name) {
    Screen* s = Screens::find(name);
    return s && s->isVisible() && s->windowHandle() && s->windowHandle()->isExposed() && mappedNormal(s->winId());
}

WId screenWindow(const QString& name) {
    Screen* s = Screens::find(name);
    return s ? s->winId() : 0;
}

bool clickControl(const QString& screen, const QString& control) {
    // On the desktop where the program knows it is: the click goes where
    // the control is.
    if (!waitUntil([&] { return screenOnDesktop(screen) && placeKnown(screenWindow(screen)); })) return false;
    QWidget* w = child(screen, control);
    if (!w || !w->isVisible()) return false;
    clickOn(w);
    return true;
}

QString describe(WId w) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->internalWinId() == w)
            return QStringLiteral("%1 (%2 %3)").arg(hex(w), QLatin1String(top->metaObject()->className()), top->objectName());
    return hex(w);
}

QString describeStacking() {
    QStringList names;
    for (WId w : stacking()) names << describe(w) + (hiddenByWm(w) ? QStringLiteral(" minimised") : QString());
    const WId active = activeWindow();
    return names.join(QStringLiteral(" < ")) + QStringLiteral("; active: ")
           + (active ? describe(active) : QStringLiteral("none"));
}

WId activeWindow() {
    const QString active = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QList<WId> ids = windowIds(active.mid(qMax(0, active.indexOf(QLatin1Char('#')))));
    return ids.value(0, 0);
}

void minimise(WId w) {
    // What the program has asked of the window manager so far (to activate
    // the window just shown, say) goes out and is dealt with first, as it
    // would be long before a student's hand reached the title bar.
    settle();
    xdo({QStringLiteral("windowminimize"), hex(w)});
}

void maximise(WId w) {
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), hex(w), QStringLiteral("-b"),
                                   QStringLiteral("add,maximized_vert,maximized_horz")});
}

void closeByWm(WId w) { run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), hex(w)}); }

void moveByWm(WId w, QPoint framePos) {
    xdo({QStringLiteral("windowmove"), hex(w), QString::number(framePos.x()), QString::number(framePos.y())});
}

void activateByWm(WId w) { run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), hex(w)}); }

void clickAt(WId w, QPoint inside) {
    // Clicks one by one, never a double-click: the next screen's control
    // often lies where the last click was, and the program takes a second
    // press within the double-click interval as part of the first (a
    // control that did not get the first one ignores it). Fixed, as the X
    // server stamps the presses by the clock; a quick pair on purpose goes
    // through xdo.
    static QElapsedTimer lastClick;
    const qint64 apart = QApplication::doubleClickInterval() + 50;
    if (lastClick.isValid() && lastClick.elapsed() < apart) QTest::qWait(int(apart - lastClick.elapsed()));
    // Where X has the window now, not where Qt last heard it was.
    const QPoint at = insideGeometry(w).topLeft() + inside;
    xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("1")});
    lastClick.start();
}

void clickOn(QWidget* w) {
    QWidget* top = w->window();
    clickAt(windowOf(top), w->mapTo(top, w->rect().center()));
}

void key(const QString& keys) { xdo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), keys}); }

void type(const QString& text) { xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}); }

void later(int ms, std::function<void()> step) { QTimer::singleShot(ms, qApp, std::move(step)); }

bool placeKnown(WId w) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->internalWinId() == w) return top->geometry() == insideGeometry(w);
    return false;
}

#ifdef DESKTOP_XCB
namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}
}   // namespace
#endif

bool settle() {
    // Posted events handled; Qt sends its X requests as its loop goes idle.
    QCoreApplication::processEvents();
#ifdef DESKTOP_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    // The question: _NET_REQUEST_FRAME_EXTENTS for a window of our own that
    // is never shown; the window manager answers it by setting the window's
    // _NET_FRAME_EXTENTS. Sent on the program's own connection, it reaches
    // the window manager after all the program asked before.
    static const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    static const xcb_window_t probe = [&] {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, 0, w, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return w;
    }();
    xcb_delete_property(c, probe, extents);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = probe;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    const bool answered = waitUntil([&] {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        const bool there = r && r->type == XCB_ATOM_CARDINAL && xcb_get_property_value_length(r) > 0;
        free(r);
        return there;
    });
    if (!answered) qWarning("the window manager did not answer within %d ms", patienceMs);
    // The program's own reaction to what the window manager did comes in
    // the events it sent meanwhile, all before its answer.
    QCoreApplication::processEvents();
    return answered;
#else
    run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    QCoreApplication::processEvents();
    return true;
#endif
}

bool waitUntil(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(30);
    }
    return true;
}

QWidget* modalWindow() {
    QWidget* m = QApplication::activeModalWidget();
    return m && m->isVisible() ? m : nullptr;
}

namespace {
// Closes the modal windows above `keep` (the one up before, if any): rejected
// or hidden, never left waiting.
void closeModalsAbove(const QPointer<QWidget>& keep) {
    for (int guard = 0; guard < 10; ++guard) {
        QWidget* m = modalWindow();
        if (!m || m == keep) return;
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        else m->hide();
        QCoreApplication::processEvents();
    }
}
}   // namespace

bool whileModal(const std::function<void()>& open, const std::function<void()>& steps) {
    const QPointer<QWidget> before = modalWindow();
    bool cameUp = false;
    bool ran = false;
    // A timer that looks for the new modal window: once it is up, the timer
    // fires from the window's own loop, and the steps run there.
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, qApp, [&] {
        QWidget* m = modalWindow();
        if (!m || m == before) return;
        look.stop();
        cameUp = true;
        steps();
        ran = true;
        closeModalsAbove(before);
    });
    look.start();
    // Should the steps hang in a loop of their own, the modal window still goes.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [&before] { closeModalsAbove(before); });
    watchdog.start(6 * patienceMs);
    open();
    waitUntil([&] { return ran; });
    look.stop();
    closeModalsAbove(before);
    return cameUp;
}

QPoint uncoveredPoint(WId w) {
    const QList<WId> order = stacking();
    const qsizetype at = order.indexOf(w);
    if (at < 0) return QPoint(-1, -1);
    QList<QRect> covers;
    for (qsizetype i = at + 1; i < order.size(); ++i) {
        if (!mappedNormal(order[i])) continue;
        QRect r = insideGeometry(order[i]);
        const QString extents = property(order[i], QStringLiteral("_NET_FRAME_EXTENTS"));
        const QList<int> e = [&] {
            QList<int> v;
            static const QRegularExpression num(QStringLiteral("\\d+"));
            const int eq = extents.indexOf(QLatin1Char('='));
            if (eq < 0) return v;
            for (auto it = num.globalMatch(extents.mid(eq)); it.hasNext();) v << it.next().captured().toInt();
            return v;
        }();
        if (e.size() == 4) r = r.adjusted(-e[0], -e[2], e[1], e[3]);   // left, right, top, bottom
        covers << r;
    }
    const QRect inside = insideGeometry(w);
    for (int y = inside.top() + 8; y < inside.bottom() - 8; y += 12)
        for (int x = inside.left() + 8; x < inside.right() - 8; x += 12) {
            const QPoint p(x, y);
            if (std::none_of(covers.begin(), covers.end(), [p](const QRect& r) { return r.contains(p); }))
                return p - inside.topLeft();
        }
    return QPoint(-1, -1);
}

void shoot(const QString& name) {
    const QString dir = qEnvironmentVariable("EXAMTRAINER_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    settle();   // the window manager done and the windows drawn
    QCoreApplication::processEvents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}   // namespace Desktop
