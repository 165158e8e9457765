#include "WaveFile.h"
#include "SafeFile.h"

#include <QByteArrayView>
#include <QtEndian>

#include <algorithm>

int WaveSound::bytesPerFrame() const {
    const int bytes = sample == Sample::UInt8 ? 1 : sample == Sample::Int16 ? 2 : 4;
    return bytes * channels;
}

namespace WaveFile {
namespace {

quint16 le16(QByteArrayView b, qsizetype at) { return qFromLittleEndian<quint16>(b.data() + at); }
quint32 le32(QByteArrayView b, qsizetype at) { return qFromLittleEndian<quint32>(b.data() + at); }

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;

// The format chunk's fields; false when they describe nothing we play.
bool readFormat(QByteArrayView chunk, WaveSound& sound) {
    if (chunk.size() < 16) return false;
    const quint16 tag = le16(chunk, 0);
    const quint16 channels = le16(chunk, 2);
    const quint32 rate = le32(chunk, 4);
    const quint16 blockAlign = le16(chunk, 12);
    const quint16 bits = le16(chunk, 14);
    if (tag == kPcm && bits == 8) sound.sample = WaveSound::Sample::UInt8;
    else if (tag == kPcm && bits == 16) sound.sample = WaveSound::Sample::Int16;
    else if (tag == kPcm && bits == 32) sound.sample = WaveSound::Sample::Int32;
    else if (tag == kFloat && bits == 32) sound.sample = WaveSound::Sample::Float;
    else return false;
    // Rates outside what sound systems take are a damaged header, not a sound.
    if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000) return false;
    sound.channels = channels;
    sound.sampleRate = int(rate);
    return blockAlign == sound.bytesPerFrame();
}

}   // namespace

WaveSound parse(QByteArrayView bytes) {
    if (bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE") return {};
    // The chunks one after the other; the size in the RIFF header is not
    // trusted, the bytes themselves are walked.
    WaveSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (bytes.size() - at >= 8) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const qint64 size = le32(bytes, at + 4);
        at += 8;
        const qint64 left = bytes.size() - at;
        if (id == "data") {
            // The format comes first in a wave file; samples without it mean nothing.
            if (!haveFormat) return {};
            qint64 take = std::min(size, left);
            take -= take % sound.bytesPerFrame();
            if (take <= 0) return {};
            sound.frames = bytes.sliced(at, qsizetype(take)).toByteArray();
            return sound;
        }
        if (size > left) return {};   // a chunk cut short before any samples
        if (id == "fmt ") {
            if (haveFormat || !readFormat(bytes.sliced(at, qsizetype(size)), sound)) return {};
            haveFormat = true;
        }
        at += qsizetype(size + (size & 1));   // chunks start on even offsets
    }
    return {};
}

WaveSound read(const QString& path) {
    QByteArray bytes;
    if (!SafeFile::readAll(path, bytes, kMaxBytes)) return {};
    return parse(bytes);
}

}   // namespace WaveFile
