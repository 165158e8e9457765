#include "PressOrigin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> lastControl;
quint64 lastTime = 0;
}

void PressOrigin::note(const QWidget* control, const QMouseEvent* press) {
    lastControl = const_cast<QWidget*>(control);
    lastTime = press->timestamp();
}

bool PressOrigin::continuesOn(const QWidget* control, const QMouseEvent* doubleClick) {
    const quint64 t = doubleClick->timestamp();
    return control && lastControl == control && t >= lastTime
           && t - lastTime <= quint64(QApplication::doubleClickInterval());
}
