#include "MenuLabel.h"
#include "Screen.h"
#include "Colors.h"
#include "SharedState.h"
#include "platform/Services.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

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

QList<MenuLabel*> MenuLabel::itemsOf(QWidget* window) {
    QList<MenuLabel*> items;
    if (!window) return items;
    // Along the Tab chain, once round (bounded, should the chain be broken).
    qsizetype bound = window->findChildren<QWidget*>().size() + 2;
    for (QWidget* w = window->nextInFocusChain(); w && w != window && bound-- > 0; w = w->nextInFocusChain()) {
        auto* item = qobject_cast<MenuLabel*>(w);
        if (item && item->window() == window && item->isVisibleTo(window) && item->isEnabled()
            && (item->focusPolicy() & Qt::TabFocus) && !items.contains(item))
            items << item;
    }
    return items;
}

bool MenuLabel::arrowToItems(QWidget* from, bool forward) {
    const QList<MenuLabel*> items = itemsOf(from ? from->window() : nullptr);
    if (items.isEmpty()) return false;
    (forward ? items.first() : items.last())->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MenuLabel::lightForKeyboard() {
    const Look before = look();
    try { emit hovered(); } catch (...) { beep(); }
    if (!looksLit()) {
        setForeColor(this, S.Overcolor);
        setBold(this, true);
    }
    // The screen's lighting may have relit a choice made before: the
    // keyboard's item is the one lit.
    putOthersOut();
    before_ = before;
    lit_ = look();
    restore_ = true;
    keyboardFocus_ = true;
    update();
}

void MenuLabel::putOut() {
    // The look the screen gives its items that are out: the one most of the
    // others have now.
    QList<std::pair<QColor, int>> looks;
    for (MenuLabel* l : window()->findChildren<MenuLabel*>()) {
        if (l == this || l->window() != window() || !l->isVisibleTo(window()) || l->looksLit()) continue;
        const QColor c = l->look().color;
        auto it = std::find_if(looks.begin(), looks.end(), [&c](const auto& e) { return e.first == c; });
        if (it == looks.end()) looks.append({c, 1});
        else ++it->second;
    }
    // With no other item out (a menu of two), the screen's colour for its
    // items that are out: a white item left would still look chosen.
    Look out{looks.isEmpty() ? bgrColor(S.Labelcolor) : look().color, false};
    int most = 0;
    for (const auto& [c, n] : looks)
        if (n > most) {
            most = n;
            out.color = c;
        }
    setLook(out);
}

void MenuLabel::putOthersOut() {
    for (MenuLabel* l : window()->findChildren<MenuLabel*>())
        if (l != this && l->window() == window() && l->isVisibleTo(window()) && l->looksLit() && !l->showsSetting_)
            l->putOut();
}

void MenuLabel::choose(bool byKey) {
    restore_ = false;   // chosen: its look is the screen's now
    QPointer<MenuLabel> self(this);
    Screen::Acting acting(this);   // what it opens was opened from its screen
    choosing_ = byKey ? ByKey : ByPointer;
    try { emit clicked(); } catch (...) { beep(); }
    if (!self) return;
    choosing_ = NotChoosing;
    // An item the pointer chose and lit (a level, which has no pointer look)
    // takes the focus, as one the pointer lights does: Enter is for it now.
    if (!byKey && !isCurrent() && isVisible() && looksLit() && mayTakeFocus()) setFocus(Qt::MouseFocusReason);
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

// The presses left over from a double or triple click reach no item, nor do
// their releases (PressOrigin, WindowHandling).
void MenuLabel::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
    choose(false);
}

void MenuLabel::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        // Enter fires only what the menu shows: an item that shows nothing lights first.
        if (!looksLit()) {
            lightForKeyboard();
            return;
        }
        choose(true);
        return;
    }
    // Down and Up go round the menu's items.
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)) {
        e->accept();
        const bool forward = e->key() == Qt::Key_Down;
        if (isCurrent() && !keyboardFocus_ && !looksLit()) {
            lightForKeyboard();   // an item that shows nothing shows first
            return;
        }
        const QList<MenuLabel*> items = itemsOf(window());
        const qsizetype at = items.indexOf(this);
        if (items.isEmpty()) return;
        const qsizetype n = items.size();
        MenuLabel* to = at < 0 ? (forward ? items.first() : items.last()) : items[(at + (forward ? 1 : n - 1)) % n];
        if (to != this) to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
    // its look since. Left by the keyboard, it goes out, also where it was
    // lit as a choice made before, unless it shows a setting or is being
    // chosen now (what its choice lit is the screen's).
    const bool staysCurrent = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    const bool byKey = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    if (!staysCurrent) {
        if (byKey && !showsSetting_ && choosing_ == NotChoosing && looksLit()) {
            if (restore_ && look() == lit_ && !before_.bold) setLook(before_);
            else putOut();
        } else if (restore_ && look() == lit_) {
            setLook(before_);
        }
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
