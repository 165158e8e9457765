/*
 * Asks Artwork for pictures under the key darkpics; destruction has Artwork forget that key.
 */
#include "darkpics.h"
#include "Artwork.h"

darkpics::darkpics() { setAttribute(Qt::WA_DontShowOnScreen); }

darkpics::~darkpics() { Artwork::forget(QStringLiteral("darkpics")); }

QPixmap darkpics::picture(const QString& name) const { return Artwork::picture(QStringLiteral("darkpics"), name); }
