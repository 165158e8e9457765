/*
 * Asks Artwork for pictures under the key checkpics, and has Artwork forget that key on
 * destruction.
 */
#include "checkpics.h"
#include "Artwork.h"

checkpics::checkpics() { setAttribute(Qt::WA_DontShowOnScreen); }

checkpics::~checkpics() { Artwork::forget(QStringLiteral("checkpics")); }

QPixmap checkpics::picture(const QString& name) const { return Artwork::picture(QStringLiteral("checkpics"), name); }
