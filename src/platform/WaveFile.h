#pragma once
// Reads a ".wav" file of plain PCM samples into memory, as the sound player
// plays it. Only what a short result or click sound needs: integer samples
// of 8, 16 or 32 bits or 32-bit floats, one or two channels. Anything else,
// and any file whose header does not hold together, is no sound at all.
#include <QByteArray>
#include <QString>

class QByteArrayView;

struct WaveSound {
    enum class Sample { UInt8, Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int sampleRate = 0;   // frames per second
    int channels = 0;
    QByteArray frames;    // whole frames only, as the file holds them
    int bytesPerFrame() const;
    bool isValid() const { return sampleRate > 0 && channels > 0 && !frames.isEmpty(); }
};

namespace WaveFile {

// Our sounds are a second or two; a minute of CD-quality stereo is far more.
constexpr qint64 kMaxBytes = 16LL * 1024 * 1024;

// The sound in the bytes of a file; an invalid one (no frames) when they are
// not a wave file this reader takes. A data part cut short keeps the whole
// frames it still holds.
WaveSound parse(QByteArrayView bytes);

// The sound in the file at path; invalid when the file is missing, is not a
// regular file, is larger than kMaxBytes or does not parse.
WaveSound read(const QString& path);

}   // namespace WaveFile
