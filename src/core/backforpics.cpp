#include "backforpics.h"
#include "Artwork.h"

backforpics::backforpics() { setAttribute(Qt::WA_DontShowOnScreen); }

void backforpics::Form_Load() {
    for (const QString& n : Artwork::names(QStringLiteral("backforpics")))
        Pictures.insert(n, Artwork::picture(QStringLiteral("backforpics"), n));
}
