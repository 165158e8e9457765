#include "uepics.h"
#include "Artwork.h"

uepics::uepics() { setAttribute(Qt::WA_DontShowOnScreen); }

void uepics::Form_Load() {
    for (const QString& n : Artwork::names(QStringLiteral("uepics")))
        Pictures.insert(n, Artwork::picture(QStringLiteral("uepics"), n));
}
