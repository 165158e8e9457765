/*
 * Serves pictures from Artwork under the holder name uepics, and makes Artwork forget them when
 * the holder is destroyed.
 */
#include "uepics.h"
#include "Artwork.h"

uepics::uepics() { setAttribute(Qt::WA_DontShowOnScreen); }

uepics::~uepics() { Artwork::forget(QStringLiteral("uepics")); }

QPixmap uepics::picture(const QString& name) const { return Artwork::picture(QStringLiteral("uepics"), name); }
