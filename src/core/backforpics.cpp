/*
 * Asks Artwork for pictures under the key backforpics, and has Artwork forget that key on
 * destruction.
 */
#include "backforpics.h"
#include "Artwork.h"

backforpics::backforpics() { setAttribute(Qt::WA_DontShowOnScreen); }

backforpics::~backforpics() { Artwork::forget(QStringLiteral("backforpics")); }

QPixmap backforpics::picture(const QString& name) const { return Artwork::picture(QStringLiteral("backforpics"), name); }
