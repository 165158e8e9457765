#include "QtWavePlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtWavePlayer::~QtWavePlayer() { close(); }

void QtWavePlayer::close() {
    if (!effect_) return;
    effect_->stop();
    // Later, not now: the effect may be inside one of its own signals.
    effect_->deleteLater();
    effect_ = nullptr;
}

void QtWavePlayer::play(const QString& path) {
    close();
    const QFileInfo info(path);
    if (!info.isFile()) return;
    effect_ = new QSoundEffect;
    effect_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    effect_->setVolume(1.0);
    // It starts once the file has loaded; a file it cannot read stays silent.
    effect_->play();
}
