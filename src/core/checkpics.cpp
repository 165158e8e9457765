#include "checkpics.h"
#include "Artwork.h"

checkpics::checkpics() { setAttribute(Qt::WA_DontShowOnScreen); }

void checkpics::Form_Load() {
    for (const QString& n : Artwork::names(QStringLiteral("checkpics")))
        Pictures.insert(n, Artwork::picture(QStringLiteral("checkpics"), n));
}
