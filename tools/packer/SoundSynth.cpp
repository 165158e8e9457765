/*
 * Builds the trainer's seven sounds by additive synthesis and packs each one as a WAV file. Each
 * sound function lays Notes into a buffer of doubles through addNote. addNote sums sine partials
 * under an envelope made of attack, release and decay, with an optional pitch glide and vibrato.
 * finish then cuts or pads the buffer to a fixed length, scales it to a chosen peak and fades its
 * ends. wavFile turns the result into 16-bit samples after a 44-byte header, and allSounds pairs
 * each file name with its bytes. The only state shared between sounds is the constant partial
 * tables.
 */
#include "SoundSynth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace SoundSynth {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One sine component of a note, with its own loudness and its own extra fade.
struct Partial {
    double ratio;   // of the note's frequency
    double amp;
    double decay;   // extra decay per second, so upper partials fade first
};

// The defaults give a single pure sine at 440 Hz, one second of silence long, unless fields are
// set.
struct Note {
    double start = 0, dur = 0;          // seconds
    double freq = 440, freqEnd = 0;     // freqEnd > 0: exponential glide to it
    double amp = 1;
    double attack = 0.01, release = 0.05;
    double decay = 0;                   // exponential decay per second
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;   // depth as a fraction of freq
    std::vector<Partial> partials{{1, 1, 0}};
};

// A raised-cosine ramp from 0 to 1: smoother than a straight line.
double ramp(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // Half a cosine period, so ramp(0.5) = 0.5 - 0.5·cos(π/2) = 0.5, with zero slope at both ends.
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// Mixes one note into buf, growing the buffer when the note runs past its end. Start and length
// are rounded to whole samples: a 0.1 s note at 22050 Hz is 2205 samples.
void addNote(std::vector<double>& buf, const Note& n) {
    const int first = int(std::lround(n.start * kRate));
    const int count = int(std::lround(n.dur * kRate));
    // The buffer only ever grows here, and notes that overlap are added together.
    if (first + count > int(buf.size())) buf.resize(size_t(first + count), 0.0);
    // Each partial keeps a running phase instead of computing sin(2πft). This lets glide and
    // vibrato change the frequency from sample to sample without jumps in the wave.
    std::vector<double> phase(n.partials.size(), 0.0);
    for (int k = 0; k < count; ++k) {
        const double t = double(k) / kRate;
        double f = n.freq;
        // An exponential glide: f equals freq at t = 0 and freqEnd at t = dur. For oopshort's
        // glide from 190 to 95 Hz, the midpoint is 190·0.5^0.5 ≈ 134 Hz.
        if (n.freqEnd > 0) f = n.freq * std::pow(n.freqEnd / n.freq, t / n.dur);
        // Vibrato starts after vibratoDelay, and its depth ramps in over 0.15 s. With a depth of
        // 0.004 the pitch swings ±0.4%.
        if (n.vibratoDepth > 0 && t > n.vibratoDelay)
            f *= 1 + n.vibratoDepth * ramp((t - n.vibratoDelay) / 0.15) *
                         std::sin(2 * kPi * n.vibratoRate * (t - n.vibratoDelay));
        // The envelope is 0 at both ends of the note. Once t ≥ attack and dur − t ≥ release, it
        // equals exp(−decay·t).
        const double env = ramp(t / n.attack) * ramp((n.dur - t) / n.release) * std::exp(-n.decay * t);
        double v = 0;
        for (size_t p = 0; p < n.partials.size(); ++p) {
            const double pf = f * n.partials[p].ratio;
            // Partials at or above 0.9 of the Nyquist frequency (9922.5 Hz) are left out to avoid
            // aliasing. Their phase still advances.
            if (pf < kRate / 2.0 * 0.9) v += n.partials[p].amp * std::exp(-n.partials[p].decay * t) * std::sin(phase[p]);
            phase[p] += 2 * kPi * pf / kRate;
        }
        buf[size_t(first + k)] += n.amp * env * v;
    }
}

// Scales to the given peak and fades the very ends, for safety.
std::vector<double> finish(std::vector<double> buf, double seconds, double peak) {
    // Fixes the exact length: it cuts anything past `seconds` or pads with silence. The fanfare's
    // last note ends at 0.39 + 1.1 = 1.49 s, inside its 1.5 s.
    buf.resize(size_t(std::lround(seconds * kRate)), 0.0);
    double top = 0;
    for (double v : buf) top = std::max(top, std::abs(v));
    // The loudest sample lands exactly on `peak`. An all-silent buffer gets a gain of 0, with no
    // division.
    const double gain = top > 0 ? peak / top : 0;
    // Integer division: 22050 / 200 = 110 samples.
    const int edge = kRate / 200;   // 5 ms
    for (size_t k = 0; k < buf.size(); ++k) {
        double g = gain;
        g *= ramp(double(k) / edge);
        // This fades out to the end just as the line above fades in from the start. The first and
        // last samples become exactly 0.
        g *= ramp(double(buf.size() - 1 - k) / edge);
        buf[k] *= g;
    }
    return buf;
}

double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Each entry is {ratio, amp, decay}. The bell tables use ratios of 4.2 and 5.4, which are not
// whole multiples, for a metallic ring.
const std::vector<Partial> kBrass{{1, 1, 0}, {2, 0.55, 0.8}, {3, 0.38, 1.2}, {4, 0.22, 1.6}, {5, 0.12, 2}, {6, 0.06, 2.5}};
const std::vector<Partial> kBell{{1, 1, 0}, {2, 0.45, 2.5}, {3, 0.2, 4}, {4.2, 0.1, 7}, {5.4, 0.05, 9}};
const std::vector<Partial> kSoftBell{{1, 1, 0}, {2, 0.25, 3}, {3, 0.08, 5}};
const std::vector<Partial> kWarm{{1, 1, 0}, {2, 0.35, 0.5}, {3, 0.14, 1}, {4, 0.05, 1.5}};
const std::vector<Partial> kMellow{{1, 1, 0}, {2, 0.22, 0.5}, {3, 0.06, 1}};

// Three short notes start 0.13 s apart and last 0.17 s each, so neighbours overlap by 0.04 s. The
// held note enters at 0.39 s, while the third note is still sounding until 0.43 s.
std::vector<double> fanfare() {
    std::vector<double> b;
    const double steps[] = {72, 76, 79};   // C5 E5 G5, then C6 held
    for (int k = 0; k < 3; ++k) {
        Note n;
        n.start = 0.13 * k;
        n.dur = 0.17;
        n.freq = midi(steps[k]);
        n.amp = 0.8;
        n.attack = 0.012;
        n.release = 0.06;
        n.partials = kBrass;
        addNote(b, n);
    }
    Note top;
    top.start = 0.39;
    top.dur = 1.1;
    top.freq = midi(84);
    top.attack = 0.015;
    top.release = 0.4;
    top.decay = 0.4;
    top.vibratoRate = 5.5;
    top.vibratoDepth = 0.004;
    top.vibratoDelay = 0.25;
    top.partials = kBrass;
    addNote(b, top);
    Note under = top;   // an octave below, for body
    under.freq = midi(72);
    under.amp = 0.4;
    addNote(b, under);
    return finish(b, 1.5, 0.72);
}

std::vector<double> happychime() {
    std::vector<double> b;
    const double steps[] = {79, 84, 88};   // G5 C6 E6
    for (int k = 0; k < 3; ++k) {
        Note n;
        n.start = 0.16 * k;
        // Each note ends at 1.0 s: the lengths are 1.0, 0.84 and 0.68 s, and the amps rise 0.8,
        // 0.9, 1.0.
        n.dur = 1.0 - n.start;
        n.freq = midi(steps[k]);
        n.amp = 0.8 + 0.1 * k;
        n.attack = 0.004;
        n.release = 0.12;
        n.decay = 3.2;
        n.partials = kBell;
        addNote(b, n);
    }
    return finish(b, 1.0, 0.65);
}

std::vector<double> chimes() {
    std::vector<double> b;
    const double steps[] = {88, 84, 81};   // E6 C6 A5, falling
    for (int k = 0; k < 3; ++k) {
        Note n;
        n.start = 0.2 * k;
        n.dur = 1.0 - n.start;
        n.freq = midi(steps[k]);
        // Later notes are quieter: 1.0, 0.85, 0.7, starting at 0, 0.2 and 0.4 s.
        n.amp = 1.0 - 0.15 * k;
        n.attack = 0.01;
        n.release = 0.15;
        n.decay = 3.5;
        n.partials = kSoftBell;
        addNote(b, n);
    }
    return finish(b, 1.0, 0.5);
}

std::vector<double> chord() {
    std::vector<double> b;
    const double steps[] = {60, 64, 67, 72};   // C major
    for (double s : steps) {
        // Eight notes in all, every one starting at 0: each pitch plus a copy 0.18% sharp at 0.45
        // of its loudness.
        for (double detune : {1.0, 1.0018}) {   // a slight chorus warms it
            Note n;
            n.dur = 1.0;
            n.freq = midi(s) * detune;
            n.amp = detune == 1.0 ? 1.0 : 0.45;
            n.attack = 0.05;
            n.release = 0.3;
            n.decay = 0.9;
            n.partials = kWarm;
            addNote(b, n);
        }
    }
    return finish(b, 1.0, 0.7);
}

std::vector<double> ohdear() {
    std::vector<double> b;
    Note oh;
    oh.dur = 0.42;
    oh.freq = midi(67);          // G4
    oh.freqEnd = midi(66.7);
    oh.attack = 0.035;
    oh.release = 0.12;
    oh.partials = kMellow;
    addNote(b, oh);
    Note dear;
    // "dear" starts at 0.38 s while "oh" lasts until 0.42 s, so the two glides overlap by 0.04 s.
    dear.start = 0.38;
    dear.dur = 0.62;
    dear.freq = midi(64);        // E4, sagging a little
    dear.freqEnd = midi(63.2);
    dear.attack = 0.04;
    dear.release = 0.28;
    dear.decay = 0.6;
    dear.vibratoRate = 5;
    dear.vibratoDepth = 0.006;
    dear.vibratoDelay = 0.12;
    dear.partials = kMellow;
    addNote(b, dear);
    return finish(b, 1.0, 0.68);
}

std::vector<double> start() {
    std::vector<double> b;
    Note n;
    n.dur = 0.1;
    n.freq = midi(86);           // a soft, short blip
    n.freqEnd = midi(89);
    n.attack = 0.004;
    n.release = 0.03;
    // A decay of 28 per second leaves exp(−2.8) ≈ 0.06 of the level by the end of the 0.1 s note.
    n.decay = 28;
    n.partials = {{1, 1, 0}, {2, 0.15, 20}};
    addNote(b, n);
    return finish(b, 0.1, 0.45);
}

std::vector<double> oopshort() {
    std::vector<double> b;
    Note n;
    n.dur = 0.3;
    n.freq = 190;
    n.freqEnd = 95;              // buzzing downwards
    n.attack = 0.012;
    n.release = 0.09;
    n.decay = 2;
    // Twelve harmonics at 1/k loudness, each fading faster than the one below, are added to the
    // default fundamental.
    for (int k = 1; k <= 12; ++k) n.partials.push_back({double(k), 1.0 / k, 0.5 * k});
    addNote(b, n);
    return finish(b, 0.3, 0.6);
}

// WAV fields are little-endian, whatever the host's byte order.
void putLe16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void putLe32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}  // namespace

// The result is a 44-byte header followed by 2 bytes per sample, with no padding.
QByteArray wavFile(const std::vector<double>& samples) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out += "RIFF";
    // The RIFF size counts everything after its own 8 bytes: 44 − 8 + dataBytes.
    putLe32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    // Size of the fmt chunk body for plain PCM.
    putLe32(out, 16);
    putLe16(out, 1);              // PCM
    putLe16(out, 1);              // mono
    putLe32(out, kRate);
    putLe32(out, kRate * 2);      // bytes per second
    putLe16(out, 2);              // block align
    putLe16(out, 16);             // bits per sample
    out += "data";
    putLe32(out, dataBytes);
    for (double v : samples) {
        const double c = std::clamp(v, -1.0, 1.0);
        // Samples are clamped, then scaled so that ±1 maps to ±32767. Passing through qint16 keeps
        // the two's-complement bits of negative values.
        putLe16(out, quint16(qint16(std::lround(c * 32767))));
    }
    return out;
}

// Every call synthesizes all seven sounds anew.
std::vector<Sound> allSounds() {
    return {
        {QStringLiteral("fanfare1.wav"), wavFile(fanfare())},
        {QStringLiteral("happychime.wav"), wavFile(happychime())},
        {QStringLiteral("chimes.wav"), wavFile(chimes())},
        {QStringLiteral("chord.wav"), wavFile(chord())},
        {QStringLiteral("ohdear.wav"), wavFile(ohdear())},
        {QStringLiteral("start.wav"), wavFile(start())},
        {QStringLiteral("oopshort.wav"), wavFile(oopshort())},
    };
}

}  // namespace SoundSynth
