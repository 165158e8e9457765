#include "PressOrigin.h"
#include "MenuLabel.h"
#include "PictureButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace {
// The row of presses seen last.
struct Row {
    // The last press judged (a press or a double-click event), to tell it
    // apart when it comes again on its way to another widget.
    bool seen = false;
    QEvent::Type type = QEvent::None;
    quint64 time = 0;
    QPointF at;   // global
    QPointer<QWidget> receiver;
    bool leftOver = false;
    // The last press of the row that acted: the window and the control it went to.
    QPointer<QWidget> window;
    QPointer<QWidget> control;
    bool controlActsOnClick = false;
    // The coming release of the left button ends a press left over.
    bool releaseLeftOver = false;
};
Row row;

// A control whose click does something: the screen may look otherwise after it.
bool actsOnClick(const QWidget* w) {
    return qobject_cast<const PictureButton*>(w) || qobject_cast<const MenuLabel*>(w)
           || qobject_cast<const QAbstractButton*>(w);
}

bool near(const QPointF& a, const QPointF& b) {
    const qreal d = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return qAbs(a.x() - b.x()) <= d && qAbs(a.y() - b.y()) <= d;
}

bool samePress(const QWidget* receiver, const QMouseEvent* e) {
    if (!row.seen || e->type() != row.type || e->timestamp() != row.time || e->globalPosition() != row.at)
        return false;
    // A press the window system timed is told apart by its time; one made
    // up by the program (no time) only on its way up to the parents of the
    // widget it went to.
    return e->timestamp() != 0 || (row.receiver && receiver != row.receiver && receiver->isAncestorOf(row.receiver));
}

bool judgePress(const QWidget* receiver, const QMouseEvent* e) {
    if (samePress(receiver, e)) return row.leftOver;
    const quint64 t = e->timestamp();
    const bool soon = row.seen && t >= row.time && t - row.time <= quint64(QApplication::doubleClickInterval());
    bool leftOver = false;
    if (e->type() == QEvent::MouseButtonDblClick && !soon) {
        // The second press of a pair whose first one reached nothing seen
        // here (Qt dropped it on a window that a modal one blocked): no
        // click on what lies under the pointer now.
        leftOver = true;
    } else if (e->type() == QEvent::MouseButtonDblClick
               || (soon && t != 0 && row.time != 0 && near(e->globalPosition(), row.at))) {
        // The next press of the row (a double-click event is, as the window
        // system counted it).
        leftOver = row.leftOver || receiver->window() != row.window.data()
                   || (row.controlActsOnClick && receiver != row.control.data());
    }
    row.seen = true;
    row.type = e->type();
    row.time = t;
    row.at = e->globalPosition();
    row.receiver = const_cast<QWidget*>(receiver);
    row.leftOver = leftOver;
    row.releaseLeftOver = leftOver;
    if (!leftOver) {
        row.window = receiver->window();
        row.control = const_cast<QWidget*>(receiver);
        row.controlActsOnClick = actsOnClick(receiver);
    }
    return leftOver;
}
}   // namespace

bool PressOrigin::leftOver(const QWidget* receiver, const QMouseEvent* e) {
    if (!receiver || !e) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (e->button() != Qt::LeftButton || QApplication::activePopupWidget()) {
            // Another button breaks the row; so does a popup (a drop-down's
            // list), which takes every press while it is up and closes at
            // one outside it: Qt's own business.
            row.seen = false;
            return false;
        }
        return judgePress(receiver, e);
    case QEvent::MouseButtonRelease:
        if (e->button() != Qt::LeftButton || !row.releaseLeftOver) return false;
        row.releaseLeftOver = false;
        return true;
    default:
        return false;
    }
}

void PressOrigin::forget() { row = Row{}; }
