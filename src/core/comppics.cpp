/*
 * Asks Artwork for pictures under the key comppics; destruction has Artwork forget that key.
 */
#include "comppics.h"
#include "Artwork.h"

comppics::comppics() { setAttribute(Qt::WA_DontShowOnScreen); }

comppics::~comppics() { Artwork::forget(QStringLiteral("comppics")); }

QPixmap comppics::picture(const QString& name) const { return Artwork::picture(QStringLiteral("comppics"), name); }
