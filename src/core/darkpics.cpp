#include "darkpics.h"
#include "Artwork.h"

darkpics::darkpics() { setAttribute(Qt::WA_DontShowOnScreen); }

void darkpics::Form_Load() {
    for (const QString& n : Artwork::names(QStringLiteral("darkpics")))
        Pictures.insert(n, Artwork::picture(QStringLiteral("darkpics"), n));
}
