/*
 * Applies 0xBBGGRR colours and bold weight to a widget by editing a copy of its palette or font
 * and setting it back.
 */
#include "Colors.h"
#include <QPalette>
#include <QWidget>

void setForeColor(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, bgrColor(bgr));
    p.setColor(QPalette::Text, bgrColor(bgr));
    w->setPalette(p);
}

void setBold(QWidget* w, bool bold) {
    QFont f = w->font();
    if (f.bold() == bold) return;
    f.setBold(bold);
    w->setFont(f);
}

// Without auto-fill the Window colour is not painted behind the widget.
void setBackColor(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgrColor(bgr));
    p.setColor(QPalette::Base, bgrColor(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
