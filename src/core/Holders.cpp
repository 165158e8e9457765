#include "Holders.h"
#include <QPainter>

// Placeholder artwork until the holder screens draw their own pictures.
QPixmap holderPicture(const QString& holder, const QString& name) {
    QPixmap p(64, 64);
    p.fill(Qt::gray);
    Q_UNUSED(holder);
    Q_UNUSED(name);
    return p;
}
void Loaddarkpics() {}
void Loadsounds() {}
void Loadbackforpics() {}
void Loadcheckpics() {}
void Loaduepics() {}
void Loadwritingpics() {}
