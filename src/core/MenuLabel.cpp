#include "MenuLabel.h"
#include "platform/Services.h"
#include <QKeyEvent>
#include <QMouseEvent>

MenuLabel::MenuLabel(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void MenuLabel::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    try { emit hovered(); } catch (...) { beep(); }
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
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
