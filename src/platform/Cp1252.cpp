#include "Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F as the code page defines them; the five holes keep their C1 code.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char16_t(b);
}

// Returns the byte for a code point, or -1 when the page has none.
int fromUnicode(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c) return 0x80 + k;
    return -1;
}

} // namespace

namespace Cp1252 {

QChar decodeByte(unsigned char byte) { return QChar(toUnicode(byte)); }

QString decode(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype k = 0; k < bytes.size(); ++k)
        d[k] = QChar(toUnicode(static_cast<unsigned char>(bytes[k])));
    return out;
}

bool fits(const QString& text) {
    // A surrogate (paired or not) is never on the page, so code units will do.
    for (QChar c : text)
        if (fromUnicode(c.unicode()) < 0) return false;
    return true;
}

QByteArray encode(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        char32_t c = text.at(k).unicode();
        // A surrogate pair is one character: one '?' for it, not two.
        if (QChar::isHighSurrogate(c) && k + 1 < n && text.at(k + 1).isLowSurrogate()) {
            out.append('?');
            ++k;
            continue;
        }
        const int b = fromUnicode(c);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

} // namespace Cp1252
