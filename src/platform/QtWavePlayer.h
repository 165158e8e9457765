#pragma once
#include "SoundPlayer.h"

class QSoundEffect;

// Plays ".wav" files through QSoundEffect. A new sound stops the one before;
// a missing or broken file plays nothing and reports nothing.
class QtWavePlayer : public SoundPlayer {
public:
    QtWavePlayer() = default;
    ~QtWavePlayer() override;
    QtWavePlayer(const QtWavePlayer&) = delete;
    QtWavePlayer& operator=(const QtWavePlayer&) = delete;

    void play(const QString& path) override;
    void close() override;

private:
    QSoundEffect* effect_ = nullptr;
};
