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

int writeArtwork(const QString& dataDir) {
    for (const QString& holder : Artwork::holders()) {
        for (const QString& name : Artwork::names(holder)) {
            for (int scale : {1, 2}) {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                QImageWriter(&buffer, "png").write(Artwork::draw(holder, name, scale));
                const QString path = dataDir + QLatin1Char('/') + Artwork::fileName(holder, name, scale);
                QFile old(path);
                if (old.open(QIODevice::ReadOnly) && old.readAll() == png) continue;
                QDir().mkpath(QFileInfo(path).absolutePath());
                QSaveFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(png) != png.size() || !f.commit()) {
                    QTextStream(stderr) << path << ": cannot be written" << Qt::endl;
                    return 1;
                }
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
