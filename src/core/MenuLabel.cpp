#include "MenuLabel.h"
#include "Screen.h"
#include "Colors.h"
#include "PressOrigin.h"
#include "SharedState.h"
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

bool MenuLabel::looksLit() const { return font().bold(); }

MenuLabel::Look MenuLabel::look() const { return {palette().color(QPalette::WindowText), font().bold()}; }

void MenuLabel::setLook(const Look& l) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, l.color);
    p.setColor(QPalette::Text, l.color);
    setPalette(p);
    setBold(this, l.bold);
}

bool MenuLabel::isCurrent() const { return window()->focusWidget() == this; }

bool MenuLabel::mayTakeFocus() const {
    // Never from a box the student types into.
    const QWidget* f = window()->focusWidget();
    // Nor an item that is no stop now (one that does nothing at the moment).
    return isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus
           && (!f || !f->testAttribute(Qt::WA_InputMethodEnabled));
}

void MenuLabel::lightForKeyboard() {
    const Look before = look();
    try { emit hovered(); } catch (...) { beep(); }
    if (!looksLit()) {
        setForeColor(this, S.Overcolor);
        setBold(this, true);
    }
    before_ = before;
    lit_ = look();
    restore_ = true;
    keyboardFocus_ = true;
    update();
}

void MenuLabel::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const bool current = isCurrent();
    const Look before = look();
    try { emit hovered(); } catch (...) { beep(); }
    // The item the pointer lit is the one Enter fires.
    if (current || !looksLit() || !mayTakeFocus()) return;
    setFocus(Qt::MouseFocusReason);
    before_ = before;
    lit_ = look();
    restore_ = true;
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
    restore_ = false;   // chosen: its look is the screen's now
    Screen::Acting acting(this);   // what it opens was opened from its screen
    try { emit clicked(); } catch (...) { beep(); }
}

void MenuLabel::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        // Enter fires only what the menu shows: an item that shows nothing lights first.
        if (!looksLit()) {
            lightForKeyboard();
            return;
        }
        restore_ = false;
        Screen::Acting acting(this);
        try { emit clicked(); } catch (...) { beep(); }
        return;
    }
    // Down and Up step through the menu as Tab and Shift+Tab do.
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)) {
        e->accept();
        focusNextPrevChild(e->key() == Qt::Key_Down);
        return;
    }
    QLabel::keyPressEvent(e);
}

bool MenuLabel::focusNextPrevChild(bool next) {
    // Tab from an item that shows nothing (put out by the screen) shows it.
    if (next && isCurrent() && !keyboardFocus_ && !looksLit()) {
        lightForKeyboard();
        return true;
    }
    return QLabel::focusNextPrevChild(next);
}

void MenuLabel::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Reached with the keyboard, the item lights as under the pointer. So
    // does the item a window hands the focus as it opens or comes back, so
    // that what Enter fires is lit from the start; one the pointer lit and
    // left lit keeps its look and gains the frame.
    const bool byKeyboard = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
                            || e->reason() == Qt::ShortcutFocusReason;
    const bool byWindow = e->reason() == Qt::ActiveWindowFocusReason;
    if (byKeyboard || (byWindow && !(keyboardFocus_ && looksLit()))) lightForKeyboard();
    else if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        keyboardFocus_ = false;
    update();
}

void MenuLabel::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // Another item (or control) of the window is the current one now: this
    // one looks as it did before it was lit, unless the screen has changed
    // its look since.
    const bool staysCurrent = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    if (!staysCurrent) {
        if (restore_ && look() == lit_) setLook(before_);
        restore_ = false;
        keyboardFocus_ = false;
    }
    update();
}

void MenuLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus() || !keyboardFocus_ || !looksLit()) return;
    // A dotted frame round the text, in the text's own colour.
    QPainter p(this);
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()), this->text());
    const QRect frame = text.adjusted(-4, -1, 4, 1).intersected(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    p.drawRect(frame);
}
