#include "ArtworkRender.h"
#include "core/Artwork.h"
#include "core/ArtworkPainting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

namespace {
// A picture with no transparent pixel is written without an alpha channel:
// smaller, and read straight into the form the screen paints.
QImage packedForm(const QImage& drawn) {
    const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return drawn;
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

// Writes bytes to path unless the file already holds them.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        QTextStream(stderr) << path << ": cannot be written" << Qt::endl;
        return false;
    }
    return true;
}
}   // namespace

int writeArtwork(const QString& dataDir) {
    for (const QString& holder : Artwork::holders()) {
        for (const QString& name : Artwork::names(holder)) {
            for (int scale : {1, 2}) {
                const QImage picture = packedForm(Artwork::draw(holder, name, scale));
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                QImageWriter(&buffer, "png").write(picture);
                if (!writeIfChanged(dataDir + QLatin1Char('/') + Artwork::fileName(holder, name, scale), png)) return 1;
                if (scale != 1) continue;
                // The plain pixels of a large picture; none (not even an old
                // one) for a small picture, which would otherwise be shown.
                const QString pixels = dataDir + QLatin1Char('/') + Artwork::pixelFileName(holder, name);
                if (picture.width() * picture.height() < Artwork::kPixelFileArea) QFile::remove(pixels);
                else if (!writeIfChanged(pixels, Artwork::pixelFile(picture))) return 1;
            }
        }
    }
    return 0;
}

int writeIcon(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (art::emblem(256, true).save(path, "png")) return 0;
    QTextStream(stderr) << path << ": cannot be written" << Qt::endl;
    return 1;
}
