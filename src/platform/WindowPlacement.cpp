/*
 * Places windows by their inside: frameOf measures a frame, moveInside turns an inside point into
 * what move expects, and the centring calls build on it.
 */
#include "WindowPlacement.h"

#include <QRect>
#include <QWidget>

namespace WindowPlacement {

QMargins frameOf(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

void moveInside(QWidget* w, QPoint inside, const QMargins& frame) {
    // Once created, geometry minus pos is the frame offset Qt already applies; otherwise the
    // expected frame is subtracted.
    if (w->testAttribute(Qt::WA_WState_Created)) w->move(inside - (w->geometry().topLeft() - w->pos()));
    else w->move(inside - QPoint(frame.left(), frame.top()));
}

void centreOn(QWidget* w, QPoint centre, const QMargins& frame) {
    moveInside(w, centre - QPoint(w->width() / 2, w->height() / 2), frame);
}

void centreOver(QWidget* w, const QWidget* opener) {
    centreOn(w, opener->geometry().center(), frameOf(opener));
}

}   // namespace WindowPlacement
