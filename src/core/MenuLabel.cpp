#include "MenuLabel.h"
#include "PressOrigin.h"
#include "platform/Services.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

MenuLabel::MenuLabel(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void MenuLabel::setText(const QString& text) {
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    QLabel::setText(text);
    setFocusPolicy(policy);
}

bool MenuLabel::event(QEvent* e) {
    if (e->type() != QEvent::Polish) return QLabel::event(e);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool done = QLabel::event(e);
    setFocusPolicy(policy);
    return done;
}

void MenuLabel::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    try { emit hovered(); } catch (...) { beep(); }
}

void MenuLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        PressOrigin::note(this, e);
        strayRelease_ = false;
    }
    QLabel::mousePressEvent(e);
}

void MenuLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    // A second press counts only where the first one was.
    if (e->button() == Qt::LeftButton && !PressOrigin::continuesOn(this, e)) {
        e->accept();
        strayRelease_ = true;
        return;
    }
    mousePressEvent(e);
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const bool stray = strayRelease_;
    strayRelease_ = false;
    if (stray || !rect().contains(e->position().toPoint())) return;
    try { emit clicked(); } catch (...) { beep(); }
}

void MenuLabel::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        try { emit hovered(); emit clicked(); } catch (...) { beep(); }
        return;
    }
    QLabel::keyPressEvent(e);
}

void MenuLabel::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Reached with the keyboard, the item lights as under the pointer. The
    // focus a window hands its first item when it opens shows nothing, so
    // that a menu opens with no item lit.
    keyboardFocus_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
                     || e->reason() == Qt::ShortcutFocusReason;
    if (keyboardFocus_) {
        try { emit hovered(); } catch (...) { beep(); }
    }
    update();
}

void MenuLabel::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    keyboardFocus_ = false;
    update();
}

void MenuLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus() || !keyboardFocus_) return;
    // A dotted frame round the text, in the text's own colour.
    QPainter p(this);
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()), this->text());
    const QRect frame = text.adjusted(-4, -1, 4, 1).intersected(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    p.drawRect(frame);
}
