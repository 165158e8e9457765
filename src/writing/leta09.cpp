/*
 * Draws the letter topic 9 sheet once at design size, keeps it, and both paints it on the screen
 * and sends it to the printer.
 */
#include "leta09.h"
#include "platform/Printer.h"
#include "platform/Services.h"

#include <QPainter>

leta09::leta09() : Screen(QSize(531, 1039)) {}

const QImage& leta09::sheet() {
    if (sheet_.isNull()) sheet_ = drawLeta09Sheet(designSize());
    return sheet_;
}

bool leta09::PrintForm() {
    Printer* p = services().printer.get();
    if (!p) return false;
    // Any exception from the printer counts as a failed print.
    try {
        return p->printImage(sheet());
    } catch (...) {
        return false;
    }
}

void leta09::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(rect(), sheet());
}
