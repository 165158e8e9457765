#pragma once
// The trainer's result and click sounds, synthesized: 16-bit PCM mono WAV
// at 22050 Hz. Every note has an attack and a release so nothing clicks.
#include <QByteArray>
#include <QString>
#include <vector>

namespace SoundSynth {
constexpr int kRate = 22050;
struct Sound {
    QString fileName;
    QByteArray wav;
};
std::vector<Sound> allSounds();
QByteArray wavFile(const std::vector<double>& samples);   // samples in -1..1
}
