#include "comppics.h"
#include "Artwork.h"

comppics::comppics() { setAttribute(Qt::WA_DontShowOnScreen); }

void comppics::Form_Load() {
    for (const QString& n : Artwork::names(QStringLiteral("comppics")))
        Pictures.insert(n, Artwork::picture(QStringLiteral("comppics"), n));
}
